#pragma once

#include <QProxyStyle>

// The application's style: the platform style, except that nothing draws a focus ring,
// so a focused field shows no highlight around it.
class NoFocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
