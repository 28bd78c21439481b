/*
 * Turns vector drawings into icons, images and the banner at the size asked for. The list and
 * button drawings work on a grid of 32 units; DrawOnGrid scales them to pixels and IconFromDrawing
 * gathers several sizes into one icon. ListImage asks the icon theme first and falls back on these
 * drawings. The application icon has a grid of 256 units instead, and both DrawApplicationIcon and
 * PaintBanner scale the painter before calling PaintApplicationIcon. Pixmaps and theme look-ups
 * need a running QGuiApplication.
 */
#include "ui/ArtWork.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

const QColor kBannerColour(27, 87, 121);
const QColor kLightBlue(58, 143, 196);
const QColor kRed(211, 47, 47);
const QColor kGreen(46, 158, 68);

using TDrawing = std::function<void(QPainter&)>;

// Runs a drawing made on a 32 × 32 grid at the given edge in pixels.
QPixmap DrawOnGrid(int size, int grid, const TDrawing& draw)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 48 on a grid of 32 the factor is 1.5, so the point (16, 16) lands on pixel position
    // (24, 24). The cast keeps the division from being cut to a whole number.
    painter.scale(double(size) / grid, double(size) / grid);
    draw(painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon IconFromDrawing(const TDrawing& draw)
{
    QIcon icon;
    // Each size is drawn afresh from the shapes, which keeps edges sharper than scaling one
    // bitmap.
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(DrawOnGrid(size, 32, draw));
    return icon;
}

// Round caps reach half the width beyond each end: a line from 6 to 26 of width 5 covers 3.5 to
// 28.5.
QPen RoundPen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Two quavers joined by a beam, in a box of 32 × 32 units placed by the caller.
QPainterPath BeamedNotes()
{
    QPainterPath path;
    // Heads, stems and beam overlap. The default odd-even rule would leave holes there; the
    // winding rule fills them as long as the shapes run in the same direction.
    path.setFillRule(Qt::WindingFill);
    const auto head = [&](QPointF centre) {
        QPainterPath ellipse;
        // Centred on the origin so that the rotation tilts the head about its own middle; the
        // transform turns it first and then moves it to its place.
        ellipse.addEllipse(QPointF(0, 0), 4.6, 3.4);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(-22);
        path.addPath(turn.map(ellipse));
    };
    head(QPointF(9.6, 24.0));
    head(QPointF(22.6, 21.0));
    path.addRect(QRectF(12.6, 7.5, 2.2, 16.0));
    path.addRect(QRectF(25.6, 4.5, 2.2, 16.0));
    QPolygonF beam;
    // Spans the outer edges of both stems, 12.6 to 25.6 + 2.2 = 27.8. The points run clockwise
    // like those of addRect; reversed, the overlaps would cancel out and become holes.
    beam << QPointF(12.6, 7.5) << QPointF(27.8, 4.0) << QPointF(27.8, 8.6) << QPointF(12.6, 12.1);
    path.addPolygon(beam);
    path.closeSubpath();
    return path;
}

void DrawAudioDocument(QPainter& p)
{
    QPolygonF page;
    // With a pen one unit wide, the half coordinates make the straight edges cover whole pixels at
    // size 32: 6.5 covers 6 to 7.
    page << QPointF(6.5, 2.5) << QPointF(19.5, 2.5) << QPointF(25.5, 8.5) << QPointF(25.5, 29.5) << QPointF(6.5, 29.5);
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(page);
    QPolygonF fold;
    fold << QPointF(19.5, 2.5) << QPointF(19.5, 8.5) << QPointF(25.5, 8.5);
    p.setBrush(QColor(208, 208, 208));
    p.drawPolygon(fold);
    // A single quaver on the page.
    p.setPen(Qt::NoPen);
    p.setBrush(kBannerColour);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 3.4, 2.5);
    QTransform turn;
    turn.translate(14.2, 23.5);
    turn.rotate(-22);
    p.drawPath(turn.map(head));
    p.drawRect(QRectF(16.3, 11.0, 1.6, 12.0));
    QPainterPath flag;
    // Starts at the top right corner of the stem, 16.3 + 1.6 = 17.9, and returns to that edge
    // lower down, so no gap shows between them.
    flag.moveTo(17.9, 11.0);
    flag.cubicTo(19.0, 14.0, 22.5, 14.5, 20.8, 19.0);
    flag.cubicTo(21.2, 16.0, 19.5, 15.5, 17.9, 15.0);
    flag.closeSubpath();
    p.drawPath(flag);
}

