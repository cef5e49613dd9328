#pragma once

#include <QObject>
#include <QString>

// The main window's tab selection, shared by the tab buttons and the page area.
class Tabs : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int selected() const { return m_selected; }
    QString title() const { return m_title; }
    void select(int position, const QString &title);

signals:
    void changed();

private:
    int m_selected = 0;
    QString m_title = QStringLiteral("Home");
};
