#include "input/hotkey_button.h"

#include "ui/seamless_window.h"
#include "input/hotkey_cell.h"
#include "input/hotkey_popup.h"
#include "input/readable_keys.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

HotkeyButton::HotkeyButton(const QString &message, const BoundSetting<QString> &eventReadableKeys,
                           const BoundSetting<QString> &secondaryEventReadableKeys, const LayoutProbe &layout,
                           QWidget *parent)
    : QWidget(parent),
      m_message(message),
      m_eventReadableKeys(eventReadableKeys),
      m_secondaryEventReadableKeys(secondaryEventReadableKeys),
      m_layout(layout),
      m_first(new HotkeyCell(Qt::AlignHCenter)),
      m_second(new HotkeyCell(Qt::AlignHCenter))
{
    auto *label = new HotkeyCell(Qt::AlignLeading);
    label->setText(message);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (HotkeyCell *cell : {label, m_first, m_second})
        row->addWidget(cell, 1);
    m_first->setAccessibleName(message);
    m_second->setAccessibleName(message + QStringLiteral(", second combination"));
    connect(m_first, &HotkeyCell::clicked, this, [this] { openPopup(m_eventReadableKeys, true); });
    connect(m_second, &HotkeyCell::clicked, this, [this] { openPopup(m_secondaryEventReadableKeys, false); });
    m_eventReadableKeys.onChange(this, [this] { refresh(); });
    m_secondaryEventReadableKeys.onChange(this, [this] { refresh(); });
    refresh();
}

void HotkeyButton::refresh()
{
    m_first->setText(m_eventReadableKeys.get());
    m_second->setText(m_secondaryEventReadableKeys.get());
    m_second->setEnabled(m_eventReadableKeys.get() != ReadableKeys::unbound);
}

void HotkeyButton::openPopup(const BoundSetting<QString> &binding, bool raised)
{
    auto *popup = new HotkeyPopup(m_message, binding, ReadableKeys::unbound, m_layout);
    auto *window = new SeamlessWindow(popup, false, false, {});
    // Only the first combination's popup floats above other windows.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, raised);
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
    connect(popup, &HotkeyPopup::closed, window, [window] {
        window->hide();
        window->deleteLater();
    });
    window->show();
    window->activateWindow();
    m_window = window;
}
