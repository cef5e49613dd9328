#pragma once

#include <QWidget>

// A panel whose background is a picture of the asset catalogue stretched over it.
class AssetBackdrop : public QWidget {
    Q_OBJECT
public:
    AssetBackdrop(const QString &assetName, qreal opacity, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_assetName;
    qreal m_opacity;
};
