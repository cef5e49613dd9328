#include "mainwindow/page_placeholder.h"

#include "ui/theme.h"
#include "ui/themed_label.h"
#include "ui/title_bar.h"

#include <QVBoxLayout>

PagePlaceholder::PagePlaceholder(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new TitleBar(title));
    QLabel *note = themedLabel(QStringLiteral("This page is not part of this version of Kettlewick yet."),
                               Theme::Fonts::body(), Theme::withOpacity(Theme::text, Theme::Opacity::secondaryText));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
}
