#pragma once

#include <algorithm>

// What the scroller measures after a layout pass, in points. `offset` is how far the
// content has scrolled up; it is negative while the content is pulled past its start.
struct ScrollMeasurement {
    double offset = 0;
    double contentHeight = 0;
    double viewportHeight = 0;
    double thumbAreaHeight = 0;
};

// Where the position bar puts its thumb; the bar shows only while `visible`.
struct ScrollBarGeometry {
    double maxOffset = 0;
    double thumbHeight = 0;
    double thumbTop = 0;
    bool visible = false;
};

inline ScrollBarGeometry scrollBarGeometry(const ScrollMeasurement &measured)
{
    ScrollBarGeometry bar;
    bar.maxOffset = measured.contentHeight - measured.viewportHeight;
    bar.visible = bar.maxOffset > 0;
    if (!bar.visible)
        return bar;
    const double space = measured.thumbAreaHeight;
    bar.thumbHeight = std::max(0.0, space * space / measured.contentHeight);
    const double travel = std::max(0.0, space - bar.thumbHeight);
    bar.thumbTop = std::clamp(measured.offset, 0.0, bar.maxOffset) / bar.maxOffset * travel;
    return bar;
}
