#include "input/emoji_commands.h"

#include "app/bound_setting.h"
#include "input/clipboard_manager.h"
#include "input/emoji_command.h"
#include "ui/assets.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int side = 30;
constexpr int verticalPadding = 3;
constexpr qreal backdropOpacity = 0.7;
const QString closedLabel = QStringLiteral("☺︎");
const QString openLabel = QStringLiteral("✕");

// A 30-point square of the strip: an emoji (or the toggle's sign) over its backdrop.
class StripButton : public QAbstractButton {
public:
    StripButton(const QString &label, const QColor &color, QWidget *parent = nullptr)
        : QAbstractButton(parent), m_color(color)
    {
        setText(label);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(side, side + 2 * verticalPadding);
    }

    void setInkStain(bool inkStain) { m_inkStain = inkStain; }
    void setDarkBackdrop(bool dark)
    {
        m_dark = dark;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect square(0, verticalPadding, side, side);
        if (m_dark)
            painter.fillRect(rect(), Theme::withOpacity(Theme::black, backdropOpacity));
        if (m_inkStain)
            painter.drawPixmap(square, Assets::pixmap(QStringLiteral("ink_stain"), square.size(), devicePixelRatioF()));
        painter.setOpacity(isDown() ? Theme::Opacity::pressed : 1.0);
        painter.setFont(Theme::Fonts::title());
        painter.setPen(m_color);
        painter.drawText(square, Qt::AlignCenter, text());
    }

private:
    QColor m_color;
    bool m_inkStain = false;
    bool m_dark = false;
};

} // namespace

EmojiCommands::EmojiCommands(ClipboardManager &clipboardManager, Preferences &preferences, QWidget *parent)
    : QWidget(parent), m_clipboardManager(clipboardManager), m_preferences(preferences), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    BoundSetting<bool>(m_preferences, Settings::enableEmojiCommands).onChange(this, [this] { rebuild(); });
    rebuild();
}

void EmojiCommands::setOpen(bool open)
{
    m_isOpen = open;
    rebuild();
}

QAbstractButton *EmojiCommands::toggleButton() const
{
    return m_layout->count() > 0 ? static_cast<QAbstractButton *>(m_layout->itemAt(0)->widget()) : nullptr;
}

QList<QAbstractButton *> EmojiCommands::commandButtons() const
{
    QList<QAbstractButton *> buttons;
    for (int index = 1; index < m_layout->count(); ++index)
        buttons.append(static_cast<QAbstractButton *>(m_layout->itemAt(index)->widget()));
    return buttons;
}

void EmojiCommands::rebuild()
{
    // The pressed button may be the one going away, so it is deleted once its click is over.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    if (m_preferences.value(Settings::enableEmojiCommands)) {
        auto *toggle = new StripButton(m_isOpen ? openLabel : closedLabel, Theme::accent);
        toggle->setAccessibleName(QStringLiteral("Chat commands"));
        toggle->setInkStain(true);
        toggle->setDarkBackdrop(m_isOpen);
        connect(toggle, &QAbstractButton::clicked, this, [this] { setOpen(!m_isOpen); });
        m_layout->addWidget(toggle);

        if (m_isOpen) {
            const QList<EmojiCommand> ordered = orderedByLastUse(emojiCommandTable(), [this](const EmojiCommand &command) {
                return m_preferences.number(emojiLastUseKey(command), 0.0);
            });
            for (const EmojiCommand &command : ordered) {
                auto *button = new StripButton(command.id, Theme::text);
                button->setToolTip(command.description);
                button->setAccessibleName(command.description);
                button->setDarkBackdrop(true);
                connect(button, &QAbstractButton::clicked, this, [this, command] {
                    setOpen(false);
                    m_preferences.setNumber(emojiLastUseKey(command), QDateTime::currentMSecsSinceEpoch() / 1000.0);
                    m_clipboardManager.typeText(QStringLiteral("\n") + command.command + QStringLiteral("\n"));
                });
                m_layout->addWidget(button);
            }
        }
    }
    emit contentSizeChanged();
}