void DrawFilm(QPainter& p)
{
    // A light rim keeps the dark film visible on dark backgrounds.
    p.setPen(QPen(QColor(150, 150, 150), 1.0));
    p.setBrush(QColor(56, 56, 56));
    p.drawRoundedRect(QRectF(2.5, 5.5, 27, 21), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    for (const double x : {5.0, 10.0, 15.0, 20.0, 25.0}) {
        p.drawRect(QRectF(x, 7.3, 2.4, 2.2));
        p.drawRect(QRectF(x, 22.5, 2.4, 2.2));
    }
    QLinearGradient frame(0, 11, 0, 21);
    frame.setColorAt(0, kLightBlue);
    frame.setColorAt(1, kBannerColour);
    p.setBrush(frame);
    p.drawRect(QRectF(5, 11.2, 22, 9.6));
}

void DrawCross(QPainter& p)
{
    p.setPen(RoundPen(kRed, 5.0));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

void DrawPlus(QPainter& p)
{
    p.setPen(RoundPen(kGreen, 5.0));
    p.drawLine(QPointF(16, 6), QPointF(16, 26));
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
}

void DrawMinus(QPainter& p)
{
    p.setPen(RoundPen(kRed, 5.0));
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
}

void DrawConvert(QPainter& p)
{
    QLinearGradient disc(0, 3, 0, 29);
    disc.setColorAt(0, kLightBlue);
    disc.setColorAt(1, kBannerColour);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    p.setPen(RoundPen(Qt::white, 3.2));
    p.drawLine(QPointF(9, 16), QPointF(22, 16));
    p.drawLine(QPointF(17, 10.5), QPointF(22.5, 16));
    p.drawLine(QPointF(17, 21.5), QPointF(22.5, 16));
}

void DrawGear(QPainter& p)
{
    QPainterPath gear;
    gear.setFillRule(Qt::WindingFill);
    gear.addEllipse(QPointF(16, 16), 10.0, 10.0);
    // Each tooth is made pointing up at the origin, turned in steps of 45 degrees and then moved
    // to the centre. It reaches from radius 14 down to 8, inside the body of radius 10, so the two
    // join.
    for (int tooth = 0; tooth < 8; ++tooth) {
        QPainterPath rect;
        rect.addRoundedRect(QRectF(-2.8, -14.0, 5.6, 6.0), 1.0, 1.0);
        QTransform turn;
        turn.translate(16, 16);
        turn.rotate(tooth * 45.0);
        gear.addPath(turn.map(rect));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4.2, 4.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 125, 139));
    // Merges the overlapping outlines before cutting the hole, which stays transparent and shows
    // the background.
    p.drawPath(gear.simplified().subtracted(hole));
}

TDrawing DrawingOf(TListImage image)
{
    switch (image) {
    case liAudio: return DrawAudioDocument;
    case liVideo: return DrawFilm;
    case liFailed: return DrawCross;
    case liAdd: return DrawPlus;
    case liRemove: return DrawMinus;
    case liConvert: return DrawConvert;
    case liSettings: return DrawGear;
    }
    // Reached only by a value outside the enumeration. ThemeNamesOf returns no names for such a
    // value, so ListImage also ends up with the cross.
    return DrawCross;
}

// Icon names of the freedesktop naming scheme, best first.
QStringList ThemeNamesOf(TListImage image)
{
    switch (image) {
    case liAudio: return {QStringLiteral("audio-x-generic")};
    case liVideo: return {QStringLiteral("video-x-generic")};
    case liFailed: return {QStringLiteral("dialog-error")};
    case liAdd: return {QStringLiteral("list-add")};
    case liRemove: return {QStringLiteral("list-remove")};
    case liConvert: return {QStringLiteral("go-next")};
    case liSettings: return {QStringLiteral("preferences-system"), QStringLiteral("configure")};
    }
    return {};
}


}  // namespace

