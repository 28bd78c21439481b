// Build-time tool: writes the program's icon as PNG files into a freedesktop
// icon-theme tree, OUTDIR/hicolor/NxN/apps/corvantis.png, from the same
// drawing that the window uses.

#include "ui/ArtWork.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: corvantis-make-icons OUTDIR\n", stderr);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + QStringLiteral("/corvantis.png");
        if (!QDir().mkpath(folder) || !DrawApplicationIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "corvantis-make-icons: cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
