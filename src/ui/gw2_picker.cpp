#include "ui/gw2_picker.h"

#include "ui/gw2_picker_option.h"
#include "ui/shapes.h"
#include "ui/themed_label.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
const QString placeholder = QStringLiteral("Choose...");
constexpr QSizeF arrowSize(8, 6);

// The open list: one row per option on black.
QWidget *buildList(const QStringList &options, QWidget *window)
{
    auto *list = new QWidget(window);
    list->setAutoFillBackground(true);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Window, Theme::black);
    list->setPalette(palette);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const QString &option : options) {
        rows->addWidget(new GW2PickerOption(themedLabel(option)));
    }
    return list;
}
} // namespace

GW2Picker::GW2Picker(const QStringList &options, std::optional<int> selected, QWidget *parent)
    : QAbstractButton(parent), m_options(options)
{
    setSelected(selected);
    setAccessibleName(shownText()); // what it shows: the choice, or "Choose..."
    setFont(Theme::Fonts::body());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { setOpen(!isOpen()); });
}

GW2Picker::~GW2Picker()
{
    closeList();
}

void GW2Picker::setSelected(std::optional<int> selected)
{
    if (selected && (*selected < 0 || *selected >= m_options.size()))
        selected.reset();
    if (selected == m_selected)
        return;
    m_selected = selected;
    setAccessibleName(shownText());
    update();
    emit selectedChanged(m_selected);
}

void GW2Picker::setOpen(bool open)
{
    if (open == isOpen())
        return;
    open ? openList() : closeList();
    update();
}

QString GW2Picker::shownText() const
{
    return m_selected ? m_options.at(*m_selected) : placeholder;
}

QSize GW2Picker::sizeHint() const
{
    const QFontMetrics metrics(font());
    int widest = metrics.horizontalAdvance(placeholder);
    for (const QString &option : m_options)
        widest = std::max(widest, metrics.horizontalAdvance(option));
    return QSize(widest + Theme::Metrics::pickerArrowRoom, metrics.height())
        .grownBy(Theme::Metrics::controlPadding);
}

void GW2Picker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Theme::black);
    painter.setPen(QPen(Theme::withOpacity(Theme::accent, Theme::Opacity::border), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const QRect content = rect().marginsRemoved(Theme::Metrics::controlPadding);
    painter.setPen(m_selected ? Theme::text : Theme::withOpacity(Theme::text, Theme::Opacity::placeholder));
    painter.drawText(content.adjusted(0, 0, -Theme::Metrics::pickerArrowRoom, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     shownText());

    QRectF arrow(QPointF(0, 0), arrowSize);
    arrow.moveCenter(QPointF(content.right() - arrowSize.width() / 2, content.center().y() + 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(isOpen() ? Theme::accent : Theme::text);
    painter.drawPath(Triangle::path(arrow, 0.5));
}

void GW2Picker::hideEvent(QHideEvent *event)
{
    setOpen(false); // a list must not float on after its field has gone
    QAbstractButton::hideEvent(event);
}

bool GW2Picker::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        placeList();
    return false;
}

void GW2Picker::openList()
{
    m_list = buildList(m_options, window());
    const auto rows = m_list->findChildren<GW2PickerOption *>(Qt::FindDirectChildrenOnly);
    for (int index = 0; index < rows.size(); ++index)
        connect(rows.at(index), &GW2PickerOption::chosen, this, [this, index] { choose(index); });
    // The list lies in window coordinates, so it follows every ancestor that moves the field.
    for (QWidget *ancestor = this; ancestor && ancestor != window(); ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        m_watchedAncestors << ancestor;
    }
    window()->installEventFilter(this);
    m_watchedAncestors << window();
    placeList();
    m_list->show();
    m_list->raise();
}

void GW2Picker::closeList()
{
    for (const QPointer<QWidget> &ancestor : std::as_const(m_watchedAncestors))
        if (ancestor)
            ancestor->removeEventFilter(this);
    m_watchedAncestors.clear();
    if (!m_list)
        return;
    // A row's click closes the list, so the row must outlive its own event handler.
    m_list->hide();
    m_list->deleteLater();
    m_list = nullptr;
}

void GW2Picker::placeList()
{
    if (!m_list)
        return;
    const QPoint origin = mapTo(window(), QPoint(0, Theme::Metrics::pickerListOffset));
    const QSize size = m_list->sizeHint().expandedTo(QSize(width(), 0));
    m_list->setGeometry(QRect(origin, size));
}

void GW2Picker::choose(int index)
{
    setSelected(index);
    setOpen(false);
}
