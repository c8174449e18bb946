// The music and the wave effects sit at levels a player can leave alone: every piece near one
// music level without clipping, the effects a little above it and near each other, and the
// board game's fanfare not quieter than the tune it cuts off.
#include "support/Loudness.h"

#include "platform/GameFiles.h"
#include "sound/SoundFont.h"

#include <QFileInfo>
#include <QtTest>
#include <cmath>

namespace {

// Music must measure within 1.5 LU of −20 LUFS, that is, between −21.5 and −18.5.
constexpr double MusicLufs = -20.0;
constexpr double MusicBandLu = 1.5;
// Effects aim 4 LU above the music, at −16 LUFS, and pass between −18 and −14.
constexpr double EffectsAboveMusicLu = 4.0;
constexpr double EffectsBandLu = 2.0;
// Every piece's peak must stay at or below −1 dBFS.
constexpr double HighestPeakDb = -1.0;

// The pieces' channel volumes are set for FluidR3_GM; another SoundFont has other levels.
bool levelsAreSetForThisSoundFont() {
    // canonicalFilePath resolves links to the file's real path and is empty when no SoundFont is
    // found; in that case the music tests skip.
    return QFileInfo(sound::findSoundFont())
        .canonicalFilePath()
        .contains(QStringLiteral("FluidR3_GM"));
}

} // namespace

class LoudnessTest : public QObject {
    Q_OBJECT

private slots:
    void piecesSitAtTheMusicLevelWithoutClipping_data();
    void piecesSitAtTheMusicLevelWithoutClipping();
    void effectsSitTogetherAboveTheMusic_data();
    void effectsSitTogetherAboveTheMusic();
    void fanfareIsNotQuieterThanTheBoardTune();
};

void LoudnessTest::piecesSitAtTheMusicLevelWithoutClipping_data() {
    QTest::addColumn<QString>("name");
    // Adds one row for each .mid file in the game data directory, named without the extension,
    // which the test adds back.
    for (const QString& name : dataFileNames(platform::gameDataDirectory(), QStringLiteral("mid")))
        QTest::newRow(qPrintable(name)) << name;
}

void LoudnessTest::piecesSitAtTheMusicLevelWithoutClipping() {
    QFETCH(QString, name);
    if (!levelsAreSetForThisSoundFont())
        QSKIP("the music's levels are set for FluidR3_GM");
    const Loudness loudness =
        pieceLoudness(platform::gameDataDirectory() + QLatin1Char('/') + name + ".mid");
    QVERIFY2(loudness.measured, "the piece renders and ffmpeg measures it");
    QVERIFY2(std::abs(loudness.lufs - MusicLufs) <= MusicBandLu,
             qPrintable(QStringLiteral("%1 LUFS").arg(loudness.lufs)));
    QVERIFY2(loudness.peakDb <= HighestPeakDb,
             qPrintable(QStringLiteral("peak %1 dBFS").arg(loudness.peakDb)));
}

void LoudnessTest::effectsSitTogetherAboveTheMusic_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : dataFileNames(platform::gameDataDirectory(), QStringLiteral("wav")))
        QTest::newRow(qPrintable(name)) << name;
}

// Wave effects are measured without a SoundFont check, so this test never skips.
void LoudnessTest::effectsSitTogetherAboveTheMusic() {
    QFETCH(QString, name);
    const Loudness loudness =
        effectLoudness(platform::gameDataDirectory() + QLatin1Char('/') + name + ".wav");
    QVERIFY2(loudness.measured, "ffmpeg measures the effect");
    const double target = MusicLufs + EffectsAboveMusicLu;
    QVERIFY2(std::abs(loudness.lufs - target) <= EffectsBandLu,
             qPrintable(QStringLiteral("%1 LUFS, wanted %2").arg(loudness.lufs).arg(target)));
}

void LoudnessTest::fanfareIsNotQuieterThanTheBoardTune() {
    if (!levelsAreSetForThisSoundFont())
        QSKIP("the music's levels are set for FluidR3_GM");
    const Loudness fanfare = pieceLoudness(platform::gameDataDirectory() + "/wgfanf.mid");
    const Loudness tune = pieceLoudness(platform::gameDataDirectory() + "/WorkFire.mid");
    QVERIFY(fanfare.measured && tune.measured);
    // Equal loudness passes; only a fanfare measured quieter than WorkFire.mid fails.
    QVERIFY2(fanfare.lufs >= tune.lufs,
             qPrintable(QStringLiteral("fanfare %1, tune %2").arg(fanfare.lufs).arg(tune.lufs)));
}

QTEST_GUILESS_MAIN(LoudnessTest)
#include "tst_loudness.moc"
