// Build-time tool: writes the program's icon into a freedesktop icon-theme
// tree, from the same drawing that the window uses: first as a scalable SVG
// file, OUTDIR/hicolor/scalable/apps/corvantis.svg, then the PNG files of the
// usual sizes, OUTDIR/hicolor/NxN/apps/corvantis.png, rendered from that SVG.

#include "ui/ArtWork.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int KEdge = 256;  // the drawing's own square

bool Fail(const QString& file)
{
    std::fprintf(stderr, "corvantis-make-icons: cannot write %s\n", file.toLocal8Bit().constData());
    return false;
}

// The drawing as SVG: no time, no tool name, so that a rebuild gives the same bytes.
QByteArray IconSvg()
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(KEdge, KEdge));
    generator.setViewBox(QRect(0, 0, KEdge, KEdge));
    generator.setTitle(QStringLiteral("Corvantis"));
    QPainter painter(&generator);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintApplicationIcon(painter);
    painter.end();
    return svg.data();
}

bool WriteFile(const QString& folder, const QString& file, const QByteArray& bytes)
{
    QFile out(folder + u'/' + file);
    return QDir().mkpath(folder) && out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: corvantis-make-icons OUTDIR\n", stderr);
        return 2;
    }
    // Text in the drawing needs fonts: an application, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QByteArray svg = IconSvg();
    const QString scalable = root + QStringLiteral("/hicolor/scalable/apps");
    if (!WriteFile(scalable, QStringLiteral("corvantis.svg"), svg))
        return Fail(scalable + QStringLiteral("/corvantis.svg")), 1;
    QSvgRenderer renderer(svg);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/corvantis.png"), "PNG"))
            return Fail(folder + QStringLiteral("/corvantis.png")), 1;
    }
    return 0;
}
