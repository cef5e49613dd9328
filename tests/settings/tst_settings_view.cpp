#include "settings_fixture.h"
#include "shown_texts.h"

#include "accounts/accounts_view.h"
#include "input/hotkey_button.h"
#include "input/hotkey_cell.h"
#include "input/msg_button.h"
#include "ui/gw2_button.h"
#include "settings/api_settings_view.h"
#include "ui/bound_toggle.h"
#include "settings/general_settings_view.h"
#include "timers/timer_settings_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

namespace {

// X key codes of the test layout.
constexpr quint32 xKeyF5 = 71;
constexpr quint32 xKeyF6 = 72;

} // namespace

// The settings page offscreen, with its "General" page driven as a user does.
class SettingsViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void opensWithFourTitlesAndAnEmptyPanel();
    void eachTabOpensItsPage();
    void togglesShowTheirSettingAndWriteAtOnce_data();
    void togglesShowTheirSettingAndWriteAtOnce();
    void theSecondWindowToggleWaitsForTheFirst();
    void actionCamFromTheSecondButtonShowsInTheFirst();

private:
    GeneralSettingsView *openGeneral();
    // Records `xKeyCode` through the row button's popup and accepts it.
    static bool record(HotkeyButton &row, HotkeyCell &button, quint32 xKeyCode);

    std::unique_ptr<SettingsFixture> m_fixture;
    std::unique_ptr<SettingsView> m_page;
};

void SettingsViewTest::init()
{
    m_page.reset();
    m_fixture = std::make_unique<SettingsFixture>();
    m_page = m_fixture->page();
    m_page->resize(900, 600);
    m_page->show();
}

GeneralSettingsView *SettingsViewTest::openGeneral()
{
    m_page->press(SettingsView::General);
    return qobject_cast<GeneralSettingsView *>(m_page->currentContent());
}

bool SettingsViewTest::record(HotkeyButton &row, HotkeyCell &button, quint32 xKeyCode)
{
    button.click();
    SeamlessWindow *window = row.popupWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, xKeyCode, 0, 0);
    QCoreApplication::sendEvent(window->windowHandle(), &press);
    for (QAbstractButton *candidate : window->findChildren<QAbstractButton *>()) {
        if (candidate->text() == QStringLiteral("Accept") && candidate->isEnabled()) {
            candidate->click();
            return QTest::qWaitFor([&row] { return !row.popupWindow(); });
        }
    }
    return false;
}

void SettingsViewTest::opensWithFourTitlesAndAnEmptyPanel()
{
    QCOMPARE(m_page->count(), 4);
    const QStringList titles{"General", "API Key", "Timers", "Accounts"};
    for (int index = 0; index < titles.size(); ++index)
        QVERIFY2(shownTexts(*m_page->tabButton(index)).split(u'\n').contains(titles.at(index)), qPrintable(titles.at(index)));
    QCOMPARE(m_page->selected(), -1);
    QVERIFY(!m_page->currentContent());
}

void SettingsViewTest::eachTabOpensItsPage()
{
    m_page->press(SettingsView::General);
    QVERIFY(qobject_cast<GeneralSettingsView *>(m_page->currentContent()));
    m_page->press(SettingsView::ApiKey);
    QVERIFY(qobject_cast<ApiSettingsView *>(m_page->currentContent()));
    m_page->press(SettingsView::Timers);
    auto *timers = qobject_cast<TimerSettingsView *>(m_page->currentContent());
    QVERIFY(timers);
    timers->reloadButton()->button()->click();
    QCOMPARE(m_fixture->rebuilds, 1);
    m_page->press(SettingsView::Accounts);
    QVERIFY(qobject_cast<AccountsView *>(m_page->currentContent()));
    m_page->press(SettingsView::Accounts);
    QVERIFY(!m_page->currentContent());
}

void SettingsViewTest::togglesShowTheirSettingAndWriteAtOnce_data()
{
    QTest::addColumn<int>("toggle");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("shownWhileAbsent");

    QTest::newRow("paste names this platform's chord")
        << 0 << u"Enable pasting (⌃ + V) if GW2 is missing system clipboard support"_qs << "general.pasteClipoard" << false;
    QTest::newRow("emoji commands")
        << 1 << "Enable chat command selection through emoji quick menu" << "general.enableEmojiCommands" << false;
    // One default, so the toggle shows what the chat-link button does.
    QTest::newRow("chat link Enter keys")
        << 2 << u"Press ENTER (⏎) automatically before and after automatic chat link typing"_qs
        << "general.enableChatLinkReturnKey" << true;
}

void SettingsViewTest::togglesShowTheirSettingAndWriteAtOnce()
{
    QFETCH(int, toggle);
    QFETCH(QString, label);
    QFETCH(QString, key);
    QFETCH(bool, shownWhileAbsent);

    GeneralSettingsView *general = openGeneral();
    QVERIFY(general);
    const QList<BoundToggle *> toggles{general->pasteClipboardToggle(), general->enableEmojiCommandsToggle(),
                                       general->enableChatLinkReturnKeyToggle()};
    BoundToggle *shown = toggles.at(toggle);
    QCOMPARE(shown->text(), label);
    QCOMPARE(shown->isChecked(), shownWhileAbsent);

    QTest::mouseClick(shown, Qt::LeftButton);
    Preferences &preferences = m_fixture->settings.preferences();
    QCOMPARE(preferences.store().boolean(key), std::optional<bool>(!shownWhileAbsent));
    // Another writer of the key is followed.
    preferences.setBoolean(key, shownWhileAbsent);
    QCOMPARE(shown->isChecked(), shownWhileAbsent);
}

void SettingsViewTest::theSecondWindowToggleWaitsForTheFirst()
{
    GeneralSettingsView *general = openGeneral();
    QVERIFY(general);
    HotkeyButton *row = general->windowToggleRow();
    QVERIFY(!row->secondButton()->isEnabled());

    QVERIFY(record(*row, *row->firstButton(), xKeyF5));
    QCOMPARE(m_fixture->settings.preferences().value(Settings::windowToggleEvent), QStringLiteral("F5"));
    QVERIFY(row->secondButton()->isEnabled());
    QVERIFY(record(*row, *row->secondButton(), xKeyF6));
    QCOMPARE(m_fixture->settings.preferences().value(Settings::windowToggleSecondaryEvent), QStringLiteral("F6"));
    QCOMPARE(row->firstButton()->text(), QStringLiteral("F5"));
}

void SettingsViewTest::actionCamFromTheSecondButtonShowsInTheFirst()
{
    GeneralSettingsView *general = openGeneral();
    QVERIFY(general);
    HotkeyButton *row = general->actionCamToggleRow();
    QVERIFY(!row->secondButton()->isEnabled());
    QVERIFY(record(*row, *row->firstButton(), xKeyF5));
    QCOMPARE(row->secondButton()->text(), QStringLiteral("F5"));

    QVERIFY(record(*row, *row->secondButton(), xKeyF6));
    QCOMPARE(row->firstButton()->text(), QStringLiteral("F6"));
    QCOMPARE(row->secondButton()->text(), QStringLiteral("F6"));
    QCOMPARE(m_fixture->settings.preferences().value(Settings::actionCamToggleEvent), QStringLiteral("F6"));
}

QTEST_MAIN(SettingsViewTest)
#include "tst_settings_view.moc"
