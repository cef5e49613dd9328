#include "ui/seamless_window.h"
#include "input/hotkey_button.h"
#include "input/hotkey_cell.h"
#include "input/hotkey_popup.h"
#include "platform/x11_connection.h"
#include "platform/xkb_layout_probe.h"
#include "platform/xtest_key_injector.h"
#include "support/temporary_settings.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

// Recording a combination with real key presses on the X server of the test session.
class HotkeyPopupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshPopupForAnUnboundSetting();
    void cancelLeavesTheSetting();
    void theStoredCombinationCannotBeAcceptedAgain();
    void acceptStoresAndTheRowFollows();
    void capturedKeysReachNoControl();

private:
    void press(std::initializer_list<std::uint16_t> keys);
    HotkeyPopup *openFirstPopup();
    static QAbstractButton *button(QWidget *popup, const QString &text);

    std::unique_ptr<XkbLayoutProbe> m_layout;
    XTestKeyInjector m_injector;
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<BoundSetting<QString>> m_first;
    std::unique_ptr<BoundSetting<QString>> m_second;
    std::unique_ptr<HotkeyButton> m_row;
};

void HotkeyPopupTest::initTestCase()
{
    QVERIFY2(m_injector.isAvailable(), "runs in the headless session");
    const X11Connection connection;
    m_layout = XkbLayoutProbe::fromDisplay(connection);
    QVERIFY(m_layout);
}

void HotkeyPopupTest::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_first = std::make_unique<BoundSetting<QString>>(m_settings->preferences(), Settings::windowToggleEvent);
    m_second = std::make_unique<BoundSetting<QString>>(m_settings->preferences(), Settings::windowToggleSecondaryEvent);
    m_row = std::make_unique<HotkeyButton>(QStringLiteral("Window toggle"), *m_first, *m_second, *m_layout);
    m_row->show();
}

void HotkeyPopupTest::cleanup()
{
    if (SeamlessWindow *window = m_row->popupWindow())
        delete window;
    m_row.reset();
}

// Presses the keys in order and lets them go in reverse, as a player does.
void HotkeyPopupTest::press(std::initializer_list<std::uint16_t> keys)
{
    for (const std::uint16_t key : keys)
        m_injector.post({key, 0}, KeyDirection::down);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        m_injector.post({*key, 0}, KeyDirection::up);
}

HotkeyPopup *HotkeyPopupTest::openFirstPopup()
{
    m_row->firstButton()->click();
    SeamlessWindow *window = m_row->popupWindow();
    if (!window || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window->findChild<HotkeyPopup *>();
}

QAbstractButton *HotkeyPopupTest::button(QWidget *popup, const QString &text)
{
    for (QAbstractButton *candidate : popup->findChildren<QAbstractButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void HotkeyPopupTest::freshPopupForAnUnboundSetting()
{
    QVERIFY(!m_row->secondButton()->isEnabled());
    HotkeyPopup *popup = openFirstPopup();
    QVERIFY(popup);
    QCOMPARE(popup->newEvent(), QStringLiteral(" "));
    for (const char *name : {"Unbind", "Default", "Accept"})
        QVERIFY2(!button(popup, QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(button(popup, QStringLiteral("Cancel"))->isEnabled());

    press({VirtualKey::control, VirtualKey::shift, 96});
    QTRY_COMPARE(popup->newEvent(), u"⌃ + ⇧ + F5"_qs);
    for (const char *name : {"Unbind", "Default", "Accept"})
        QVERIFY2(button(popup, QString::fromLatin1(name))->isEnabled(), name);
}

void HotkeyPopupTest::cancelLeavesTheSetting()
{
    HotkeyPopup *popup = openFirstPopup();
    QVERIFY(popup);
    press({0});
    QTRY_COMPARE(popup->newEvent(), QStringLiteral("A"));
    button(popup, QStringLiteral("Cancel"))->click();
    QTRY_VERIFY(!m_row->popupWindow());
    QCOMPARE(m_first->get(), QStringLiteral(" "));
}

void HotkeyPopupTest::theStoredCombinationCannotBeAcceptedAgain()
{
    m_first->set(QStringLiteral("A"));
    HotkeyPopup *popup = openFirstPopup();
    QVERIFY(popup);
    QVERIFY(!button(popup, QStringLiteral("Accept"))->isEnabled());
    press({1});
    QTRY_COMPARE(popup->newEvent(), QStringLiteral("S"));
    press({0});
    QTRY_COMPARE(popup->newEvent(), QStringLiteral("A"));
    QVERIFY(!button(popup, QStringLiteral("Accept"))->isEnabled());
    QVERIFY(button(popup, QStringLiteral("Unbind"))->isEnabled());
}

void HotkeyPopupTest::acceptStoresAndTheRowFollows()
{
    HotkeyPopup *popup = openFirstPopup();
    QVERIFY(popup);
    press({VirtualKey::escape});
    QTRY_COMPARE(popup->newEvent(), QStringLiteral("ESC"));
    button(popup, QStringLiteral("Accept"))->click();
    QTRY_VERIFY(!m_row->popupWindow());
    QCOMPARE(m_first->get(), QStringLiteral("ESC"));
    QCOMPARE(m_row->firstButton()->text(), QStringLiteral("ESC"));
    QVERIFY(m_row->secondButton()->isEnabled());
}

void HotkeyPopupTest::capturedKeysReachNoControl()
{
    HotkeyPopup *popup = openFirstPopup();
    QVERIFY(popup);
    QLineEdit field;
    field.show();
    field.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    press({7});
    QTRY_COMPARE(popup->newEvent(), QStringLiteral("X"));
    QVERIFY(field.text().isEmpty());
}

QTEST_MAIN(HotkeyPopupTest)
#include "tst_hotkey_popup.moc"
