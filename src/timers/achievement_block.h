#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// What one card shows; the block takes ownership of the widgets.
struct AchievementBlockContent {
    QWidget *image = nullptr;
    QWidget *firstLine = nullptr;
    QWidget *secondLine = nullptr;
    QWidget *footer = nullptr; // none: the bottom of the text column stays empty
    QColor color;              // the tint
    std::optional<int> height; // the picture is a square of height - 30; natural size without
    int completition = 1;      // 1: highlighted; anything else: dimmed
};

// The card of the timers list and the bestiary: a square picture on the left, two lines
// and an optional footer on the right, in a shaded panel. Highlighted, it is tinted with
// its colour from the top-leading corner and the picture glows; dimmed, it carries no tint
// and its lines are faded.
class AchievementBlock : public QWidget {
    Q_OBJECT
public:
    explicit AchievementBlock(const AchievementBlockContent &content, QWidget *parent = nullptr);

    static constexpr int pictureMargin = 15;
    static constexpr qreal dimmedLineOpacity = 0.6;

    bool isHighlighted() const { return m_content.completition == 1; }
    QColor color() const { return m_content.color; }
    QWidget *image() const { return m_content.image; }
    QWidget *firstLine() const { return m_content.firstLine; }
    QWidget *secondLine() const { return m_content.secondLine; }
    QWidget *footer() const { return m_content.footer; }
    // The opacity the two lines are drawn at.
    qreal lineOpacity() const { return isHighlighted() ? 1.0 : dimmedLineOpacity; }

private:
    AchievementBlockContent m_content;
};
