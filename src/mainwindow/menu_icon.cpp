#include "mainwindow/menu_icon.h"

#include "app/bound_setting.h"
#include "mainwindow/image_button.h"
#include "mainwindow/notification_badge.h"

namespace {
constexpr qreal restingOpacity = 0.5;
constexpr int badgeSide = 16;
}

MenuIcon::MenuIcon(Preferences &preferences, std::function<void()> toggleOverlay, QWidget *parent)
    : QWidget(parent),
      m_preferences(preferences),
      m_button(new ImageButton(QStringLiteral("icon.top"), QStringLiteral("icon.top"), {side, side}, this)),
      m_badge(new NotificationBadge(QStringLiteral("!"), this))
{
    setFixedSize(side, side);
    m_button->setImageOpacity(restingOpacity, 1.0);
    m_button->setToolTip(QStringLiteral("Kettlewick"));
    m_button->setAccessibleName(QStringLiteral("Kettlewick"));
    connect(m_button, &QAbstractButton::clicked, this, std::move(toggleOverlay));
    connect(m_button, &ImageButton::hoveredChanged, this, &MenuIcon::refresh);
    BoundSetting<QString>(m_preferences, Settings::apiKey).onChange(this, [this] { refresh(); });
    refresh();
}

void MenuIcon::refresh()
{
    m_badge->setVisible(m_preferences.isApiKeyMissing());
    m_badge->setOpacity(m_button->isHovered() ? 1.0 : restingOpacity);
}

void MenuIcon::resizeEvent(QResizeEvent *)
{
    m_button->setGeometry(rect());
    m_badge->setGeometry(width() - badgeSide, height() - badgeSide, badgeSide, badgeSide);
    m_badge->raise();
}
