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

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "qvn_artgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool MakeBuiltIns(const QDir& directory, const QStringList& manifests,
                  QHash<QString, QImage>& made) {
    QString problems;
    QSet<QString> done;
    bool ok = true;
    for (const QString& manifest : manifests) {
        for (const art::BuiltInRequest& request : art::ReadManifest(manifest, &problems)) {
            if (done.contains(request.name))
                continue;
            done.insert(request.name);
            const QImage image = art::DrawBuiltIn(request);
            made.insert(QStringLiteral(":") + request.name, image);
            ok = Save(image, directory.filePath(request.name + ".png")) && ok;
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
    if (!art::HasGothicFace()) {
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
    art::MakeStoryPictures([&](const QString& key, const QImage& image) {
        made.insert(key, image);
        ok = Save(image, gameData.filePath(key + ".p42")) && ok;
    });
    const QImage composites = art::Composites(made);
    // The same pictures drawn for windows at twice and three times their size.
    for (const int scale : {2, 3}) {
        art::SetDrawingScale(scale);
        art::MakeStoryPictures([&](const QString& key, const QImage& image) {
            const QString name = key + QStringLiteral("@%1x.p42").arg(scale);
            if (image.size() != made.value(key).size() * scale) {
                std::fprintf(stderr, "qvn_artgen: %s is not drawn at %dx\n", qPrintable(name),
                             scale);
                ok = false;
            }
            ok = Save(image, gameData.filePath(name)) && ok;
        });
    }
    art::SetDrawingScale(1);
    ok = MakeBuiltIns(builtIn, arguments.mid(4), made) && ok;
    ok = art::SaveDesktopIcons(arguments[3]) && ok;
    const QDir proofs = QFileInfo(arguments[3]).dir();
    ok = Save(art::ContactSheet(made), proofs.filePath(QStringLiteral("contact-sheet.png"))) && ok;
    ok = Save(composites, proofs.filePath(QStringLiteral("composites.png"))) && ok;
    ok = Save(art::FaceSheet(), proofs.filePath(QStringLiteral("faces.png"))) && ok;
    return ok ? 0 : 1;
}
