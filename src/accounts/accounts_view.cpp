#include "accounts/accounts_view.h"

#include "accounts/account_list_order.h"
#include "accounts/accounts_credentials.h"
#include "accounts/login_characters.h"
#include "input/clipboard_manager.h"
#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"
#include "ui/shadow_inset.h"
#include "ui/themed_label.h"
#include "ui/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

constexpr qreal emptyTextOpacity = 0.8;
constexpr int hintInset = 5;
constexpr int rowSpacing = 1;
constexpr int rowLeadingInset = 8;
constexpr int addSectionSpace = 10;

const QString couldNotSaveLogin = QStringLiteral("The login could not be saved.");
const QString couldNotFill = QStringLiteral("Open the game's login screen first, then fill again.");
const QString couldNotSaveDeletion =
    QStringLiteral("The deletion could not be saved: the login comes back at the next start.");
const QString notReadYet =
    QStringLiteral("The stored logins could not be read: nothing is added or deleted until they can be.");
const QString stillReading =
    QStringLiteral("The stored logins are still being read: nothing is added or deleted until they are.");
const QString stillSaving =
    QStringLiteral("A change is still being saved: nothing else is added or deleted until it is.");
const QString savingLogin = QStringLiteral("Saving the login...");
const QString savingDeletion = QStringLiteral("Saving the deletion...");
const QString noAnswer = QStringLiteral("The secret service did not answer in time, so the change may or may not be "
                                        "saved: the stored logins are read again.");

// User names are the user's own text: never read as markup.
QLabel *plainLabel(const QString &text, const QFont &font, const QColor &color)
{
    QLabel *label = themedLabel(text, font, color);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel *note(const QString &text, const QColor &color = Theme::TextColors::dimmed())
{
    return plainLabel(text, Theme::Fonts::footnote(), color);
}

// Later, not at once: the button whose press rebuilt the list is still in its click.
void clear(QVBoxLayout &layout)
{
    while (QLayoutItem *item = layout.takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace

AccountsView::AccountsView(AccountsCredentials &credentials, ClipboardManager &clipboardManager, QWidget *parent)
    : QWidget(parent),
      m_credentials(credentials),
      m_clipboardManager(clipboardManager),
      m_accounts(credentials.accounts),
      m_list(new QVBoxLayout),
      m_username(new GW2TextField(QStringLiteral("Username"))),
      m_password(new GW2TextField(QStringLiteral("Password"))),
      m_add(new GW2Button(QStringLiteral("Add account"))),
      m_saving(note({})),
      m_failure(plainLabel({}, Theme::Fonts::footnote(), Theme::TextColors::failure()))
{
    m_password->setEchoMode(QLineEdit::Password);
    m_saving->hide();
    m_failure->hide();
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(Theme::Metrics::spacing);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    layout->addWidget(new TitleBar(QStringLiteral("My accounts credentials")));
    layout->addLayout(m_list);
    layout->addWidget(m_saving);
    layout->addWidget(m_failure);
    layout->addSpacing(addSectionSpace);
    layout->addWidget(new TitleBar(QStringLiteral("Add new account")));
    layout->addWidget(m_username);
    layout->addWidget(m_password);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    layout->addWidget(note(QStringLiteral("For the status bar to update, close and reopen you application")));
    layout->addStretch();
    layout->addWidget(note(QStringLiteral("** This application is designed for single account management (API key "
                                          "does not change based on account): this panel serves as secondary "
                                          "accounts login helper only"),
                           Theme::TextColors::failureNote()));

    // The page fills its panel, so the flexible space pushes the last note to the bottom.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(m_add, &GW2Button::clicked, this, &AccountsView::add);
    connect(&m_credentials, &AccountsCredentials::readFinished, this, &AccountsView::showAccounts);
    connect(&m_credentials, &AccountsCredentials::writeFinished, this, &AccountsView::saved);
    showAccounts();
}

QStringList AccountsView::listedNames() const
{
    QStringList names;
    for (const Row &entry : m_rows)
        names.append(entry.name);
    return names;
}

const AccountsView::Row *AccountsView::row(const QString &name) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&name](const Row &entry) { return entry.name == name; });
    return found == m_rows.end() ? nullptr : &*found;
}

GW2Button *AccountsView::fillButton(const QString &name) const
{
    const Row *entry = row(name);
    return entry ? entry->fill : nullptr;
}

GW2Button *AccountsView::deleteButton(const QString &name) const
{
    const Row *entry = row(name);
    return entry ? entry->remove : nullptr;
}

void AccountsView::fill(const QString &name)
{
    // The live store decides the password: a name it no longer holds types its name and the tab only.
    const QString text = name + u'\t' + m_credentials.accounts.value(name);
    // A login may only land in the game's window, never in whatever else was in front.
    m_clipboardManager.typeLogin(text, [this, alive = QPointer(this)](const QString &result) {
        if (!alive)
            return;
        if (result == ClipboardManager::typedText) {
            m_failure->hide();
            return;
        }
        QTextStream(stdout) << "Fill credentials: " << result << Qt::endl;
        showFailure(couldNotFill);
    });
}

void AccountsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A keyring unlocked since the last look gives its logins as soon as they are read.
    m_credentials.retryRead();
}

bool AccountsView::refusedNow()
{
    if (m_credentials.writing())
        showFailure(stillSaving);
    else if (!m_credentials.readable())
        showFailure(m_credentials.reading() ? stillReading : notReadYet);
    else
        return false;
    return true;
}

void AccountsView::remove(const QString &name)
{
    if (refusedNow())
        return;
    m_credentials.accounts.remove(name);
    // A deletion that fails stays made here: the next change that is saved takes the login out.
    save({savingDeletion, couldNotSaveDeletion, [] {}});
}

void AccountsView::add()
{
    if (refusedNow())
        return;
    if (const auto refusal = loginRefusal(m_username->text(), m_password->text())) {
        showFailure(*refusal);
        return;
    }
    const QString username = m_username->text();
    const std::optional<QString> replaced =
        m_credentials.accounts.contains(username) ? std::optional(m_credentials.accounts.value(username)) : std::nullopt;
    m_credentials.accounts.insert(username, m_password->text());
    m_username->clear();
    m_password->clear();
    // A login that is not saved leaves the one it replaced, which is still stored.
    save({savingLogin, couldNotSaveLogin, [this, username, replaced] {
              if (replaced)
                  m_credentials.accounts.insert(username, *replaced);
              else
                  m_credentials.accounts.remove(username);
          }});
}

void AccountsView::save(Change change)
{
    m_failure->hide();
    m_credentials.write(); // starts: refusedNow() has made sure of it
    m_saving->setText(change.saving);
    m_saving->show();
    m_change = std::move(change);
}

// The list changes only now, to what the secret service holds.
void AccountsView::saved(AccountsCredentials::WriteOutcome outcome)
{
    if (!m_change)
        return; // not a change made here
    const Change change = *std::exchange(m_change, std::nullopt);
    m_saving->hide();
    if (outcome == AccountsCredentials::WriteOutcome::Failed)
        change.undo();
    showAccounts();
    if (outcome == AccountsCredentials::WriteOutcome::Failed)
        showFailure(change.failure);
    else if (outcome == AccountsCredentials::WriteOutcome::Unknown)
        showFailure(noAnswer);
}

void AccountsView::showFailure(const QString &text)
{
    m_failure->setText(text);
    m_failure->show();
}

void AccountsView::showAccounts()
{
    m_failure->hide();
    m_accounts = m_credentials.accounts;
    m_rows.clear();
    clear(*m_list);
    const QColor emptyText = Theme::withOpacity(Theme::text, emptyTextOpacity);
    if (m_credentials.reading()) {
        m_list->addWidget(plainLabel(QStringLiteral("Reading the stored logins..."), Theme::Fonts::body(), emptyText));
        return;
    }
    if (!m_credentials.readable()) {
        m_list->addWidget(plainLabel(QStringLiteral("The stored logins could not be read (%1). Unlock the keyring, "
                                                    "then open this page again.")
                                         .arg(m_credentials.readError()),
                                     Theme::Fonts::body(), Theme::red));
        return;
    }
    if (m_accounts.isEmpty()) {
        m_list->addWidget(plainLabel(QStringLiteral("No credentials yet..."), Theme::Fonts::body(), emptyText));
        m_list->addWidget(plainLabel(QStringLiteral("Add your account credentials to autofill login data from here "
                                                    "or from system top status bar!"),
                                     Theme::Fonts::body(), emptyText));
        return;
    }
    QLabel *hint = note(QStringLiteral("To work correctly, select the USERNAME field on GW2 login screen before "
                                       "pressign the FILL button"));
    hint->setContentsMargins(hintInset, hintInset, hintInset, hintInset);
    m_list->addWidget(hint);
    for (const QString &name : accountNamesInListOrder(m_accounts))
        m_list->addWidget(buildRow(name));
}

QWidget *AccountsView::buildRow(const QString &name)
{
    auto *content = new QWidget;
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(rowLeadingInset, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    QLabel *label = themedLabel(name);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label, 0, Qt::AlignVCenter);
    layout->addStretch();
    auto *fillButton = new GW2Button(QStringLiteral("Fill credentials"));
    auto *deleteButton = new GW2Button(QStringLiteral("Delete"));
    layout->addWidget(fillButton, 0, Qt::AlignVCenter);
    layout->addWidget(deleteButton, 0, Qt::AlignVCenter);
    connect(fillButton, &GW2Button::clicked, this, [this, name] { fill(name); });
    connect(deleteButton, &GW2Button::clicked, this, [this, name] { remove(name); });
    m_rows.append({name, fillButton, deleteButton});
    return new ShadowInset(content, Theme::Metrics::panelShadow);
}
