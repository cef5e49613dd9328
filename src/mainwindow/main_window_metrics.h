#pragma once

// The sizes that shape the main window.
namespace MainWindowMetrics {
inline constexpr int minimumWindowWidth = 600;
inline constexpr int minimumWindowHeight = 400;
inline constexpr int titleBarHeight = 39;
inline constexpr int titleBarMaximumWidth = 674;
inline constexpr int titleLeading = 70;
inline constexpr int titleTrailing = 10;
inline constexpr int closeWidth = 85;
inline constexpr int closeIcon = 18;
inline constexpr int frameLeading = 20;
inline constexpr int tabIcon = 36;
inline constexpr int tabIconVerticalPadding = 2;
inline constexpr int tabSpacing = 9; // with the tab's height, the tabs are 49 points apart
inline constexpr int tabColumnWidth = 64;
inline constexpr int tabColumnPadding = 30;
inline constexpr int selectedLineWidth = 80;
inline constexpr int selectedLineHeight = 2;
inline constexpr double selectedLineOpacity = 0.7;
inline constexpr int dividerWidth = 2;
inline constexpr int pageMargin = 10;
inline constexpr int pageExtraTrailing = 5;
inline constexpr int pageExtraBottom = 20;
inline constexpr int logoSide = 58;
inline constexpr int logoLeadingShift = 11;
} // namespace MainWindowMetrics
