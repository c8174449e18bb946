// Draws every picture of the game: the picture files of the game data directory (key +
// ".p42", PNG content), the pictures built into the windows (named by the manifests of
// assets/builtin) and the desktop icon. The output depends on nothing but the sources, so a
// build always produces the same files.
//
// Usage: qvn_artgen <game data directory> <built-in directory> <icon file> <manifest>...

#include "Icons.h"
#include "StoryPictures.h"
#include "WindowPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <cstdio>

namespace {

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "qvn_artgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool MakeBuiltIns(const QDir& directory, const QStringList& manifests) {
    QString problems;
    QSet<QString> done;
    bool ok = true;
    for (const QString& manifest : manifests) {
        for (const art::BuiltInRequest& request : art::ReadManifest(manifest, &problems)) {
            if (done.contains(request.name))
                continue;
            done.insert(request.name);
            ok = Save(art::DrawBuiltIn(request), directory.filePath(request.name + ".png")) && ok;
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
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr,
                     "usage: qvn_artgen <game data dir> <built-in dir> <icon> <manifest>...\n");
        return 2;
    }
    const QDir gameData(arguments[1]);
    const QDir builtIn(arguments[2]);
    QDir().mkpath(gameData.path());
    QDir().mkpath(builtIn.path());

    bool ok = true;
    art::MakeStoryPictures([&](const QString& key, const QImage& image) {
        ok = Save(image, gameData.filePath(key + ".p42")) && ok;
    });
    ok = MakeBuiltIns(builtIn, arguments.mid(4)) && ok;
    ok = Save(art::Portrait(QSize(256, 256), art::Member::Kona, art::Outfit::Suit), arguments[3]) &&
         ok;
    return ok ? 0 : 1;
}
