#pragma once

#include <QLabel>
#include <QList>
#include <QUrl>
#include <QWidget>

// One piece of a paragraph: plain words, a code span or a link.
struct TextPiece {
    enum class Kind { Plain, Code, Link };

    Kind kind;
    QString text;
    QUrl url; // links only

    static TextPiece plain(const QString &text) { return {Kind::Plain, text, {}}; }
    static TextPiece code(const QString &text) { return {Kind::Code, text, {}}; }
    static TextPiece link(const QString &text, const QUrl &url) { return {Kind::Link, text, url}; }
};

// A term set apart from the text around it: red on a rounded gray box.
class CodeSpan : public QWidget {
    Q_OBJECT
public:
    explicit CodeSpan(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// A link inside a paragraph, in the accent colour; a click asks for its address to be opened.
class InlineLink : public QLabel {
    Q_OBJECT
public:
    InlineLink(const QString &title, const QUrl &url, QWidget *parent = nullptr);

    QUrl url() const { return m_url; }

signals:
    void activated(const QUrl &url);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QUrl m_url;
};

// Pieces of text that wrap together like one paragraph, word by word.
class InlineText : public QWidget {
    Q_OBJECT
public:
    explicit InlineText(const QList<TextPiece> &pieces, QWidget *parent = nullptr);

    QList<InlineLink *> links() const { return findChildren<InlineLink *>(); }

signals:
    void linkActivated(const QUrl &url);
};
