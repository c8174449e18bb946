/*
 * Writes the desktop icon set. It renders portrait of the chosen member and outfit at four square
 * sizes as PNG files, and it paints paintPortrait onto a QSvgGenerator for the scalable version. A
 * failed write prints the path to stderr and makes the result false, but the remaining files are
 * still attempted.
 */
#include "DesktopIcon.h"

#include "Icons.h"

#include <QDir>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace art {
namespace {

// One member and outfit serve every size, so the PNGs and the SVG show the same portrait.
constexpr Member kFace = Member::Kona;
constexpr Outfit kOutfit = Outfit::Suit;
constexpr int kSvgSize = 256;

bool saveSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSize, kSvgSize));
    svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
    svg.setTitle(QStringLiteral("Quorvin"));
    QPainter painter;
    // If the painter cannot begin on the generator, nothing is written and the failure is
    // reported.
    if (!painter.begin(&svg))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paintPortrait(painter, QSizeF(kSvgSize, kSvgSize), kFace, kOutfit);
    // end finishes the painting, and its result is reported as the result of the whole write.
    return painter.end();
}

} // namespace

bool saveDesktopIcons(const QString& directory) {
    const QDir icons(directory);
    // The mkpath result is not checked. A directory that cannot be made shows up as failed saves
    // below.
    QDir().mkpath(icons.path());
    bool ok = true;
    // The PNGs are rendered separately at each size, not scaled down from one image.
    for (const int size : {48, 64, 128, 256}) {
        const QString path = icons.filePath(QStringLiteral("%1.png").arg(size));
        if (!portrait(QSize(size, size), kFace, kOutfit).save(path, "PNG")) {
            std::fprintf(stderr, "qvn_artgen: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    const QString svg = icons.filePath(QStringLiteral("scalable.svg"));
    if (!saveSvg(svg)) {
        std::fprintf(stderr, "qvn_artgen: cannot write %s\n", qPrintable(svg));
        ok = false;
    }
    return ok;
}

} // namespace art
