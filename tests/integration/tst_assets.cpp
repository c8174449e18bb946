// The game data directory of the build holds every file the game names, in a form the game's
// readers accept: pictures that decode (with sprites and talking overlays that line up at the
// chapters' positions), standard MIDI files, wave effects and the karaoke call patterns.

#include "platform/GameFiles.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <SDL.h>
#include <algorithm>
#include <iterator>

namespace {

// Full-scene pictures; they are also dropped from the sprite checks and from the standing-figure
// check when a talking pair's body is one of them.
const char* const kBackgrounds[] = {
    "tegami",    "jimusitu",  "okujo1",    "okujo2",    "p42situ1",   "jihanki",     "nomiyabase",
    "kyouiku1",  "kyouiku2",  "yakei",     "pdntroom",  "last_shiho", "last_sumire", "last_mako",
    "last_coco", "last_naho", "last_shio", "last_hojo", "last_kona"};

// Sprites with no talking overlay; they get only the decode, size and transparency checks.
const char* const kSpritesWithoutPartner[] = {"kona_1b",   "cocopowa", "sasikona3",
                                              "konadoon3", "vball",    "theend"};

// A body sprite and its talking overlay, at the positions (in twips) a chapter gives them.
struct TalkingPair {
    // Picture keys as passed to picture(); all positions are in twips and go through pixels().
    const char* body;
    int bodyLeft, bodyTop;
    const char* mouth;
    int mouthLeft, mouthTop;
    bool human; // the mouth sits on skin; the robot president's does not
};

// A body may appear in several rows, one per overlay, and one overlay may serve several bodies;
// the placement checks run row by row.
const TalkingPair kPairs[] = {
    {"kona_1", 3000, 0, "kona1_m", 3000, 1830, true},
    {"kona_2", 1200, 0, "kona_2b", 1200, 2820, true},
    {"shihovb", 960, 0, "sh_m", 3380, 1320, true},
    {"shihorin", 960, 0, "shiho_m", 2880, 2520, true},
    {"sumire", 2520, 0, "sumire_m", 2520, 2423, true},
    {"mako", 1320, 240, "mako_m", 3400, 1680, true},
    {"nomiyakona1", 5280, 0, "nomiyakona2", 5280, 1750, true},
    {"nomiyacoco", 0, 0, "nomiyacoc2", 1450, 2350, true},
    {"nomiyanaho", 3600, 240, "nomiyanah2", 5250, 2230, true},
    {"nomiyahojo", 3960, 960, "nomiyahoj2", 3960, 2730, true},
    {"nomiyashio", 120, 960, "nomiyashi2", 120, 2870, true},
    {"sasikona", 1560, 0, "sasikona2", 3200, 2350, true},
    {"nightkona", 1080, 0, "nightkona2", 3720, 3600, true},
    {"presi1", 720, 840, "presi2", 2790, 3360, false},
    {"konadoon", 480, 0, "konadoon2", 3080, 2550, true},
    {"end_shiho", 1080, 0, "end_shiho2", 3240, 2200, true},
    {"end_sumire", 1080, 0, "end_sumire2", 3200, 2300, true},
    {"end_mako", 600, 0, "end_mako2", 3220, 2280, true},
    {"end_coco", 1680, 0, "end_coco2", 3120, 2500, true},
    {"end_naho", 840, 0, "end_naho2", 3220, 2370, true},
    {"end_shio", 1560, 0, "end_sumire2", 3210, 2420, true},
    {"end_hojo", 1200, 0, "end_hojo2", 3300, 2820, true},
    {"end_kona", 480, 0, "sasikona2", 3020, 2420, true},
    // Figures drawn into their backgrounds.
    {"p42situ1", 0, 0, "p42_m1", 1760, 810, true},
    {"p42situ1", 0, 0, "p42_m2", 6240, 990, true},
    {"kyouiku1", 0, 0, "kyouiku3", 4750, 1550, true},
};

// Height in pixels of the picture window; each standing figure's bottom must meet it exactly.
constexpr int kFrameHeight = 360;
// The bar's table (its top edge drawn from two pixels above) runs across the foot of every
// figure seated at it, edge to edge.
constexpr int kBarTableTop = 290;

// Linear search with qstrcmp, since the tables hold C strings rather than QStrings.
bool isBackground(const char* key) {
    return std::any_of(std::begin(kBackgrounds), std::end(kBackgrounds),
                       [key](const char* background) { return qstrcmp(key, background) == 0; });
}

// A row counts as drawn only if some pixel in it is fully opaque; partly transparent edge pixels
// do not count.
bool rowIsOpaque(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) == 255)
            return true;
    return false;
}

