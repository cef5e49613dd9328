#include "ui/vertical_scroller.h"

#include "ui/run.h"
#include "ui/scroll_position_bar.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int wheelStep = 24;
} // namespace

VerticalScroller::VerticalScroller(QWidget *content, QWidget *parent)
    : QWidget(parent), m_content(content), m_scrollArea(new QScrollArea(this)),
      m_positionBar(new ScrollPositionBar(this)), m_measure(new Run([this] { updatePositionBar(); }, this))
{
    // The content keeps its own height at the top when it is shorter than the viewport.
    auto *holder = new QWidget;
    auto *stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(content);
    stack->addStretch();

    m_scrollArea->setWidget(holder);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    holder->setAutoFillBackground(false);
    m_scrollArea->verticalScrollBar()->setSingleStep(wheelStep);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    layout->addWidget(m_scrollArea);
    layout->addWidget(m_positionBar);
    m_positionBar->hide();

    m_measure->watch(content);
    m_measure->watch(m_scrollArea->viewport());
    m_measure->watch(this);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, m_measure, &Run::evaluate);
}

ScrollMeasurement VerticalScroller::measurement() const
{
    return ScrollMeasurement{double(m_scrollArea->verticalScrollBar()->value()), double(m_content->height()),
                             double(m_scrollArea->viewport()->height()),
                             ScrollPositionBar::thumbAreaHeight(height())};
}

void VerticalScroller::updatePositionBar()
{
    const ScrollBarGeometry geometry = scrollBarGeometry(measurement());
    m_positionBar->setGeometryOfThumb(geometry);
    m_positionBar->setVisible(geometry.visible);
}
