/*
 * Checks the platform helpers. val reads the number at the start of a string. toInt16 converts
 * doubles, with a fallback for values out of range. Settings go to one INI file per application
 * under the test environment's directory. FieldReader splits comma-separated lines. readLines
 * decodes Shift_JIS, or UTF-8 with a byte order mark. gameFilePath finds files in the current
 * directory whatever their letter case.
 */
#include "platform/GameFiles.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/TextFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void leadingNumberConversion_data();
    void leadingNumberConversion();
    void int16ConversionNeverOverflows();
    void settingsRoundTripThroughTheIniFile();
    void fieldReaderSplitsQuotesBlanksAndLines();
    void readsCp932AndUtf8WithByteOrderMark();
    void gameFilesAreFoundWhateverTheirLetterCase();
};

void PlatformTest::leadingNumberConversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Leading blanks are skipped and reading stops at the first character that cannot continue a
    // number: an e with no digits after it is left out, and text with no number gives 0.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("plain") << "625" << 625.0;
    QTest::newRow("blanks first") << "  42abc" << 42.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("decimal") << "3.5x" << 3.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("bare exponent letter") << "7e" << 7.0;
    QTest::newRow("huge") << "99999999" << 99999999.0;
    // A run of 5000 digits gives 0 rather than a huge value.
    QTest::newRow("very long") << QString(5000, QLatin1Char('9')) << 0.0;
}

void PlatformTest::leadingNumberConversion() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(platform::val(text), value);
}

void PlatformTest::int16ConversionNeverOverflows() {
    // Values round ties to even (2.5 to 2, 3.5 to 4). 32768, infinity and 99999999 fall outside
    // the range and give the fallback, which is 0 unless another is passed.
    QCOMPARE(platform::toInt16(32767.0), std::int16_t(32767));
    QCOMPARE(platform::toInt16(32768.0), std::int16_t(0));
    QCOMPARE(platform::toInt16(-32768.0), std::int16_t(-32768));
    QCOMPARE(platform::toInt16(99999999.0, -1), std::int16_t(-1));
    QCOMPARE(platform::toInt16(2.5), std::int16_t(2));
    QCOMPARE(platform::toInt16(3.5), std::int16_t(4));
    QCOMPARE(platform::toInt16(std::numeric_limits<double>::infinity()), std::int16_t(0));
}

void PlatformTest::settingsRoundTripThroughTheIniFile() {
    TestEnvironment environment;
    // Arguments are application, section, key and value; the section becomes the INI group read
    // back as Quorvin/Myouji.
    platform::saveSetting("Tervo", "Quorvin", "Myouji", QStringLiteral("山田"));
    platform::saveSetting("Tervo", "Orbelle2", "SavedNamae", QStringLiteral("太郎"));
    // Flushing writes the pending values, so QSettings can read the file directly.
    platform::flushSettings();
    QSettings file(platform::settingsFilePath("Tervo"), QSettings::IniFormat);
    QCOMPARE(file.value("Quorvin/Myouji").toString(), QStringLiteral("山田"));
    QCOMPARE(file.value("Orbelle2/SavedNamae").toString(), QStringLiteral("太郎"));

    // Deleted and never-written keys both read back as an empty string.
    platform::deleteSetting("Tervo", "Quorvin", "Myouji");
    QCOMPARE(platform::getSetting("Tervo", "Quorvin", "Myouji"), QString());
    QCOMPARE(platform::getSetting("Tervo", "Quorvin", "Missing"), QString());
    QVERIFY(platform::settingsFilePath("Tervo").startsWith(environment.settingsDirectory()));
}

void PlatformTest::fieldReaderSplitsQuotesBlanksAndLines() {
    // Blanks around unquoted fields are trimmed, quotes keep a comma inside a field, and both CRLF
    // and LF end a line.
    platform::FieldReader reader(
        QStringLiteral("  alpha , \"b, c\" ,3\r\n\"山手線\",  東京 \n last"));
    QStringList fields;
    while (!reader.atEnd())
        fields << reader.next();
    QCOMPARE(fields, (QStringList{"alpha", "b, c", "3", QStringLiteral("山手線"),
                                  QStringLiteral("東京"), "last"}));
}

void PlatformTest::readsCp932AndUtf8WithByteOrderMark() {
    QTemporaryDir directory;
    const QString text = QStringLiteral("スタッフ\r\n企画・シナリオ\r\n最後の行");
    QStringEncoder cp932("Shift_JIS");
    QVERIFY(cp932.isValid());
    const QString cp932Path = directory.filePath("roll_sjis.txt");
    const QString utf8Path = directory.filePath("roll_utf8.txt");
    // The same three lines are written once as Shift_JIS without a byte order mark and once as
    // UTF-8 with one.
    for (const auto& [path, bytes] :
         {std::pair{cp932Path, QByteArray(cp932.encode(text))},
          std::pair{utf8Path, QByteArray("\xEF\xBB\xBF") + text.toUtf8()}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QStringList expected{QStringLiteral("スタッフ"), QStringLiteral("企画・シナリオ"),
                               QStringLiteral("最後の行")};
    // Both files read back as the same lines without their CRLF endings; a missing file gives an
    // empty optional.
    QCOMPARE(platform::readLines(cp932Path).value(), expected);
    QCOMPARE(platform::readLines(utf8Path).value(), expected);
    QVERIFY(!platform::readLines(directory.filePath("missing.txt")).has_value());
}

void PlatformTest::gameFilesAreFoundWhateverTheirLetterCase() {
    QTemporaryDir directory;
    QFile file(directory.filePath("Yuutu.mid"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory.path());
    // A lower-case request finds the file under its stored name, and a file that is not there
    // comes back with the name as asked.
    QCOMPARE(QFileInfo(platform::gameFilePath("yuutu.mid")).fileName(), QString("Yuutu.mid"));
    QCOMPARE(QFileInfo(platform::gameFilePath("none.mid")).fileName(), QString("none.mid"));
    QDir::setCurrent(previous);
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
