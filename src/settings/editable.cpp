#include "settings/editable.h"

#include "ui/assets.h"
#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"
#include "ui/themed_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

constexpr int minimumRowHeight = 22;
// The same number of dots for every key, so the mask tells nothing, not even the length.
constexpr int maskLength = 24;
constexpr QChar maskCharacter(0x25CF); // ●

QWidget *row(QWidget *main, QWidget *button)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    layout->addWidget(main, 1, Qt::AlignVCenter);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    widget->setMinimumHeight(minimumRowHeight);
    return widget;
}

GW2Button *imageButton(const QString &assetName, const QString &toolTip)
{
    GW2Button *button = GW2Button::withImage(assetName, Assets::naturalSize(assetName));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

} // namespace

Editable::Editable(Preferences &preferences, const ApiKeyCheck &check, QWidget *parent)
    : QWidget(parent),
      m_text(preferences, Settings::apiKey),
      m_preferences(preferences),
      m_check(check),
      m_isEditing(m_text.get().isEmpty()),
      m_field(new GW2TextField(QStringLiteral("Insert API Key"))),
      m_confirm(imageButton(QStringLiteral("checkmark"), QStringLiteral("Confirm"))),
      m_masked(themedLabel(QString(maskLength, maskCharacter))),
      m_edit(imageButton(QStringLiteral("square.and.pencil"), QStringLiteral("Edit"))),
      m_editRow(row(m_field, m_confirm)),
      m_displayRow(row(m_masked, m_edit)),
      m_failure(themedLabel({}, Theme::Fonts::footnote(), Theme::TextColors::failure()))
{
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setText(m_text.get());
    // Typing over the verdict is typing a key again, so the mask comes back.
    connect(m_field, &QLineEdit::textEdited, this, [this] { m_field->setEchoMode(QLineEdit::Password); });
    m_masked->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_masked->setContentsMargins(Theme::Metrics::controlPadding.left(), 0, 0, 0); // where the field's text starts
    // Both modes take the same height, so the help below stays put when they switch.
    m_displayRow->setMinimumHeight(m_editRow->sizeHint().height());
    m_failure->setTextFormat(Qt::PlainText);
    m_failure->setWordWrap(true);
    m_failure->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editRow);
    layout->addWidget(m_displayRow);
    layout->addWidget(m_failure);
    connect(m_confirm, &GW2Button::clicked, this, &Editable::confirm);
    connect(m_edit, &GW2Button::clicked, this, &Editable::edit);
    setEditing(m_isEditing);
}

QString Editable::modText() const
{
    return m_field->text();
}

void Editable::confirm()
{
    const QString key = modText();
    m_failure->hide();
    // The key that was checked is the one saved, whatever the field holds when the answer comes.
    m_check.start(key, this, [this, key](const ApiKeyVerdict &verdict) {
        apply(key, verdict);
        emit checked();
    });
}

void Editable::edit()
{
    setEditing(true);
}

QString Editable::lacksPermissionText(const ApiKeyVerdict &verdict)
{
    if (!verdict.reason.isEmpty())
        return QStringLiteral("This key lacks a permission: ") + verdict.reason + QLatin1Char('.');
    return QStringLiteral("This key lacks the \u201c%1\u201d permission. Create a key with it in your ArenaNet account.")
        .arg(verdict.permission);
}

void Editable::apply(const QString &key, const ApiKeyVerdict &verdict)
{
    switch (verdict.kind) {
    case ApiKeyVerdict::Kind::NoAnswer:
        QTextStream(stdout) << "No account data" << Qt::endl;
        showFailure(noAnswerText);
        return;
    case ApiKeyVerdict::Kind::LacksPermission:
        showFailure(lacksPermissionText(verdict));
        return;
    case ApiKeyVerdict::Kind::Refused:
        showVerdictInField();
        return;
    case ApiKeyVerdict::Kind::Accepted:
        if (!m_text.set(key)) {
            QTextStream(stdout) << "API key not saved: " << m_preferences.lastSecureError() << Qt::endl;
            showFailure(QStringLiteral("The API key could not be saved: unlock the system keyring and try again."));
            return;
        }
        m_field->setText(key);
        setEditing(key.isEmpty());
        return;
    }
}

void Editable::showFailure(const QString &line)
{
    m_failure->setText(line);
    m_failure->show();
}

void Editable::showVerdictInField()
{
    m_field->setEchoMode(QLineEdit::Normal);
    m_field->setText(invalidKeyText);
}

void Editable::setEditing(bool editing)
{
    m_isEditing = editing;
    m_editRow->setVisible(editing);
    m_displayRow->setVisible(!editing);
}
