/*
 * Builds proof sheets from finished pictures, and every sheet is laid out by grid, which puts
 * labelled images in rows of a fixed column count on a blue-grey sheet. contactSheet takes the
 * pictures in sorted key order. composites rebuilds each scene in the stages table by drawing its
 * layers over a copy of its background, at the layer's twip position divided by 15. faceSheet
 * draws each heroine twice, once as a colour portrait and once as a greyscale crop. Pictures are
 * looked up by the keys the table names, and QHash::value gives an empty image for a key the hash
 * lacks.
 */
#include "Preview.h"

#include "Cast.h"
#include "Icons.h"
#include "Paint.h"

#include <algorithm>
#include <vector>

namespace art {

namespace {

// One picture to lay over a background: its key in the picture hash and its top-left corner in
// twips, which composites turns into pixels by dividing by 15, so 3000 twips is 200 pixels.
struct Layer {
    const char* key;
    int leftTwips, topTwips;
};

// A scene to rebuild: the key of its background picture and the layers drawn over it one after
// another, so a later layer covers an earlier one.
struct Stage {
    const char* background;
    std::vector<Layer> layers; // drawn in order: body, expression or second figure, mouth
};

// The scenes as the chapters set them up, with every talking overlay shown open.
const std::vector<Stage>& stages() {
    // Built once, on the first call, and shared by every later call. Two rows may name the same
    // overlay key at different positions, as the end_shio row does with end_sumire2, so one
    // overlay picture serves two figures.
    static const std::vector<Stage> stages = {
        {"jimusitu", {{"kona_1", 3000, 0}, {"kona1_m", 3000, 1830}}},
        {"jimusitu", {{"kona_1", 3000, 0}, {"kona_1b", 3000, 0}, {"kona1_m", 3000, 1830}}},
        {"jimusitu", {{"kona_2", 1200, 0}, {"kona_2b", 1200, 2820}}},
        {"okujo1", {{"vball", 3000, 3600}}},
        {"okujo2", {{"shihovb", 960, 0}, {"sh_m", 3380, 1320}}},
        {"okujo2", {{"shihorin", 960, 0}, {"shiho_m", 2880, 2520}}},
        {"okujo2", {{"sumire", 2520, 0}, {"sumire_m", 2520, 2423}}},
        {"okujo2", {{"mako", 1320, 240}, {"mako_m", 3400, 1680}}},
        {"p42situ1", {{"cocopowa", 3000, 600}, {"p42_m1", 1760, 810}, {"p42_m2", 6240, 990}}},
        {"jihanki", {}},
        {"kyouiku1", {{"kyouiku3", 4750, 1550}}},
        {"kyouiku2", {}},
        {"nomiyabase", {{"nomiyakona1", 5280, 0}, {"nomiyakona2", 5280, 1750}}},
        {"nomiyabase",
         {{"nomiyacoco", 0, 0}, {"nomiyanaho", 3600, 240}, {"nomiyacoc2", 1450, 2350}}},
        {"nomiyabase",
         {{"nomiyacoco", 0, 0}, {"nomiyanaho", 3600, 240}, {"nomiyanah2", 5250, 2230}}},
        {"nomiyabase",
         {{"nomiyahojo", 3960, 960}, {"nomiyashio", 120, 960}, {"nomiyashi2", 120, 2870}}},
        {"nomiyabase", {{"nomiyahojo", 3960, 960}, {"nomiyahoj2", 3960, 2730}}},
        {"nomiyabase",
         {{"sasikona", 1560, 0}, {"sasikona3", 1560, 3150}, {"sasikona2", 3200, 2350}}},
        {"yakei", {{"nightkona", 1080, 0}, {"nightkona2", 3720, 3600}}},
        {"pdntroom", {{"presi1", 720, 840}, {"presi2", 2790, 3360}}},
        {"pdntroom", {{"konadoon", 480, 0}, {"konadoon3", 480, 0}, {"konadoon2", 3080, 2550}}},
        {"pdntroom", {{"end_shiho", 1080, 0}, {"end_shiho2", 3240, 2200}}},
        {"pdntroom", {{"end_sumire", 1080, 0}, {"end_sumire2", 3200, 2300}}},
        {"pdntroom", {{"end_mako", 600, 0}, {"end_mako2", 3220, 2280}}},
        {"pdntroom", {{"end_coco", 1680, 0}, {"end_coco2", 3120, 2500}}},
        {"pdntroom", {{"end_naho", 840, 0}, {"end_naho2", 3220, 2370}}},
        {"pdntroom", {{"end_shio", 1560, 0}, {"end_sumire2", 3210, 2420}}},
        {"pdntroom", {{"end_hojo", 1200, 0}, {"end_hojo2", 3300, 2820}}},
        {"pdntroom", {{"end_kona", 480, 0}, {"sasikona2", 3020, 2420}}},
        {"jimusitu", {{"theend", 1260, 1500}}},
    };
    return stages;
}

QImage grid(const std::vector<std::pair<QString, QImage>>& cells, QSize cell, int columns) {
    // Rows round up: 16 cells in 8 columns give 2 rows, and 17 would give 3.
    const int rows = int((cells.size() + columns - 1) / columns);
    const int labelHeight = 16;
    // Each cell gets 8 extra pixels each way plus a 16-pixel label strip under its picture; with
    // 200-pixel cells and 8 columns the sheet is 1664 pixels wide.
    QImage sheet(columns * (cell.width() + 8), rows * (cell.height() + labelHeight + 8),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(120, 130, 160));
    QPainter p(&sheet);
    prepare(p);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The 4-pixel offset splits the cell's 8-pixel margin, leaving a 4-pixel gap on every
        // side.
        const QPoint corner(int(i % columns) * (cell.width() + 8) + 4,
                            int(i / columns) * (cell.height() + labelHeight + 8) + 4);
        const QImage& image = cells[i].second;
        // A picture that already fits keeps its own size; a larger one is scaled to the cell
        // keeping its aspect ratio, so 640x480 in a 160x120 cell becomes 160x120 and 300x100
        // becomes 160x53.
        const QSize fitted = image.size().boundedTo(cell).isValid() &&
                                     image.width() <= cell.width() &&
                                     image.height() <= cell.height()
                                 ? image.size()
                                 : image.size().scaled(cell, Qt::KeepAspectRatio);
        // A checkerboard behind each picture shows where it is transparent.
        for (int y = 0; y < fitted.height(); y += 8)
            for (int x = 0; x < fitted.width(); x += 8)
                p.fillRect(
                    QRect(corner + QPoint(x, y), QSize(8, 8)).intersected(QRect(corner, fitted)),
                    ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(240, 240, 240));
        p.drawImage(QRect(corner, fitted), image);
        // The label sits at the cell's full height, not under the fitted picture, so labels line
        // up across a row.
        caption(p, QRectF(corner.x(), corner.y() + cell.height(), cell.width(), labelHeight),
                cells[i].first, 11, Qt::white, false);
    }
    return sheet;
}

// A face without the colours of her hair and eyes: the shapes alone must tell who she is.
QImage faceCrop(Member member) {
    // A 200-pixel square on light grey, with the figure placed by passing mouth (100, 128) and
    // size 130 to atWork.
    QImage face(200, 200, QImage::Format_ARGB32_Premultiplied);
    face.fill(QColor(235, 235, 235));
    QPainter p(&face);
    prepare(p);
    Pose pose = atWork(member, QPointF(100, 128), 130);
    drawFigure(p, lookOf(member), pose);
    // The painter must end before the image is converted.
    p.end();
    // The detour through an 8-bit grey format drops all colour, and converting back gives the
    // sheet a 32-bit image like the other cells.
    return face.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage faceSheet() {
    std::vector<std::pair<QString, QImage>> cells;
    static const char* const names[] = {"Shiho", "Sumire", "Mako", "Coco",
                                        "Naho",  "Shio",   "Hojo", "Kona"};
    // Casts 1 to 8 to Member, so names must list the heroines in the order of those enum values;
    // these eight cells fill the top row in colour.
    for (int heroine = 1; heroine <= 8; ++heroine) {
        const auto member = static_cast<Member>(heroine);
        cells.emplace_back(QString::fromLatin1(names[heroine - 1]),
                           portrait(QSize(200, 200), member, lookOf(member).work));
    }
    // The second loop fills the row below with the same heroines as shapes, so each greyscale crop
    // sits under its colour portrait.
    for (int heroine = 1; heroine <= 8; ++heroine)
        cells.emplace_back(QString::fromLatin1(names[heroine - 1]) + QStringLiteral(", shapes"),
                           faceCrop(static_cast<Member>(heroine)));
    return grid(cells, QSize(200, 200), 8);
}

QImage contactSheet(const QHash<QString, QImage>& pictures) {
    QStringList keys = pictures.keys();
    // QHash keeps no stable order, so sorting the keys makes the sheet come out the same from run
    // to run.
    keys.sort();
    std::vector<std::pair<QString, QImage>> cells;
    for (const QString& key : keys)
        cells.emplace_back(key, pictures[key]);
    return grid(cells, QSize(160, 120), 12);
}

QImage composites(const QHash<QString, QImage>& pictures) {
    std::vector<std::pair<QString, QImage>> cells;
    for (const Stage& stage : stages()) {
        // copy() gives each scene its own image, so painting the layers leaves the background in
        // pictures untouched.
        QImage scene = pictures.value(QString::fromLatin1(stage.background)).copy();
        QPainter p(&scene);
        QString label = QString::fromLatin1(stage.background);
        for (const Layer& layer : stage.layers) {
            // Twips become pixels at 15 per pixel, the same rate StoryPictures uses when it places
            // the pictures.
            p.drawImage(QPointF(layer.leftTwips / 15.0, layer.topTwips / 15.0),
                        pictures.value(QString::fromLatin1(layer.key)));
            // The label lists the background and then every layer key in drawing order.
            label += QLatin1Char(' ') + QString::fromLatin1(layer.key);
        }
        p.end();
        cells.emplace_back(label, scene);
    }
    return grid(cells, QSize(480, 360), 4);
}

} // namespace art
