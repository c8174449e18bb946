/*
 * Tests sound::findSoundFont, which takes the player's chosen font and a search root and returns a
 * font path, or an empty string when none is found. Each row names files to create as empty files
 * under a temporary root that holds sf2 and sf3 folders, plus an optional QUORVIN_SOUNDFONT value
 * and the player's choice. The rows give this order: the variable, then the player's choice, then
 * default-GM.sf2, default-GM.sf3, FluidR3_GM.sf2 and TimGM6mb.sf2. Names that do not exist or that
 * name a folder are passed over.
 */
#include "sound/SoundFont.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Which SoundFont the music plays with, given what is installed and what is asked for.
class SoundFontTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every data row, so a variable set by one row never reaches a later row that
    // leaves it empty.
    void cleanup() { qunsetenv("QUORVIN_SOUNDFONT"); }
    void firstExistingFontWins_data();
    void firstExistingFontWins();
};

void SoundFontTest::firstExistingFontWins_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("playerChoice");
    QTest::addColumn<QString>("expected");

    // The four system fonts, listed in the order in which the rows expect them to win.
    const QStringList system{"sf2/default-GM.sf2", "sf3/default-GM.sf3", "sf2/FluidR3_GM.sf2",
                             "sf2/TimGM6mb.sf2"};
    QTest::newRow("environment before everything")
        << (system + QStringList{"own.sf2", "chosen.sf2"}) << "own.sf2"
        << "chosen.sf2"
        << "own.sf2";
    QTest::newRow("player's choice before the system's")
        << (system + QStringList{"chosen.sf2"}) << ""
        << "chosen.sf2"
        << "chosen.sf2";
    // Both the variable and the choice point at gone.sf2, which is never created, so the first
    // system font is returned.
    QTest::newRow("missing environment and choice fall through") << system << "gone.sf2"
                                                                 << "gone.sf2"
                                                                 << "sf2/default-GM.sf2";
    QTest::newRow("distribution default as sf3")
        << QStringList{"sf3/default-GM.sf3", "sf2/FluidR3_GM.sf2"} << ""
        << ""
        << "sf3/default-GM.sf3";
    QTest::newRow("FluidR3 without a default")
        << QStringList{"sf2/FluidR3_GM.sf2", "sf2/TimGM6mb.sf2"} << ""
        << ""
        << "sf2/FluidR3_GM.sf2";
    QTest::newRow("TimGM6mb last") << QStringList{"sf2/TimGM6mb.sf2"} << ""
                                   << ""
                                   << "sf2/TimGM6mb.sf2";
    // "sf2" names a folder made in the test, which exists but is not a file, so nothing is found.
    QTest::newRow("a folder is no font") << QStringList{} << "sf2"
                                         << "sf2"
                                         << "";
    QTest::newRow("none installed") << QStringList{} << ""
                                    << ""
                                    << "";
}

void SoundFontTest::firstExistingFontWins() {
    QFETCH(QStringList, installed);
    QFETCH(QString, environment);
    QFETCH(QString, playerChoice);
    QFETCH(QString, expected);

    QTemporaryDir sounds;
    const QDir root(sounds.path());
    QVERIFY(root.mkpath("sf2") && root.mkpath("sf3"));
    // Opening with WriteOnly creates each font as an empty file; an empty file is enough for every
    // row.
    for (const QString& file : installed) {
        QFile font(root.filePath(file));
        QVERIFY(font.open(QIODevice::WriteOnly));
    }
    // Turns a name relative to the temporary root into a full path, but leaves an empty name empty
    // so that "no choice" and "no font" compare as empty strings.
    const auto inRoot = [&](const QString& name) {
        return name.isEmpty() ? name : root.filePath(name);
    };
    if (!environment.isEmpty())
        qputenv("QUORVIN_SOUNDFONT", QFile::encodeName(inRoot(environment)));

    // The temporary root is passed as the folder where system fonts are searched.
    QCOMPARE(sound::findSoundFont(inRoot(playerChoice), root.path()), inRoot(expected));
}

QTEST_GUILESS_MAIN(SoundFontTest)
#include "tst_soundfont.moc"
