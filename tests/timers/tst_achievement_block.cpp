#include "timers/achievement_block.h"
#include "timers/hairline_separator.h"
#include "ui/themed_label.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>

namespace {

const QColor tint(200, 40, 40);

// A picture of its own natural size, 64 × 40.
class Picture : public QWidget {
public:
    QSize sizeHint() const override { return {64, 40}; }
};

AchievementBlockContent content(int completition, std::optional<int> height, bool footer)
{
    return AchievementBlockContent{
        .image = new Picture,
        .firstLine = themedLabel(QStringLiteral("Rock Dog")),
        .secondLine = themedLabel(QStringLiteral("Defeat 100 rock dogs")),
        .footer = footer ? themedLabel(QStringLiteral("footer")) : nullptr,
        .color = tint,
        .height = height,
        .completition = completition,
    };
}

// What the block draws, on nothing.
QImage drawn(QWidget &widget)
{
    QImage picture(widget.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    widget.render(&picture, {}, {}, QWidget::DrawChildren);
    return picture;
}

qreal opacityOf(const QWidget *line)
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(line->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

} // namespace

class AchievementBlockTest : public QObject {
    Q_OBJECT

private slots:
    void completitionChoosesTheLook_data()
    {
        QTest::addColumn<int>("completition");
        QTest::addColumn<bool>("highlighted");

        QTest::newRow("1: highlighted") << 1 << true;
        QTest::newRow("0: dimmed") << 0 << false;
        QTest::newRow("2: dimmed like 0") << 2 << false;
        QTest::newRow("-1: dimmed like 0") << -1 << false;
    }

    void completitionChoosesTheLook()
    {
        QFETCH(int, completition);
        QFETCH(bool, highlighted);
        AchievementBlock block(content(completition, 90, true));
        block.resize(400, 90);
        block.show();
        QVERIFY(QTest::qWaitForWindowExposed(&block));

        QCOMPARE(block.isHighlighted(), highlighted);
        QCOMPARE(opacityOf(block.firstLine()), highlighted ? 1.0 : 0.6);
        QCOMPARE(opacityOf(block.secondLine()), highlighted ? 1.0 : 0.6);
        const QImage picture = drawn(block);
        // Near the top-leading corner the tint shows; far right, past the diagonal's middle, it is gone.
        const QColor corner = picture.pixelColor(6, 6);
        const QColor farRight = picture.pixelColor(390, 80);
        QCOMPARE(corner.red() > corner.green() + 60, highlighted);
        QVERIFY(qAbs(farRight.red() - farRight.green()) < 8);
        // Below the picture the white glow lifts the shade; dimmed, it is the bare veil.
        const QPoint belowPicture = block.image()->mapTo(&block, block.image()->rect().center() + QPoint(0, 36));
        const QColor glow = picture.pixelColor(belowPicture);
        QCOMPARE(glow.alpha() > 120, highlighted);
    }

    void theHeightSetsThePictureSquare_data()
    {
        QTest::addColumn<std::optional<int>>("height");
        QTest::addColumn<QSize>("pictureSize");

        QTest::newRow("timers card, 90") << std::optional(90) << QSize(60, 60);
        QTest::newRow("bestiary card, 110") << std::optional(110) << QSize(80, 80);
        QTest::newRow("no height: natural size") << std::optional<int>{} << QSize(64, 40);
    }

    void theHeightSetsThePictureSquare()
    {
        QFETCH(std::optional<int>, height);
        QFETCH(QSize, pictureSize);
        AchievementBlock block(content(1, height, false));
        block.resize(400, block.sizeHint().height());
        block.show();
        QVERIFY(QTest::qWaitForWindowExposed(&block));
        QCOMPARE(block.image()->size(), pictureSize);
        QCOMPARE(block.image()->geometry().left(), AchievementBlock::pictureMargin);
        if (height)
            QCOMPARE(block.height(), *height);
    }

    // The footer lies on the bottom of the text column under a dark hairline; without one the
    // column's bottom is empty space and no line is drawn.
    void theFooterSitsUnderAHairline_data()
    {
        QTest::addColumn<bool>("footer");
        QTest::newRow("with a footer") << true;
        QTest::newRow("without") << false;
    }

    void theFooterSitsUnderAHairline()
    {
        QFETCH(bool, footer);
        AchievementBlock block(content(0, 90, footer));
        block.resize(400, 90);
        block.show();
        QVERIFY(QTest::qWaitForWindowExposed(&block));
        QCOMPARE(block.footer() != nullptr, footer);
        const QImage picture = drawn(block);
        const int x = 300;
        int darkRows = 0;
        for (int y = 4; y < 86; ++y)
            darkRows += picture.pixelColor(x, y).alpha() > 150 ? 1 : 0;
        QCOMPARE(darkRows, footer ? 1 : 0);
        if (footer) {
            const QRect band = block.footer()->parentWidget()->geometry();
            const int hairline = block.footer()->parentWidget()->mapTo(&block, QPoint(0, 0)).y();
            QVERIFY(picture.pixelColor(x, hairline).alpha() > 150);
            QCOMPARE(band.bottom(), block.footer()->parentWidget()->parentWidget()->height() - 1);
        }
    }

    void separatorsStretchAlongTheirContainer_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::newRow("horizontal") << Qt::Horizontal;
        QTest::newRow("vertical") << Qt::Vertical;
    }

    void separatorsStretchAlongTheirContainer()
    {
        QFETCH(Qt::Orientation, orientation);
        std::unique_ptr<HairlineSeparator> line(orientation == Qt::Horizontal ? horizontalSeparator()
                                                                              : verticalSeparator());
        line->resize(orientation == Qt::Horizontal ? QSize(50, 1) : QSize(1, 50));
        QCOMPARE(line->orientation(), orientation);
        const QImage picture = drawn(*line);
        const QColor middle = picture.pixelColor(orientation == Qt::Horizontal ? QPoint(25, 0) : QPoint(0, 25));
        QCOMPARE(middle.alpha(), 204); // black at 0.8 in the middle of the thickness
        QCOMPARE(orientation == Qt::Horizontal ? line->height() : line->width(), 1);
    }
};

QTEST_MAIN(AchievementBlockTest)
#include "tst_achievement_block.moc"
