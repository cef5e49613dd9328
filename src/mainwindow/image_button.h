#pragma once

#include <QAbstractButton>
#include <QSize>

// A plain button that is a picture: one asset normally, another under the pointer,
// optionally over a background asset.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(const QString &image, const QString &hoveredImage, const QSize &imageSize, QWidget *parent = nullptr);

    void setBackground(const QString &image, const QSize &size);
    void setImageOpacity(qreal normal, qreal hovered);
    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override;

signals:
    void hoveredChanged(bool hovered);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);

    QString m_image;
    QString m_hoveredImage;
    QSize m_imageSize;
    QString m_background;
    QSize m_backgroundSize;
    qreal m_opacity = 1.0;
    qreal m_hoveredOpacity = 1.0;
    bool m_hovered = false;
};
