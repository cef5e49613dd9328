#include "mainwindow/content_view.h"

#include "app/bound_setting.h"
#include "platform/freed_memory.h"
#include "mainwindow/image_button.h"
#include "mainwindow/main_window_metrics.h"
#include "mainwindow/notification_badge.h"
#include "mainwindow/frame_parts.h"
#include "mainwindow/tab_element.h"
#include "mainwindow/tabs.h"
#include "ui/assets.h"
#include "ui/themed_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QVBoxLayout>
#include <QWindow>

using namespace MainWindowMetrics;

namespace {
constexpr int settingsTab = 6;
}

const QList<ContentView::TabDefinition> &ContentView::tabDefinitions()
{
    static const QList<TabDefinition> tabs{
        {"Home", "home.selected"},       {"Timers", "timer"}, {"Translator", "translator"},
        {"Bestiary", "bestiary.selected"}, {"Internet", "globe"}, {"Support", "support.selected"},
        {"Settings", "options.selected"},
    };
    return tabs;
}

ContentView::ContentView(Tabs &tabs, Preferences &preferences, PageFactory pageFactory, std::function<void()> close,
                         QWidget *parent)
    : QWidget(parent), m_tabs(tabs), m_preferences(preferences), m_pageFactory(std::move(pageFactory)),
      m_close(std::move(close))
{
    setMinimumSize(minimumWindowWidth, minimumWindowHeight);
    m_releaseTimer.setSingleShot(true);
    connect(&m_releaseTimer, &QTimer::timeout, this, &ContentView::release);
}

void ContentView::showEvent(QShowEvent *event)
{
    m_releaseTimer.stop();
    if (!m_logo)
        build();
    QWidget::showEvent(event);
}

void ContentView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_releaseTimer.start(std::chrono::milliseconds(qRound64(m_preferences.value(Settings::webHelperExitDelay) * 1000)));
}

// A window closed for a while gives its memory back, as the web helper does; the next show
// makes it anew on the tab that was selected.
void ContentView::release()
{
    disconnect(&m_tabs, nullptr, this, nullptr);
    disconnect(&m_preferences, nullptr, this, nullptr);
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    delete layout();
    m_tabElements.clear();
    m_pageTitle = m_hotkey = m_logo = nullptr;
    m_closeButton = m_pageFrame = m_page = nullptr;
    m_settingsBadge = nullptr;
    m_pageIndex = -1;
    QPixmapCache::clear();
    emit released();
    returnFreedMemory();
}

void ContentView::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(frameLeading, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar());

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(buildTabColumn());
    m_pageFrame = new PageFrame;
    body->addWidget(m_pageFrame, 1);
    layout->addLayout(body, 1);

    m_logo = new QLabel(this);
    m_logo->setPixmap(Assets::pixmap(QStringLiteral("kettlewick"), {logoSide, logoSide}, devicePixelRatioF()));
    m_logo->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(&m_tabs, &Tabs::changed, this, [this] {
        refreshTitle();
        showSelectedPage();
    });
    BoundSetting<QString>(m_preferences, Settings::windowToggleEvent).onChange(this, [this] { refreshTitle(); });
    BoundSetting<QString>(m_preferences, Settings::apiKey).onChange(this, [this] { refreshBadge(); });
    refreshTitle();
    refreshBadge();
    showSelectedPage();
    // Made while this view is being shown, they would otherwise show only at the next turn.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
    layout->activate();
    placeLogo();
}

void ContentView::placeLogo()
{
    m_logo->setGeometry(frameLeading - logoLeadingShift, 0, logoSide, logoSide);
    m_logo->raise();
}

QWidget *ContentView::buildTitleBar()
{
    auto *bar = new TitleBackground;
    bar->setFixedHeight(titleBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(titleLeading, 0, titleTrailing, 0);
    row->addWidget(themedLabel(QStringLiteral("Kettlewick"), Theme::Fonts::title(), Theme::productTitle));
    m_pageTitle = themedLabel({}, Theme::Fonts::title());
    row->addWidget(m_pageTitle);
    m_hotkey = themedLabel({}, Theme::Fonts::body(), Theme::TextColors::secondary());
    row->addWidget(m_hotkey);
    row->addStretch(1);

    auto *closeButton = new ImageButton(QStringLiteral("close"), QStringLiteral("close.selected"), {closeIcon, closeIcon});
    closeButton->setBackground(QStringLiteral("close.bg"), {closeWidth, titleBarHeight});
    closeButton->setToolTip(QStringLiteral("Close"));
    closeButton->setAccessibleName(QStringLiteral("Close"));
    connect(closeButton, &QAbstractButton::clicked, this, m_close);
    m_closeButton = closeButton;
    row->addWidget(closeButton);
    return bar;
}

QWidget *ContentView::buildTabColumn()
{
    auto *column = new TabColumn;
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, tabColumnPadding, dividerWidth, tabColumnPadding);
    stack->setSpacing(tabSpacing);
    const QList<TabDefinition> &definitions = tabDefinitions();
    for (int index = 0; index < definitions.size(); ++index) {
        auto *tab = new TabElement(QString::fromLatin1(definitions[index].image),
                                   QString::fromLatin1(definitions[index].title), index, m_tabs);
        m_tabElements.append(tab);
        stack->addWidget(tab);
    }
    stack->addStretch(1);
    m_settingsBadge = new NotificationBadge(QStringLiteral("!"));
    m_tabElements[settingsTab]->setBadge(m_settingsBadge);
    return column;
}

QString ContentView::titleText() const
{
    QStringList parts{QStringLiteral("Kettlewick"), m_pageTitle->text()};
    if (!m_hotkey->text().isEmpty())
        parts.append(m_hotkey->text());
    return parts.join(u' ');
}

void ContentView::refreshTitle()
{
    m_pageTitle->setText(m_tabs.title());
    const QString hotkey = m_preferences.value(Settings::windowToggleEvent);
    m_hotkey->setText(hotkey == QLatin1String(" ") ? QString() : u'[' + hotkey + u']');
}

void ContentView::refreshBadge()
{
    m_settingsBadge->setVisible(m_preferences.isApiKeyMissing());
}

void ContentView::showSelectedPage()
{
    if (m_tabs.selected() == m_pageIndex && m_page)
        return;
    // A page lives while its tab is selected; the next tab starts fresh.
    delete m_page;
    m_pageIndex = m_tabs.selected();
    m_page = m_pageFactory(m_pageIndex);
    m_pageFrame->layout()->addWidget(m_page);
}

void ContentView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void ContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_logo)
        placeLogo();
}
