#include "timers/timer_fixtures.h"

#include "input/msg_button.h"
#include "input/waypoint_button.h"
#include "support/temporary_settings.h"
#include "ui/gw2_button.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString chatLink = QStringLiteral("[&BNABAAA=]");

// What another X client pastes; the event loop runs meanwhile so that this one can answer.
QString clipboardOfTheDisplay()
{
    QProcess reader;
    QSignalSpy finished(&reader, &QProcess::finished);
    reader.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    return finished.wait(5000) ? QString::fromUtf8(reader.readAllStandardOutput()) : QStringLiteral("<no answer>");
}

// The texts a feedback passes through when it runs once: growing by one character, then
// shrinking from its end back to nothing.
QStringList typedOnce(const QString &message)
{
    QStringList texts;
    for (qsizetype length = 1; length <= message.size(); ++length)
        texts << message.left(length);
    for (qsizetype length = message.size() - 1; length >= 0; --length)
        texts << message.left(length);
    return texts;
}

// Every text a feedback shows, and how long the complete one stayed.
class FeedbackRecorder : public QObject {
public:
    FeedbackRecorder(const TypedFeedback &feedback, const QString &message)
    {
        connect(&feedback, &TypedFeedback::textChanged, this, [this, message](const QString &text) {
            if (text == message)
                m_complete.start();
            else if (m_complete.isValid() && m_held < 0)
                m_held = m_complete.elapsed();
            texts << text;
        });
    }

    QStringList texts;
    qint64 held() const { return m_held; }

private:
    QElapsedTimer m_complete;
    qint64 m_held = -1;
};

} // namespace

// The chat-link and message buttons on the X server of the test session: the real
// clipboard, read back by another client, and typing recorded at the injector.
class ChatLinkButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(), "needs xclip (scripts/packages.txt)");
    }

    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_keyboard = std::make_unique<KeyboardFixture>();
        m_button = std::make_unique<WaypointButton>(chatLink, m_keyboard->clipboardManager(), m_settings->preferences());
        m_button->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_button.get()));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void aPlainClickCopies_data()
    {
        QTest::addColumn<std::optional<bool>>("returnKey");
        QTest::addColumn<QString>("copied");

        QTest::newRow("return key on: line feed, link, line feed") << std::optional(true) << "\n" + chatLink + "\n";
        QTest::newRow("return key off: the link alone") << std::optional(false) << chatLink;
        QTest::newRow("never stored: on, as the settings show it") << std::optional<bool>{} << "\n" + chatLink + "\n";
    }

    void aPlainClickCopies()
    {
        QFETCH(std::optional<bool>, returnKey);
        QFETCH(QString, copied);
        if (returnKey)
            m_settings->preferences().setBoolean(Settings::enableChatLinkReturnKey.key, *returnKey);
        const QString message = QStringLiteral("copied to clipboard    ");
        FeedbackRecorder feedback(m_button->feedback(), message);

        QTest::mouseClick(m_button.get(), Qt::LeftButton);
        QCOMPARE(clipboardOfTheDisplay(), copied);
        QVERIFY(m_keyboard->injector().events.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(feedback.texts, typedOnce(message), 4000);
        QVERIFY(feedback.held() >= 1000);
    }

    void aShiftClickTypes_data()
    {
        QTest::addColumn<bool>("returnKey");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::KeyboardModifiers>("atRelease");

        QTest::newRow("return key off: exactly the link") << false << chatLink << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("return key on: keypad Enter around it")
            << true << "\n" + chatLink + "\n" << Qt::KeyboardModifiers(Qt::ShiftModifier);
        // As a window manager that replays the press late delivers it: Shift is up by the release.
        QTest::newRow("Shift let go before the button") << false << chatLink << Qt::KeyboardModifiers();
    }

    void aShiftClickTypes()
    {
        QFETCH(bool, returnKey);
        QFETCH(QString, typed);
        QFETCH(Qt::KeyboardModifiers, atRelease);
        m_settings->preferences().setBoolean(Settings::enableChatLinkReturnKey.key, returnKey);
        KeyboardFixture reference;
        reference.clipboardManager().typeText(typed);
        QTRY_COMPARE(reference.injector().endedRuns, 1);
        const QString message = QStringLiteral("typed in app    ");
        FeedbackRecorder feedback(m_button->feedback(), message);

        // Through the window, as the X server's click arrives, so the Shift state is seen there.
        QTest::mousePress(m_button->windowHandle(), Qt::LeftButton, Qt::ShiftModifier, m_button->rect().center());
        QTest::mouseRelease(m_button->windowHandle(), Qt::LeftButton, atRelease, m_button->rect().center());
        QTRY_COMPARE(m_keyboard->injector().events, reference.injector().events);
        QCOMPARE(m_keyboard->injector().events.count(QStringLiteral("76↓")), returnKey ? 2 : 0);
        QCOMPARE(clipboardOfTheDisplay(), QStringLiteral("before"));
        QTRY_COMPARE_WITH_TIMEOUT(feedback.texts, typedOnce(message), 4000);
    }

    void twoClicksBothCopyButTheFeedbackRunsOnce()
    {
        m_settings->preferences().setBoolean(Settings::enableChatLinkReturnKey.key, false);
        const QString message = QStringLiteral("copied to clipboard    ");
        FeedbackRecorder feedback(m_button->feedback(), message);

        QTest::mouseClick(m_button.get(), Qt::LeftButton);
        QCOMPARE(clipboardOfTheDisplay(), chatLink);
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        QTest::qWait(100);
        QVERIFY(m_button->feedback().isRunning());
        QTest::mouseClick(m_button.get(), Qt::LeftButton);
        QCOMPARE(clipboardOfTheDisplay(), chatLink);
        QTRY_COMPARE_WITH_TIMEOUT(feedback.texts, typedOnce(message), 4000);
    }

    void aMessageButtonActsOnEveryClickAndConfirmsOnce()
    {
        int actions = 0;
        MsgButton button([&actions] { ++actions; }, QStringLiteral("Timers updated!"), QStringLiteral("Reload events"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        const QString message = QStringLiteral("Timers updated!    ");
        FeedbackRecorder feedback(button.feedback(), message);

        QTest::mouseClick(button.button(), Qt::LeftButton);
        QTest::qWait(100);
        QTest::mouseClick(button.button(), Qt::LeftButton);
        QCOMPARE(actions, 2);
        QTRY_COMPARE_WITH_TIMEOUT(feedback.texts, typedOnce(message), 4000);
        QVERIFY(feedback.held() >= 1000);

        QTest::mouseClick(button.button(), Qt::LeftButton); // a new feedback once the last is gone
        QCOMPARE(actions, 3);
        QTRY_COMPARE_WITH_TIMEOUT(feedback.texts.size(), 2 * typedOnce(message).size(), 4000);
    }

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<KeyboardFixture> m_keyboard;
    std::unique_ptr<WaypointButton> m_button;
};

QTEST_MAIN(ChatLinkButtonsTest)
#include "tst_chat_link_buttons.moc"
