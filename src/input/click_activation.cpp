#include "input/click_activation.h"

#include "platform/focus_arrival_watch.h"
#include "platform/own_keyboard_focus.h"

#include <QCoreApplication>
#include <QWindow>

#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Window managers that do not activate a clicked window cost this much, once per click.
constexpr auto activationPatience = 500ms;

QWindow *topLevelOf(QWindow *window)
{
    while (window->parent())
        window = window->parent();
    return window;
}

// Menus and tooltips are never activated; windows that refuse the focus neither.
bool takesFocusWhenClicked(const QWindow &window)
{
    return window.type() != Qt::Popup && window.type() != Qt::ToolTip
        && !window.flags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

} // namespace

ClickActivation::ClickActivation(QObject *parent)
    : QObject(parent), m_focusArrival(new FocusArrivalWatch(X11Connection::shared(), this))
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(activationPatience);
    connect(&m_patience, &QTimer::timeout, this, &ClickActivation::settle);
    // Not Qt's focus window: Qt may name the clicked window focused while the server still
    // sends the keys to the game, and the typing would go into the overlay.
    connect(m_focusArrival, &FocusArrivalWatch::arrived, this, &ClickActivation::settle);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void ClickActivation::whenSettled(std::function<void()> settled)
{
    if (!m_clicked) {
        settled();
        return;
    }
    m_waiting.push_back(std::move(settled));
}

bool ClickActivation::eventFilter(QObject *watched, QEvent *event)
{
    // Each press reaches its window first, before the widgets.
    auto *window = qobject_cast<QWindow *>(watched);
    if (event->type() != QEvent::MouseButtonPress || !window)
        return false;
    // Qt's own idea of the active window lags behind the server's by a while after the
    // focus went to the game, and a click in that while would not be waited for.
    QWindow *clicked = topLevelOf(window);
    if (takesFocusWhenClicked(*clicked) && !keyboardFocusIsOurs(X11Connection::shared())) {
        m_clicked = true;
        m_patience.start();
        m_focusArrival->watch(quint32(clicked->winId()));
    }
    return false;
}

void ClickActivation::settle()
{
    m_clicked = false;
    m_patience.stop();
    m_focusArrival->stop();
    for (const std::function<void()> &settled : std::exchange(m_waiting, {}))
        settled();
}
