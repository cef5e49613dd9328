#pragma once

#include <QUrl>
#include <QWidget>

// The credits: who made the content the application shows and under which terms, with
// links to the GNU Free Documentation License.
class CopyrightView : public QWidget {
    Q_OBJECT
public:
    explicit CopyrightView(const QUrl &licenceUrl, QWidget *parent = nullptr);
};