// Scans column x from the top down to bottom, exclusive and clipped to the image height; a bottom
// at or below zero scans nothing and gives false.
bool columnIsOpaqueAbove(const QImage& image, int x, int bottom) {
    for (int y = 0; y < std::min(bottom, image.height()); ++y)
        if (qAlpha(image.pixel(x, y)) == 255)
            return true;
    return false;
}

// Converts at 15 twips to a pixel, rounded: 3380 twips is 225.33, which becomes 225.
QPoint pixels(int leftTwips, int topTwips) {
    return {qRound(leftTwips / 15.0), qRound(topTwips / 15.0)};
}

// Returns a null image when the file is missing or does not decode, and each caller checks for
// that with QVERIFY.
QImage picture(const QString& key) {
    QImageReader reader(platform::pictureFilePath(key));
    return reader.read();
}

// Needs alpha above 250 and each channel within 15 of the reference colour: a blue of 197 is 17
// away from 214 and fails.
bool isSkin(QRgb pixel) {
    const QColor skin(253, 230, 214);
    return qAlpha(pixel) > 250 && std::abs(qRed(pixel) - skin.red()) < 16 &&
           std::abs(qGreen(pixel) - skin.green()) < 16 && std::abs(qBlue(pixel) - skin.blue()) < 16;
}

// What a standard MIDI file holds, as far as the game relies on it.
struct MidiSummary {
    // Set only when the header parses, the division is positive and the last track ends exactly at
    // the end of the data.
    bool valid = false;
    // Ticks per quarter note, as read from the header's last two bytes.
    int division = 0;
    // Largest end tick over all tracks, each counted from its own start.
    qint64 lastTick = 0;
    // Play time from tick 0 to lastTick under the collected tempo changes.
    double seconds = 0;
    // Number of set-tempo meta events across all tracks, including any at tick 0.
    int tempoChanges = 0;
    // Program numbers seen in program-change events.
    QSet<int> programs;
    // Channels, 0-based so that drums are 9, with a note-on of non-zero velocity.
    QSet<int> channelsWithNotes;
};

// Reads a MIDI variable-length quantity: seven bits per byte, high bit set on all but the last, at
// most four bytes; 0x81 0x00 gives 128. Advances at past the bytes read and stops early at the end
// of the data.
quint32 readVariable(const QByteArray& data, qsizetype& at) {
    quint32 value = 0;
    for (int i = 0; i < 4 && at < data.size(); ++i) {
        const auto byte = static_cast<quint8>(data[at++]);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            break;
    }
    return value;
}

// Reads the given number of bytes as an unsigned big-endian number: 0x01 0xE0 gives 480.
quint32 bigEndian(const QByteArray& data, qsizetype at, int bytes) {
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<quint8>(data[at + i]);
    return value;
}

