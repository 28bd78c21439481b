#pragma once
// The window's pictures: the application icon, the images of the file list
// and of the buttons, and the banner. Icons come from the desktop's icon theme
// where it has them; everything else is drawn here, so that no picture file
// is needed.

#include <QIcon>

#include <array>

class QPainter;
class QRectF;

// The images of the window, by their index in the image list: the file list
// uses the first three, the buttons the others.
enum TListImage : int {
    liAudio = 0,     // an audio document
    liVideo = 1,     // a film
    liFailed = 2,    // the mark of a file whose conversion failed
    liAdd = 3,       // "Add..."
    liRemove = 4,    // "Remove"
    liConvert = 5,   // the convert button
    liSettings = 6,  // "Settings..."
};

// The image from the desktop's icon theme, or our own drawing of it.
QIcon ListImage(TListImage image);

// Our own drawing of the image, ignoring the icon theme.
QIcon DrawnListImage(TListImage image);

// The seven images, looked up once for a window that shows many of them.
class TImageList {
public:
    TImageList();
    const QIcon& Icon(TListImage image) const { return FIcons.at(std::size_t(image)); }

private:
    std::array<QIcon, 7> FIcons;
};

// Paints the program's icon on a grid of 256 × 256.
void PaintApplicationIcon(QPainter& painter);

// The program's icon as a square of the given edge in pixels.
QImage DrawApplicationIcon(int size);

// The program's icon at the usual sizes, for the window and the taskbar.
QIcon ApplicationIcon();

// Paints the banner (background, icon and the program's name) into the rectangle.
void PaintBanner(QPainter& painter, const QRectF& area, const QFont& baseFont);
