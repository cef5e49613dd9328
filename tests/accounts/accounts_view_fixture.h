#pragma once

#include "accounts/accounts_credentials.h"
#include "accounts/accounts_view.h"
#include "input/clipboard_manager.h"
#include "input/keyboard_doubles.h"
#include "platform/secure_store.h"
#include "platform/xkb_layout_probe.h"

#include "settings/shown_texts.h"
#include "support/credentials_read.h"

#include <QTest>
#include <QUuid>

#include <memory>

// An accounts page over a secure-store service of its own and typing that is only
// recorded, on a US layout.
struct AccountsViewFixture {
    AccountsViewFixture()
        : store(QStringLiteral("morrowfen.Kettlewick.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        waitForRead(credentials);
    }
    ~AccountsViewFixture() { store.remove(QStringLiteral("morrowfen.Kettlewick.accounts")); }

    std::unique_ptr<AccountsView> view()
    {
        auto page = std::make_unique<AccountsView>(credentials, clipboardManager);
        page->resize(600, 500);
        page->show();
        return page;
    }

    // Presses a button of the page and waits for the change it saves, if any, to be answered.
    bool press(QWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor([this] { return !credentials.writing(); }, 20000);
    }

    // The key events that typing `text` into the game sends.
    QStringList eventsTyping(const QString &text) const
    {
        RecordingInjector recorder;
        FocusDouble gameWindow;
        ClipboardManager(*layout, recorder, gameWindow).typeText(text);
        return recorder.events;
    }

    SecureStore store;
    AccountsCredentials credentials{store};
    std::unique_ptr<XkbLayoutProbe> layout = XkbLayoutProbe::fromNames("us");
    RecordingInjector injector;
    FocusDouble focus;
    ClipboardManager clipboardManager{*layout, injector, focus};
};
