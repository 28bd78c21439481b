/*
 * Works out window sizes and positions with the frame counted in. Both sizing functions bound the
 * wish by the free room first and apply the minimum last, so the minimum wins on a small screen.
 */
#include "ui/WindowPlacement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect PlaceOnScreen(QSize wanted, QSize minimum, const QMargins& frame, const QRect& available)
{
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    const QSize framed = size.grownBy(frame);
    const auto start = [](int areaStart, int areaLength, int length) {
        return areaStart + std::max(0, (areaLength - length) / 2);
    };
    const QPoint frameTopLeft(start(available.left(), available.width(), framed.width()),
                              start(available.top(), available.height(), framed.height()));
    // Wanted 800x600, margins 4, 40, 4, 4 and an area of 1000x700 at 0,0: framed 808x644, frame at
    // 96,28, window at 100,68.
    return {frameTopLeft + QPoint(frame.left(), frame.top()), size};
}

QMargins LikelyFrame(int textHeight)
{
    const int border = 4;
    return {border, 2 * textHeight, border, border};
}

void FitOnScreen(QWidget& dialog)
{
    const QScreen* const display = dialog.screen();
    if (!display)
        return;
    // Style, font and layout must be settled before sizeHint() and minimumSize() are read below.
    dialog.ensurePolished();
    if (QLayout* const layout = dialog.layout())
        layout->activate();
    const QSize room = display->availableGeometry().size().shrunkBy(LikelyFrame(dialog.fontMetrics().height()));
    dialog.resize(dialog.sizeHint().boundedTo(room).expandedTo(dialog.minimumSize()));
}
