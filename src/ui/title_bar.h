#pragma once

#include <QWidget>

// The heading band: its content on a dark band that fades out to the trailing side,
// with inner shadows along the top, bottom and leading edges that fade the same way.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget *content, QWidget *parent = nullptr);
    // A band holding one text in the heading font.
    explicit TitleBar(const QString &title, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_content;
};
