#include "support/in_game_contact.h"

#include "input/clipboard_manager.h"
#include "input/msg_button.h"
#include "support/plain_text_copy.h"
#include "ui/themed_label.h"

#include <QVBoxLayout>

namespace {

constexpr int buttonGap = 10;

void deliver(ClipboardManager &clipboardManager, const QString &account)
{
    // Without a game window to type into, the name is copied instead, so the confirmation holds.
    if (!clipboardManager.shiftPressed()) {
        copyPlainText(account);
        return;
    }
    clipboardManager.typeText(account, [account](const QString &result) {
        if (result != ClipboardManager::typedText)
            copyPlainText(account);
    });
}

} // namespace

InGameContact::InGameContact(ClipboardManager &clipboardManager, const QString &account, QWidget *parent)
    : QWidget(parent),
      m_accountButton(new MsgButton([&clipboardManager, account] { deliver(clipboardManager, account); },
                                    QStringLiteral("Copied to clipboard"), account))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(buttonGap);
    layout->addWidget(themedLabel(QStringLiteral("Do you want to contanct me in-game? Here is my account name!")));
    layout->addWidget(m_accountButton, 0, Qt::AlignLeft);
    layout->addStretch();
}
