#include "input/hotkey_popup.h"

#include "input/asset_backdrop.h"
#include "input/qt_key_translation.h"
#include "input/readable_keys.h"
#include "ui/gw2_button.h"
#include "ui/shadow_inset.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr qreal backdropOpacity = 0.95;
constexpr int outerPadding = 20;
constexpr int spacing = 10;
const QSize minimumContent(300, 120);

QLabel *textLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(Theme::Fonts::body());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Theme::text);
    label->setPalette(palette);
    return label;
}

} // namespace

HotkeyPopup::HotkeyPopup(const QString &message, const BoundSetting<QString> &eventReadableKeys,
                         const QString &originalReadableKeys, const LayoutProbe &layout, QWidget *parent)
    : QWidget(parent),
      m_eventReadableKeys(eventReadableKeys),
      m_originalReadableKeys(originalReadableKeys),
      m_layout(layout)
{
    auto *backdrop = new AssetBackdrop(QStringLiteral("keybind.popup"), backdropOpacity);
    auto *content = new QWidget;
    content->setMinimumSize(minimumContent);
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(outerPadding, spacing, outerPadding, spacing);
    stack->setSpacing(spacing);
    stack->addWidget(textLabel(QStringLiteral("Assign inputs to: ") + message));
    stack->addWidget(buildField());
    stack->addWidget(buildButtonRow());

    auto *inset = new QVBoxLayout(backdrop);
    inset->setContentsMargins(outerPadding, outerPadding, outerPadding, outerPadding);
    inset->addWidget(new ShadowInset(content, Theme::Metrics::panelShadow));
    auto *layoutOfThis = new QVBoxLayout(this);
    layoutOfThis->setContentsMargins(0, 0, 0, 0);
    layoutOfThis->addWidget(backdrop);

    setNewEvent(m_eventReadableKeys.get());
    qApp->installEventFilter(this);
    m_capturing = true;
}

HotkeyPopup::~HotkeyPopup()
{
    if (m_capturing)
        qApp->removeEventFilter(this);
}

QWidget *HotkeyPopup::buildField()
{
    auto *field = new AssetBackdrop(QStringLiteral("keybind.field"), backdropOpacity);
    auto *row = new QHBoxLayout(field);
    row->setContentsMargins(0, spacing, 0, spacing);
    m_field = textLabel({});
    m_field->setAlignment(Qt::AlignCenter);
    row->addWidget(m_field, 1);
    m_unbind = new GW2Button(QStringLiteral("Unbind"));
    connect(m_unbind, &GW2Button::clicked, this, [this] { setNewEvent(ReadableKeys::unbound); });
    row->addWidget(m_unbind);
    return field;
}

QWidget *HotkeyPopup::buildButtonRow()
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, spacing, 0, 0);
    m_default = new GW2Button(QStringLiteral("Default"));
    connect(m_default, &GW2Button::clicked, this, [this] { setNewEvent(m_originalReadableKeys); });
    m_accept = new GW2Button(QStringLiteral("Accept"));
    connect(m_accept, &GW2Button::clicked, this, [this] {
        m_eventReadableKeys.set(m_newEvent);
        finish();
    });
    auto *cancel = new GW2Button(QStringLiteral("Cancel"));
    connect(cancel, &GW2Button::clicked, this, &HotkeyPopup::finish);
    row->addWidget(m_default);
    row->addStretch();
    row->addWidget(m_accept);
    row->addWidget(cancel);
    return buttons;
}

void HotkeyPopup::setNewEvent(const QString &readableKeys)
{
    m_newEvent = readableKeys;
    m_field->setText(readableKeys);
    const bool bound = readableKeys != ReadableKeys::unbound;
    m_unbind->setEnabled(bound);
    m_default->setEnabled(bound);
    m_accept->setEnabled(readableKeys != m_eventReadableKeys.get());
}

void HotkeyPopup::finish()
{
    if (m_capturing)
        qApp->removeEventFilter(this);
    m_capturing = false;
    emit closed();
}

bool HotkeyPopup::eventFilter(QObject *watched, QEvent *event)
{
    // Shortcuts would act on the key before it is delivered: keep them from seeing it.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // A key press reaches its window first; consuming it there keeps it from every widget.
    if (event->type() != QEvent::KeyPress || !qobject_cast<QWindow *>(watched))
        return false;
    if (const auto key = keyEventFromQt(*static_cast<QKeyEvent *>(event), m_layout))
        setNewEvent(readableKeys(*key));
    return true;
}
