// The support page, one picture per tab, with the forms in the states a user meets.
#include "snapshot_registry.h"

#include "input/clipboard_manager.h"
#include "input/keyboard_doubles.h"
#include "input/msg_button.h"
#include "platform/xkb_layout_probe.h"
#include "support/feedback_editor.h"
#include "support/message_view.h"
#include "support/support_view.h"
#include "ui/gw2_button.h"
#include "ui/gw2_picker.h"
#include "ui/horizontal_tabber.h"

namespace {

// Typing goes nowhere here: the snapshots only need the page to be built.
ClipboardManager &clipboardManager()
{
    static const auto layout = XkbLayoutProbe::fromNames("us");
    static RecordingInjector injector;
    static FocusDouble focus;
    static ClipboardManager manager(*layout, injector, focus);
    return manager;
}

QWidget *supportPage(SnapshotContext &context)
{
    MakerDetails maker;
    // A local address that refuses at once, so a sent form shows the failure line.
    maker.feedbackBaseUrl = QStringLiteral("http://127.0.0.1:9");
    maker.cryptos = {Crypto{"USDC", "USD Coin", "0x5f3a9c1e7b2d4a6f8e0c1b3d5a7e9f2c4b6d8a0e", std::nullopt},
                     Crypto{"XLM", "Stellar Lumens", "GDQ3WZ5BWK6LFXQ2UB3ME4QKB2CTN5GZ7ZLKZ4VL3YQXKJ2HZN6OD5WQ",
                            QStringLiteral("2718281828")}};
    return new Support(clipboardManager(), context.network(), context.preferences(), maker);
}

Message *openForm(QWidget *subject, int tab)
{
    auto *support = static_cast<Support *>(subject);
    support->press(tab);
    return support->currentContent()->findChild<Message *>();
}

HorizontalTabber *openAppreciation(QWidget *subject)
{
    auto *support = static_cast<Support *>(subject);
    support->press(2);
    return support->currentContent()->findChild<HorizontalTabber *>();
}

const QSize pageSize{860, 520};

const SnapshotRegistration closed{{QStringLiteral("support.closed"), pageSize, supportPage}};

const SnapshotRegistration bug{{QStringLiteral("support.bug"), pageSize, supportPage, [](QWidget *subject) {
    Message *form = openForm(subject, 0);
    form->editor()->setPlainText(QStringLiteral("The timers list stops counting after midnight."));
    form->send();
    form->picker()->setOpen(true);
    SnapshotActions::hover(form->picker()->list()->findChildren<QWidget *>().value(1));
}}};

const SnapshotRegistration bugFailed{
    {QStringLiteral("support.bug.failed"), pageSize, supportPage, [](QWidget *subject) {
         Message *form = openForm(subject, 0);
         form->picker()->setSelected(1);
         form->editor()->setPlainText(QStringLiteral("The hotkey that shows the overlay stops working after "
                                                     "the game has been minimised once."));
         form->send();
     }}};

const SnapshotRegistration suggestion{
    {QStringLiteral("support.suggestion"), pageSize, supportPage, [](QWidget *subject) {
         Message *form = openForm(subject, 1);
         form->editor()->setPlainText(QStringLiteral("A timer for the Dragonstorm meta, please!\n\n"
                                                     "And a way to mark the events I have done today."));
         form->send();
     }}};

const SnapshotRegistration inGame{{QStringLiteral("support.appreciation.in_game"), pageSize, supportPage,
                                   [](QWidget *subject) { openAppreciation(subject); }}};

const SnapshotRegistration tip{{QStringLiteral("support.appreciation.tip"), pageSize, supportPage,
                                [](QWidget *subject) {
                                    HorizontalTabber *tabber = openAppreciation(subject);
                                    tabber->press(1);
                                }}};

const SnapshotRegistration copiedWallet{{QStringLiteral("support.appreciation.tip.copied"), pageSize, supportPage,
                                         [](QWidget *subject) {
                                             HorizontalTabber *tabber = openAppreciation(subject);
                                             tabber->press(1);
                                             tabber->currentContent()->findChild<MsgButton *>()->button()->click();
                                         }}};

const SnapshotRegistration copyright{{QStringLiteral("support.copyright"), pageSize, supportPage,
                                      [](QWidget *subject) { static_cast<Support *>(subject)->press(3); }}};

} // namespace
