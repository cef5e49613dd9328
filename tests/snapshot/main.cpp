#include "snapshot_registry.h"
#include "web/web_page_driver.h"
#include "snapshot_stage.h"
#include "support/temporary_settings.h"
#include "translators/script_fonts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTextStream>

namespace {
constexpr int settleMs = 150;

class FixtureContext : public SnapshotContext {
public:
    Preferences &preferences() override { return m_settings.preferences(); }
    QNetworkAccessManager &network() override { return m_network; }

private:
    TemporarySettings m_settings;
    QNetworkAccessManager m_network;
};

void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < settleMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The controls on screen that a screen reader (and an end-to-end test) could not name.
QStringList unnamedControls(QWidget *subject)
{
    QStringList unnamed;
    QList<QWidget *> controls;
    for (QAbstractButton *button : subject->findChildren<QAbstractButton *>())
        controls << button;
    for (QLineEdit *field : subject->findChildren<QLineEdit *>())
        controls << field;
    for (QWidget *control : controls) {
        if (!control->isVisible() || control->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 \"%2\"").arg(control->metaObject()->className(), control->objectName());
    }
    return unnamed;
}

bool matches(const QString &name, const QStringList &filters)
{
    if (filters.isEmpty())
        return true;
    return std::any_of(filters.begin(), filters.end(), [&name](const QString &filter) {
        return QRegularExpression::fromWildcard(filter, Qt::CaseInsensitive, QRegularExpression::UnanchoredWildcardConversion)
            .match(name)
            .hasMatch();
    });
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useBuiltWebHelper();
    // The web helper draws on the display where there is one: the web engine does not run
    // on the offscreen platform that the pictures here are made on.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    registerScriptFonts(); // the key symbols too, as the application does once it is up

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders Kettlewick's widgets and pages to PNG files."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the PNG files go (./snapshots)."));
    const QCommandLineOption filter({QStringLiteral("f"), QStringLiteral("filter")},
                                    QStringLiteral("Only snapshots whose name matches this wildcard."),
                                    QStringLiteral("pattern"));
    const QCommandLineOption list({QStringLiteral("l"), QStringLiteral("list")}, QStringLiteral("List the names."));
    parser.addOptions({filter, list});
    parser.process(app);

    QTextStream out(stdout);
    const QStringList filters = parser.values(filter);
    if (parser.isSet(list)) {
        for (const Snapshot &snapshot : SnapshotRegistry::all())
            if (matches(snapshot.name, filters))
                out << snapshot.name << '\n';
        return 0;
    }

    const QString folder = parser.positionalArguments().value(0, QStringLiteral("snapshots"));
    if (!QDir().mkpath(folder)) {
        out << "cannot create " << folder << '\n';
        return 1;
    }

    FixtureContext context;
    int failures = 0;
    int written = 0;
    for (const Snapshot &snapshot : SnapshotRegistry::all()) {
        if (!matches(snapshot.name, filters))
            continue;
        SnapshotStage stage(snapshot.build(context), snapshot.size);
        stage.show();
        settle();
        if (snapshot.prepare)
            snapshot.prepare(stage.subject());
        settle();
        for (const QString &control : unnamedControls(stage.subject())) {
            out << "UNNAMED " << snapshot.name << ": " << control << '\n';
            ++failures;
        }
        const QString path = QDir(folder).filePath(snapshot.name + QStringLiteral(".png"));
        const bool saved = stage.grab().save(path);
        out << (saved ? "wrote " : "FAILED ") << path << '\n';
        (saved ? written : failures) += 1;
    }
    if (written == 0)
        out << "no snapshot matches\n";
    return failures == 0 && written > 0 ? 0 : 1;
}
