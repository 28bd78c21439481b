#pragma once
// Where a window goes when it is first shown: at the size it asks for, as far
// as the screen's free area (without panels and docks) takes it with its
// frame, never below its minimum size, centred in that area and with its
// frame inside it whenever it fits.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The window's own area (without the frame) on the screen: `wanted` bounded
// by `available` less `frame`, at least `minimum`; placed so that the frame
// is centred in `available`, and when the window is larger than that, with
// the frame's top left corner at the area's (the title bar stays reachable).
QRect PlaceOnScreen(QSize wanted, QSize minimum, const QMargins& frame, const QRect& available);

// The frame that a window manager is likely to draw around a window whose
// frame is not known yet (before it is first shown): a title bar of two text
// lines and thin borders.
QMargins LikelyFrame(int textHeight);

// Gives a dialog that is about to be shown the size it asks for, as far as
// the free area of its screen takes it with a frame around it (never below
// its minimum size). Qt then centres it on its parent within that area.
void FitOnScreen(QWidget& dialog);