// Walks each MTrk chunk event by event, keeping running status, then converts ticks to seconds
// using the tempo changes collected from all tracks.
MidiSummary summariseMidi(const QByteArray& data) {
    MidiSummary summary;
    // The header chunk must declare exactly 6 bytes; anything else leaves the summary invalid.
    if (data.size() < 14 || !data.startsWith("MThd") || bigEndian(data, 4, 4) != 6)
        return summary;
    const int tracks = int(bigEndian(data, 10, 2));
    summary.division = int(bigEndian(data, 12, 2));
    QList<QPair<qint64, quint32>> tempos;
    qsizetype at = 14;
    for (int track = 0; track < tracks; ++track) {
        if (data.mid(at, 4) != "MTrk")
            return summary;
        // The end comes from the chunk's own length, so the event loop stops at it and the cursor
        // is reset to it afterwards even if an event ran past.
        const qsizetype end = at + 8 + bigEndian(data, at + 4, 4);
        at += 8;
        qint64 tick = 0;
        quint8 status = 0;
        while (at < end) {
            tick += readVariable(data, at);
            const auto byte = static_cast<quint8>(data[at]);
            // Meta event: type, length, data. Only set-tempo (type 0x51) is kept, its three bytes
            // being microseconds per quarter note.
            if (byte == 0xFF) {
                const auto type = static_cast<quint8>(data[at + 1]);
                at += 2;
                const quint32 length = readVariable(data, at);
                if (type == 0x51)
                    tempos.append({tick, bigEndian(data, at, 3)});
                at += length;
                continue;
            }
            // System exclusive: skips the status byte and then the length-prefixed payload.
            if (byte == 0xF0 || byte == 0xF7) {
                ++at;
                at += readVariable(data, at);
                continue;
            }
            // A status byte starts a new running status; a data byte here reuses the previous one,
            // as MIDI running status allows.
            if (byte & 0x80) {
                status = byte;
                ++at;
            }
            const int kind = status & 0xF0;
            if (kind == 0xC0)
                summary.programs.insert(static_cast<quint8>(data[at]));
            // A note-on with velocity 0 acts as a note-off, so it does not mark the channel.
            if (kind == 0x90 && data[at + 1] != 0)
                summary.channelsWithNotes.insert(status & 0x0F);
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            at += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        }
        summary.lastTick = std::max(summary.lastTick, tick);
        at = end;
    }
    // Merges the tempo events of all tracks in tick order; equal ticks are ordered by tempo value.
    std::sort(tempos.begin(), tempos.end());
    qint64 from = 0;
    // 120 beats per minute, the MIDI default, until the first set-tempo event.
    quint32 microsecondsPerBeat = 500000;
    for (const auto& [tick, tempo] : tempos) {
        // Each span runs at the tempo in force before it: 960 ticks at division 480 and 500000
        // microseconds per beat add 1.0 second.
        summary.seconds += double(tick - from) / summary.division * microsecondsPerBeat / 1e6;
        from = tick;
        microsecondsPerBeat = tempo;
    }
    summary.seconds +=
        double(summary.lastTick - from) / summary.division * microsecondsPerBeat / 1e6;
    summary.tempoChanges = int(tempos.size());
    // The cursor must land exactly on the data's end, so trailing bytes after the declared tracks
    // make the file invalid.
    summary.valid = summary.division > 0 && at == data.size();
    return summary;
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void backgroundsAreFullScenes();
    void spritesDecodeWithTransparency();
    void talkingOverlaysLandOnTheFace();
    void figuresStandOnTheFrameBottomUncut();
    void musicIsStandardMidiWithAllParts_data();
    void musicIsStandardMidiWithAllParts();
    void karaokeSongIsLongEnoughAtASteadyTempo();
    void waveEffectsDecode();
    void karaokePatternsAreThreeCallStrings();
    void builtInPicturesHaveTheirListedSizes();
};

void AssetsTest::initTestCase() {
    // Every later test runs with the game data directory as the working directory.
    QVERIFY(QDir::setCurrent(platform::gameDataDirectory()));
}

void AssetsTest::backgroundsAreFullScenes() {
    for (const char* key : kBackgrounds) {
        const QImage image = picture(QString::fromLatin1(key));
        QVERIFY2(!image.isNull(), key);
        // 480x360, the picture window's size, which the sprite bounds and kFrameHeight also use.
        QCOMPARE(image.size(), QSize(480, 360));
    }
}

void AssetsTest::spritesDecodeWithTransparency() {
    QStringList keys;
    for (const char* key : kSpritesWithoutPartner)
        keys << QString::fromLatin1(key);
    for (const TalkingPair& pair : kPairs)
        keys << QString::fromLatin1(pair.body) << QString::fromLatin1(pair.mouth);
    // removeAll drops every copy of a background key, while repeated sprite keys stay and are
    // checked more than once.
    for (const char* key : kBackgrounds)
        keys.removeAll(QString::fromLatin1(key));
    for (const QString& key : keys) {
        const QImage image = picture(key).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(key));
        QVERIFY2(image.width() <= 480 && image.height() <= 360, qPrintable(key));
        bool seeThrough = false;
        for (int y = 0; y < image.height() && !seeThrough; ++y)
            for (int x = 0; x < image.width() && !seeThrough; ++x)
                seeThrough = qAlpha(image.pixel(x, y)) == 0;
        QVERIFY2(seeThrough, qPrintable(key + " shows no background through it"));
    }
}

