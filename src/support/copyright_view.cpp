#include "support/copyright_view.h"

#include "support/link_button.h"
#include "ui/themed_label.h"
#include "ui/title_bar.h"
#include "ui/vertical_scroller.h"

#include <QVBoxLayout>

namespace {

constexpr qreal noticeOpacity = 0.8;
constexpr int sectionGap = 12;

const QString licenceTitle = QStringLiteral("GNU Free Documentation License 1.3 (GFDL)");

const QString ownNotice = QStringLiteral(
    "The texts, pictures and fonts created for Kettlewick are available under the GNU Free Documentation "
    "License, version 1.3 or any later version published by the Free Software Foundation, with no Invariant "
    "Sections, no Front-Cover Texts and no Back-Cover Texts.");
const QString wikiNotice = QStringLiteral(
    "Texts and pictures taken from the official Guild Wars 2 Wiki were written by the wiki's contributors and "
    "are available under the GNU Free Documentation License 1.3, as the wiki publishes them.");
const QString gameNotice = QStringLiteral(
    "Material taken from Guild Wars 2, its web sites, manuals and guides, and its art and press kits is used in "
    "this application as ArenaNet's terms for fan content allow. All rights in it remain with ArenaNet and "
    "NCSOFT, and it is not licensed under the GFDL.\n\n"
    "© 2021 ArenaNet, LLC. All rights reserved. NCSOFT, the interlocking NC logo, ArenaNet, Guild Wars, Guild "
    "Wars 2 and all associated logos and designs are trademarks or registered trademarks of NCSOFT Corporation. "
    "All other trademarks are the property of their respective owners.");

QLabel *notice(const QString &text)
{
    QLabel *label = themedLabel(text, Theme::Fonts::body(), Theme::withOpacity(Theme::text, noticeOpacity));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CopyrightView::CopyrightView(const QUrl &licenceUrl, QWidget *parent)
    : QWidget(parent)
{
    auto *credits = new QWidget;
    auto *sections = new QVBoxLayout(credits);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(Theme::Metrics::spacing);
    const auto addSection = [sections](const QString &heading, const QString &text) {
        if (sections->count() > 0)
            sections->addSpacing(sectionGap);
        sections->addWidget(new TitleBar(heading));
        sections->addWidget(notice(text));
    };
    addSection(QStringLiteral("Content created for this application"), ownNotice);
    sections->addWidget(new LinkButton(licenceTitle, licenceUrl));
    addSection(QStringLiteral("Content form official wiki"), wikiNotice);
    sections->addWidget(new LinkButton(licenceTitle, licenceUrl));
    addSection(QStringLiteral("Content obtained from Guild Wars 2"), gameNotice);

    // Three notices outgrow a small window; they scroll.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new VerticalScroller(credits));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
