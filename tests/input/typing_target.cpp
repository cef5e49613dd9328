// A window of another process that the typing tests type into: a text field whose whole
// text is written to the file named by the first argument after every change. The optional
// second argument is the application name (its WM_CLASS class).
#include <QApplication>
#include <QPlainTextEdit>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2)
        return 2;
    const QString outputPath = arguments.at(1);
    if (arguments.size() > 2)
        QCoreApplication::setApplicationName(arguments.at(2));

    QPlainTextEdit field;
    field.setWindowTitle(QStringLiteral("typing target"));
    field.resize(400, 200);
    QObject::connect(&field, &QPlainTextEdit::textChanged, [&] {
        QSaveFile file(outputPath);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(field.toPlainText().toUtf8());
            file.commit();
        }
    });
    field.show();
    std::printf("%llu\n", static_cast<unsigned long long>(field.winId()));
    std::fflush(stdout);
    return application.exec();
}
