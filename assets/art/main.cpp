// Draws every picture of the game: the picture files of the game data directory (key +
// ".p42", PNG content), the pictures built into the windows (named by the manifests of
// assets/builtin) and the desktop icons. The output depends on nothing but the sources, so a
// build always produces the same files.
//
// Usage: qvn_artgen <game data directory> <built-in directory> <icon directory> <manifest>...
// Beside the icon directory it also leaves three proof sheets: contact-sheet.png,
// composites.png and faces.png.

#include "DesktopIcon.h"
#include "Paint.h"
#include "Preview.h"
#include "StoryPictures.h"
#include "WindowPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "qvn_artgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool makeBuiltIns(const QDir& directory, const QStringList& manifests,
                  QHash<QString, QImage>& made) {
    QString problems;
    QSet<QString> done;
    bool ok = true;
    for (const QString& manifest : manifests) {
        for (const art::BuiltInRequest& request : art::readManifest(manifest, &problems)) {
            if (done.contains(request.name))
                continue;
            done.insert(request.name);
            const QImage image = art::drawBuiltIn(request);
            made.insert(QStringLiteral(":") + request.name, image);
            ok = save(image, directory.filePath(request.name + ".png")) && ok;
        }
    }
    if (!problems.isEmpty())
        std::fprintf(stderr, "qvn_artgen: %s", qPrintable(problems));
    return ok && problems.isEmpty();
}

} // namespace

int main(int argc, char* argv[]) {
    // Text is drawn with the system's fonts; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (!art::hasGothicFace()) {
        std::fprintf(stderr,
                     "qvn_artgen: the font %s is not installed; the pictures' text is drawn "
                     "with it. Install it (Debian: fonts-ipafont-gothic) and build again.\n",
                     qPrintable(art::kGothicFace));
        return 1;
    }
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr,
                     "usage: qvn_artgen <game data dir> <built-in dir> <icon dir> <manifest>...\n");
        return 2;
    }
    const QDir gameData(arguments[1]);
    const QDir builtIn(arguments[2]);
    QDir().mkpath(gameData.path());
    QDir().mkpath(builtIn.path());

    bool ok = true;
    QHash<QString, QImage> made;
    art::makeStoryPictures([&](const QString& key, const QImage& image) {
        made.insert(key, image);
        ok = save(image, gameData.filePath(key + ".p42")) && ok;
    });
    const QImage composites = art::composites(made);
    // The same pictures drawn for windows at twice and three times their size.
    for (const int scale : {2, 3}) {
        art::setDrawingScale(scale);
        art::makeStoryPictures([&](const QString& key, const QImage& image) {
            const QString name = key + QStringLiteral("@%1x.p42").arg(scale);
            if (image.size() != made.value(key).size() * scale) {
                std::fprintf(stderr, "qvn_artgen: %s is not drawn at %dx\n", qPrintable(name),
                             scale);
                ok = false;
            }
            ok = save(image, gameData.filePath(name)) && ok;
        });
    }
    art::setDrawingScale(1);
    ok = makeBuiltIns(builtIn, arguments.mid(4), made) && ok;
    ok = art::saveDesktopIcons(arguments[3]) && ok;
    const QDir proofs = QFileInfo(arguments[3]).dir();
    ok = save(art::contactSheet(made), proofs.filePath(QStringLiteral("contact-sheet.png"))) && ok;
    ok = save(composites, proofs.filePath(QStringLiteral("composites.png"))) && ok;
    ok = save(art::faceSheet(), proofs.filePath(QStringLiteral("faces.png"))) && ok;
    return ok ? 0 : 1;
}
