#pragma once

#include <QWidget>

// Stands in for a page that this version does not have yet, and says so.
class PagePlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit PagePlaceholder(const QString &title, QWidget *parent = nullptr);
};