void AssetsTest::talkingOverlaysLandOnTheFace() {
    for (const TalkingPair& pair : kPairs) {
        const QString what = QStringLiteral("%1 over %2").arg(pair.mouth, pair.body);
        const QImage body =
            picture(QString::fromLatin1(pair.body)).convertToFormat(QImage::Format_ARGB32);
        const QImage mouth =
            picture(QString::fromLatin1(pair.mouth)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!body.isNull() && !mouth.isNull(), qPrintable(what));
        // Where the overlay lies on the body, in the body's own pixels.
        const QPoint offset =
            pixels(pair.mouthLeft, pair.mouthTop) - pixels(pair.bodyLeft, pair.bodyTop);
        QRect drawn;
        for (int y = 0; y < mouth.height(); ++y) {
            for (int x = 0; x < mouth.width(); ++x) {
                // Only overlay pixels at least half opaque count as drawn, and each must fall on a
                // fully opaque body pixel.
                if (qAlpha(mouth.pixel(x, y)) < 128)
                    continue;
                drawn |= QRect(x, y, 1, 1);
                const QPoint under = QPoint(x, y) + offset;
                QVERIFY2(body.rect().contains(under) && qAlpha(body.pixel(under)) == 255,
                         qPrintable(what + " paints outside the figure"));
            }
        }
        // An overlay with no such pixel leaves drawn as a null rectangle, which fails here.
        QVERIFY2(drawn.isValid(), qPrintable(what + " is empty"));
        if (!pair.human)
            continue;
        // Both sides of the open mouth are cheek: the mouth is on the face, not on hair or clothes.
        const int middle = drawn.center().y();
        for (const int x : {drawn.left(), drawn.right()})
            QVERIFY2(isSkin(body.pixel(QPoint(x, middle) + offset)),
                     qPrintable(what + " misses the face"));
    }
}

// At its chapter position every figure reaches the bottom of the picture window with no gap
// under her, and no side of her picture cuts through her: only a picture that starts at the
// window's left edge may lean in from it.
void AssetsTest::figuresStandOnTheFrameBottomUncut() {
    for (const TalkingPair& pair : kPairs) {
        // Backgrounds with figures drawn into them are skipped; only separate figure sprites must
        // stand on the frame.
        if (isBackground(pair.body))
            continue;
        const QString key = QString::fromLatin1(pair.body);
        const QImage body = picture(key).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!body.isNull(), pair.body);
        const QPoint at = pixels(pair.bodyLeft, pair.bodyTop);
        // A body at a top of 240 twips, which is 16 pixels, must be 344 pixels tall.
        QCOMPARE(at.y() + body.height(), kFrameHeight);
        int top = 0;
        // Blank rows above the head are allowed; from the first drawn row down, every row must
        // hold an opaque pixel.
        while (top < body.height() && !rowIsOpaque(body, top))
            ++top;
        for (int y = top; y < body.height(); ++y)
            QVERIFY2(rowIsOpaque(body, y),
                     qPrintable(key + QStringLiteral(" floats: row %1 is empty").arg(at.y() + y)));
        // The rows above the table's drawn top, in the body's own coordinates: a body at pixel top
        // 16 checks its edge columns above row 272.
        const int aboveTable = kBarTableTop - 2 - at.y();
        if (at.x() > 0)
            QVERIFY2(!columnIsOpaqueAbove(body, 0, aboveTable),
                     qPrintable(key + " is cut at its left side"));
        QVERIFY2(!columnIsOpaqueAbove(body, body.width() - 1, aboveTable),
                 qPrintable(key + " is cut at its right side"));
    }
}

// shortest and longest bound the play time in seconds that summariseMidi computes.
void AssetsTest::musicIsStandardMidiWithAllParts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    // Names as the game spells them; the lookup ignores letter case.
    for (const char* name :
         {"TimeCard.mid", "Yuutu.mid", "yuutu.mid", "LLWork2.mid", "LLWork3.mid", "llwork4.mid",
          "OsigotoMae.mid", "NSelect.mid", "president.mid", "WorkFire.mid", "workfire.mid",
          "charge.mid", "tkaisoku.mid", "yamate.mid", "tensi.mid"})
        QTest::newRow(name) << QString::fromLatin1(name) << 30.0 << 95.0;
    // The games wait for the fanfare to end before they go on.
    QTest::newRow("wgfanf.mid") << QStringLiteral("wgfanf.mid") << 2.0 << 8.0;
}