// The caller sets scale and antialiasing. Only the notes are wrapped in save and restore, so pen
// and brush come back changed; a caller that goes on painting must save the painter first, as
// PaintBanner does.
void PaintApplicationIcon(QPainter& p)
{
    // Drawn on a 256 × 256 grid.
    QLinearGradient tile(0, 16, 0, 240);
    tile.setColorAt(0, kLightBlue);
    tile.setColorAt(1, kBannerColour);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 48, 48);
    // A soft highlight over the upper half.
    QLinearGradient sheen(0, 16, 0, 240);
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    // Fully transparent from the middle, y = 128, downwards, since a gradient keeps its last
    // colour beyond the last stop.
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 48, 48);
    p.save();
    p.translate(40, 44);
    // The 32 units of the notes become 179.2, ending at 219.2 across and 223.2 down, inside the
    // tile's edge at 240.
    p.scale(5.6, 5.6);
    p.setBrush(Qt::white);
    p.drawPath(BeamedNotes());
    p.restore();
}

QIcon DrawnListImage(TListImage image)
{
    return IconFromDrawing(DrawingOf(image));
}

QIcon ListImage(TListImage image)
{
    for (const QString& name : ThemeNamesOf(image))
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    return DrawnListImage(image);
}

TImageList::TImageList()
{
    // The position in FIcons is the value of the enumerator, so a new image needs a larger array
    // in the header too.
    for (std::size_t i = 0; i < FIcons.size(); ++i)
        FIcons[i] = ListImage(static_cast<TListImage>(i));
}

QImage DrawApplicationIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    PaintApplicationIcon(painter);
    painter.end();
    return image;
}

QIcon ApplicationIcon()
{
    QIcon drawn;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        drawn.addPixmap(QPixmap::fromImage(DrawApplicationIcon(size)));
    // The drawn icon is the fallback for a theme that has none of this name.
    return QIcon::fromTheme(QStringLiteral("corvantis"), drawn);
}

void PaintBanner(QPainter& painter, const QRectF& area, const QFont& baseFont)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(area.topLeft(), area.bottomLeft());
    background.setColorAt(0, QColor(38, 110, 150));
    background.setColorAt(1, kBannerColour);
    painter.fillRect(area, background);

    const double height = area.height();
    // The layout follows the height: at 100 the icon is 74 wide, the margin 13, and the icon
    // starts 20.8 from the left.
    const double iconEdge = height * 0.74;
    const double margin = (height - iconEdge) / 2;
    const QRectF iconArea(area.left() + margin * 1.6, area.top() + margin, iconEdge, iconEdge);
    painter.save();
    painter.translate(iconArea.topLeft());
    painter.scale(iconEdge / 256.0, iconEdge / 256.0);
    PaintApplicationIcon(painter);
    painter.restore();

    QFont title = baseFont;
    title.setBold(true);
    // The lower bound keeps the size positive, as setPixelSize requires, when the banner is very
    // flat.
    title.setPixelSize(qMax(8, qRound(height * 0.36)));
    QFont subtitle = baseFont;
    subtitle.setPixelSize(qMax(7, qRound(height * 0.22)));
    const QFontMetricsF titleMetrics(title);
    const QFontMetricsF subtitleMetrics(subtitle);
    const double textHeight = titleMetrics.height() + subtitleMetrics.height();
    const double left = iconArea.right() + margin * 1.4;
    double top = area.top() + (height - textHeight) / 2;

    painter.setPen(Qt::white);
    painter.setFont(title);
    // drawText places the baseline at the point given, so the ascent is added to the top of the
    // line.
    painter.drawText(QPointF(left, top + titleMetrics.ascent()), QStringLiteral("Corvantis"));
    top += titleMetrics.height();
    painter.setPen(QColor(255, 255, 255, 205));
    painter.setFont(subtitle);
    painter.drawText(QPointF(left, top + subtitleMetrics.ascent()),
                     QCoreApplication::translate("ArtWork", "Audio and video to MP3"));
    painter.restore();
}
