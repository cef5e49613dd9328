#pragma once

#include <QLineEdit>

class QPainter;

// The game look of a text field: plain text on a dark veil inside inner shadows,
// and no focus ring.
struct GW2TextFieldStyle {
    static void apply(QLineEdit &field);
    static void paintBackground(QPainter &painter, const QRect &rect);
    static void paintShadow(QPainter &painter, const QRect &rect);
};

// A single-line text field in GW2TextFieldStyle.
class GW2TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit GW2TextField(const QString &placeholder = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
