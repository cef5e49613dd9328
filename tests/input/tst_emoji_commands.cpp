#include "input/clipboard_manager.h"
#include "input/emoji_command.h"
#include "input/emoji_commands.h"
#include "input/keyboard_doubles.h"
#include "platform/xkb_layout_probe.h"
#include "support/temporary_settings.h"

#include <QAbstractButton>
#include <QTest>

class EmojiCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_injector = {};
        m_manager = std::make_unique<ClipboardManager>(*m_layout, m_injector, m_focus);
        m_settings->preferences().setBoolean("general.enableEmojiCommands", true);
        m_strip = std::make_unique<EmojiCommands>(*m_manager, m_settings->preferences());
    }

    void theTableHas28CommandsInOrder()
    {
        const QList<EmojiCommand> &table = emojiCommandTable();
        QCOMPARE(table.size(), 28);
        QCOMPARE(table.first().command, QString("/bow @"));
        QCOMPARE(table[11].id, QString("☠️"));
        QCOMPARE(table.last().command, QString("/yes @"));
        QCOMPARE(emojiLastUseKey(table[5]), QString("emoji.💃.time"));
    }

    void aFirstRunShowsTableOrder()
    {
        QTest::mouseClick(m_strip->toggleButton(), Qt::LeftButton);
        QCOMPARE(shownCommands().first(), QString("🙇"));
        QCOMPARE(shownCommands().size(), 28);
    }

    void recentlyUsedCommandsComeFirst()
    {
        press("/wave @");
        QTest::qWait(5); // well within one second: the fractional time still orders them
        press("/sit");
        QTest::mouseClick(m_strip->toggleButton(), Qt::LeftButton);
        const QStringList shown = shownCommands();
        QCOMPARE(shown.mid(0, 3), QStringList({"🪑", "👋", "🙇"}));
        QCOMPARE(shown.size(), 28);
    }

    void aPressFoldsTheStripAndTypesTheCommand()
    {
        press("/dance");
        QVERIFY(!m_strip->isOpen());
        QVERIFY(m_strip->commandButtons().isEmpty());
        // Enter (keypad), "/dance", Enter.
        QTRY_COMPARE(m_injector.endedRuns, 1);
        QCOMPARE(m_injector.events.first(), QString("76↓"));
        QCOMPARE(m_injector.events.mid(2, 2), QStringList({"44↓", "44↑"}));
        QCOMPARE(m_injector.events.last(), QString("76↑"));
        QCOMPARE(m_injector.events.size(), 2 + 6 * 2 + 2);
    }

    void nothingShowsWhileTheSettingIsOff()
    {
        m_strip->setOpen(true);
        m_settings->preferences().setBoolean("general.enableEmojiCommands", false);
        QVERIFY(!m_strip->toggleButton());
        QVERIFY(m_strip->commandButtons().isEmpty());
        m_settings->preferences().setBoolean("general.enableEmojiCommands", true);
        QVERIFY(m_strip->toggleButton());
    }

private:
    void press(const QString &command)
    {
        m_strip->setOpen(true);
        for (QAbstractButton *button : m_strip->commandButtons()) {
            if (commandOf(button->text()) == command) {
                QTest::mouseClick(button, Qt::LeftButton);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return;
            }
        }
        QFAIL("no such command");
    }

    static QString commandOf(const QString &id)
    {
        for (const EmojiCommand &command : emojiCommandTable())
            if (command.id == id)
                return command.command;
        return {};
    }

    QStringList shownCommands() const
    {
        QStringList ids;
        for (QAbstractButton *button : m_strip->commandButtons())
            ids.append(button->text());
        return ids;
    }

    std::unique_ptr<XkbLayoutProbe> m_layout = XkbLayoutProbe::fromNames("us");
    RecordingInjector m_injector;
    FocusDouble m_focus;
    std::unique_ptr<ClipboardManager> m_manager;
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<EmojiCommands> m_strip;
};

QTEST_MAIN(EmojiCommandsTest)
#include "tst_emoji_commands.moc"
