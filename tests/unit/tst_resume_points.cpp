/*
 * Checks the resume-point table both ways. resumePointForScene gives the code a save point writes
 * for a scene and route. resumePointForCode turns that code back into the chapter to resume and
 * the same scene. Scenes, routes and codes outside the table give no point.
 */
#include "state/ResumePoints.h"

#include <QtTest>

// Every code a save point writes is one the start-up reads back to the chapter after it.
class ResumePointsTest : public QObject {
    Q_OBJECT
private slots:
    void savedCodeLeadsToTheNextChapter_data();
    void savedCodeLeadsToTheNextChapter();
    void unknownScenesAndCodesHaveNoPoint();
};

// Lets ResumeAt serve as a data column type.
Q_DECLARE_METATYPE(QVN::ResumeAt)

void ResumePointsTest::savedCodeLeadsToTheNextChapter_data() {
    using QVN::ResumeAt;
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QVN::Int16>("route");
    QTest::addColumn<QString>("code");
    QTest::addColumn<ResumeAt>("chapter");
    QTest::newRow("joining") << "Scene0" << QVN::Int16(0) << "100" << ResumeAt::Rooftop;
    QTest::newRow("rooftop") << "Scene1" << QVN::Int16(0) << "101" << ResumeAt::FirstBigJob;
    QTest::newRow("big job") << "Scene2" << QVN::Int16(0) << "102" << ResumeAt::TeaBreak;
    // In these rows only Scene3's code changes with the route, 113 or 123.
    QTest::newRow("tea break, karaoke") << "Scene3" << QVN::Int16(1) << "113" << ResumeAt::Middle;
    QTest::newRow("tea break, course") << "Scene3" << QVN::Int16(2) << "123" << ResumeAt::Middle;
    QTest::newRow("middle") << "Scene4" << QVN::Int16(1) << "104" << ResumeAt::DirectorJob;
    QTest::newRow("director") << "Scene5" << QVN::Int16(2) << "105" << ResumeAt::NightOut;
}

void ResumePointsTest::savedCodeLeadsToTheNextChapter() {
    QFETCH(QString, scene);
    QFETCH(QVN::Int16, route);
    QFETCH(QString, code);
    QFETCH(QVN::ResumeAt, chapter);
    const std::optional<QVN::ResumePoint> saved = QVN::resumePointForScene(scene, route);
    QVERIFY(saved);
    QCOMPARE(saved->code, code);
    const std::optional<QVN::ResumePoint> read = QVN::resumePointForCode(code);
    QVERIFY(read);
    // The code read back must name the chapter after the saved scene, and the saved scene itself.
    QCOMPARE(read->chapter, chapter);
    QCOMPARE(read->scene, scene);
}

void ResumePointsTest::unknownScenesAndCodesHaveNoPoint() {
    // Scene3 has no point on route 0, and Scene6 has none at all.
    QVERIFY(!QVN::resumePointForScene(QStringLiteral("Scene3"), 0));
    QVERIFY(!QVN::resumePointForScene(QStringLiteral("Scene6"), 0));
    // Codes must match exactly. Empty, 103 (which Scene3 never writes), a trailing blank and
    // letter O in place of zeros all fail.
    for (const char* code : {"", "103", "100 ", "1OO"})
        QVERIFY2(!QVN::resumePointForCode(QString::fromLatin1(code)), code);
}

QTEST_MAIN(ResumePointsTest)
#include "tst_resume_points.moc"
