#pragma once

#include <QWidget>

class RemoteImage;

// Shows a RemoteImage fitted into its rectangle, centred, and repaints when the
// downloaded picture arrives.
class RemoteImageView : public QWidget {
    Q_OBJECT
public:
    explicit RemoteImageView(RemoteImage *image, QWidget *parent = nullptr);

    RemoteImage *image() const { return m_image; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RemoteImage *m_image;
};