void AssetsTest::musicIsStandardMidiWithAllParts() {
    QFETCH(QString, name);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    QFile file(platform::gameFilePath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
    const MidiSummary midi = summariseMidi(file.readAll());
    QVERIFY(midi.valid);
    // At least one program change is needed, and each program must lie in the 0 to 127 range of a
    // data byte.
    QVERIFY(!midi.programs.isEmpty());
    for (const int program : midi.programs)
        QVERIFY(program >= 0 && program < 128);
    // Melody, harmony and bass on their own channels, and drums on channel 10.
    QVERIFY(midi.channelsWithNotes.contains(9));
    // Drums on channel index 9 and at least three more channels with notes.
    QVERIFY(midi.channelsWithNotes.size() >= 4);
    QVERIFY2(midi.seconds >= shortest && midi.seconds <= longest,
             qPrintable(QString::number(midi.seconds)));
}

void AssetsTest::karaokeSongIsLongEnoughAtASteadyTempo() {
    QFile file(platform::gameFilePath(QStringLiteral("LLWork3.mid")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const MidiSummary midi = summariseMidi(file.readAll());
    QVERIFY(midi.valid);
    // The karaoke game follows the position in sixteenth notes up to slot 150.
    QVERIFY(midi.lastTick * 4 / midi.division >= 600);
    // Exactly one set-tempo event, so ticks map to time linearly for the whole song.
    QCOMPARE(midi.tempoChanges, 1);
}

void AssetsTest::waveEffectsDecode() {
    for (const char* name : {"kogwv1.wav", "kogwv2.wav", "kogwv3.wav", "ygwav1.wav", "wkgwv1.wav",
                             "wkgwv2.wav", "wkgwv3.wav", "wkgwv4.wav", "wkgwv5.wav"}) {
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        const QByteArray path = platform::gameFilePath(QString::fromLatin1(name)).toLocal8Bit();
        QVERIFY2(SDL_LoadWAV(path.constData(), &spec, &samples, &length) != nullptr, name);
        // Bytes divided by bytes per second: 44100 Hz stereo 16-bit is 176400 bytes a second, so
        // 17640 bytes last 0.1 s.
        const double seconds =
            double(length) / (spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
        // Freed before the range check, since a failing QVERIFY returns from the test at once.
        SDL_FreeWAV(samples);
        QVERIFY2(seconds > 0.03 && seconds < 1.0, name);
    }
}

void AssetsTest::karaokePatternsAreThreeCallStrings() {
    std::optional<platform::FieldReader> reader =
        platform::FieldReader::open(platform::gameFilePath(QStringLiteral("KaraPat.txt")));
    QVERIFY(reader);
    // Each pattern is only the digits 0 to 3, at least 143 of them.
    static const QRegularExpression calls(QStringLiteral("^[0-3]{143,}$"));
    for (int i = 0; i < 3; ++i) {
        // The file must hold at least three fields; any after the third are not read.
        QVERIFY(!reader->atEnd());
        const QString pattern = reader->next();
        QVERIFY2(calls.match(pattern).hasMatch(), qPrintable(pattern));
        // Every kind of call is asked for somewhere in the scored part.
        for (const QChar call : {QLatin1Char('1'), QLatin1Char('2'), QLatin1Char('3')})
            QVERIFY(pattern.left(140).contains(call));
    }
}

void AssetsTest::builtInPicturesHaveTheirListedSizes() {
    QFile manifest(QStringLiteral(":/builtin/manifest.txt"));
    QVERIFY(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    int count = 0;
    // Each line is a name and a WIDTHxHEIGHT size separated by one space; lines that do not split
    // into exactly two fields, such as blank ones, are skipped.
    for (const QByteArray& line : manifest.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 2)
            continue;
        const QList<QByteArray> size = fields[1].split('x');
        const QString name = QString::fromUtf8(fields[0]);
        QImageReader reader(QStringLiteral(":/builtin/%1.png").arg(name));
        // An unreadable picture reads as a null image of size 0x0, which fails against any real
        // listed size.
        QCOMPARE(reader.read().size(), QSize(size[0].toInt(), size[1].toInt()));
        ++count;
    }
    // An empty or unparsable manifest fails here rather than passing with nothing checked.
    QVERIFY(count > 0);
}

QTEST_GUILESS_MAIN(AssetsTest)
#include "tst_assets.moc"
