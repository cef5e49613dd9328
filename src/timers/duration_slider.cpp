#include "timers/duration_slider.h"

#include "ui/decorations.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int handleWidth = 10;
constexpr int handleHeight = 18;
constexpr int trackHeight = 4;
constexpr int tickHeight = 4;
constexpr int preferredWidth = 220;
} // namespace

DurationSlider::DurationSlider(const BoundSetting<double> &setting, int minimum, int maximum, QWidget *parent)
    : QAbstractSlider(parent), m_setting(setting)
{
    setOrientation(Qt::Horizontal);
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    showStored();
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) { m_setting.set(double(value)); });
    m_setting.onChange(this, [this] { showStored(); });
}

void DurationSlider::showStored()
{
    const QSignalBlocker quiet(this); // showing the stored value must not write it back
    setValue(qRound(m_setting.get()));
    update();
}

QSize DurationSlider::sizeHint() const
{
    return QSize(preferredWidth, handleHeight + 2);
}

QSize DurationSlider::minimumSizeHint() const
{
    return QSize(handleWidth * (maximum() - minimum() + 1), handleHeight + 2);
}

qreal DurationSlider::positionOf(int value) const
{
    const qreal travel = width() - handleWidth;
    const int span = std::max(1, maximum() - minimum());
    return handleWidth / 2.0 + travel * (value - minimum()) / span;
}

int DurationSlider::valueAt(qreal x) const
{
    const qreal travel = std::max(1, width() - handleWidth);
    const qreal fraction = std::clamp((x - handleWidth / 2.0) / travel, 0.0, 1.0);
    return minimum() + qRound(fraction * (maximum() - minimum()));
}

void DurationSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractSlider::mousePressEvent(event);
    setSliderDown(true);
    setValue(valueAt(event->position().x()));
    setSliderDown(false);
}

void DurationSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        setValue(valueAt(event->position().x()));
}

void DurationSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = height() / 2.0;
    const QRectF track(handleWidth / 2.0, middle - trackHeight / 2.0, width() - handleWidth, trackHeight);
    painter.fillRect(track, Theme::shadowColor());
    const qreal handleCentre = positionOf(value());
    painter.fillRect(QRectF(track.left(), track.top(), handleCentre - track.left(), track.height()),
                     Theme::withOpacity(Theme::accent, Theme::Opacity::band));

    painter.setPen(QPen(Theme::withOpacity(Theme::accent, Theme::Opacity::placeholder), 1));
    for (int step = minimum(); step <= maximum(); ++step) {
        const qreal x = std::round(positionOf(step)) + 0.5;
        painter.drawLine(QPointF(x, track.bottom() + 2), QPointF(x, track.bottom() + 2 + tickHeight));
    }

    const QRect handle(qRound(handleCentre - handleWidth / 2.0), (height() - handleHeight) / 2, handleWidth,
                       handleHeight);
    painter.fillRect(handle, hasFocus() ? Theme::tabYellow : Theme::accent);
    Decorations::paintInnerShadow(painter, handle, Decorations::InnerShadow{Theme::Metrics::buttonShadow});
}
