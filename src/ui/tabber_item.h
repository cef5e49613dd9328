#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// One tab of a tabber: the title view of its button and the view it shows when chosen.
// Both are built on demand; the content anew each time its tab opens, with fresh state.
struct TabberItem {
    using Builder = std::function<QWidget *()>;

    TabberItem(Builder item, Builder content) : item(std::move(item)), content(std::move(content)) {}
    // A tab titled with plain text.
    TabberItem(const QString &title, Builder content);

    Builder item;
    Builder content;
};
