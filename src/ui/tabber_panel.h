#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

// The shaded panel that shows a tabber's chosen content, or nothing.
class TabberPanel : public QWidget {
    Q_OBJECT
public:
    enum class Look {
        Vertical,   // inner shadows on the top and leading edges, a dark fading background
        Horizontal, // an inner shadow on the leading edge, the same background
        Title,      // bare, flush with the leading edge
    };

    explicit TabberPanel(Look look, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    // Replaces the content (null for the empty space); the old content is deleted.
    void setContent(QWidget *content);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_content;
};
