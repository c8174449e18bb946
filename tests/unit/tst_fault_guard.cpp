/*
 * Runs the test binary a second time as a child that faults, and checks from the parent how the
 * fault ends. The child builds a GuardedApplication and saves one setting without flushing it. It
 * then throws either from an event handler inside exec or from plain code after processEvents. The
 * parent expects a normal exit with code 1 and exactly one "unexpected fault" line on stderr
 * naming the message. It also expects no stderr text containing "exception", and the setting
 * present on disk.
 */
#include "platform/GuardedApplication.h"
#include "platform/SettingsStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

namespace {

// Its presence makes main run the child, and its value tells the child where to throw.
const char* const kChildVariable = "QVN_FAULT_GUARD_CHILD";

// The child: a store value written but not yet flushed, then a fault where the test asks for it.
int runChild(int argc, char* argv[]) {
    platform::GuardedApplication application(argc, argv);
    platform::saveSetting(QStringLiteral("Tervo"), QStringLiteral("Quorvin"),
                          QStringLiteral("Myouji"), QStringLiteral("山田"));
    const QByteArray where = qgetenv(kChildVariable);
    if (where == "handler") {
        // A zero-delay timer throws only once exec has started the event loop.
        QTimer::singleShot(0, [] { throw std::out_of_range("move 211"); });
        return QApplication::exec();
    }
    // The game's own code between two waits, as in a chapter.
    QApplication::processEvents();
    throw std::out_of_range("move 211");
}

} // namespace

class FaultGuardTest : public QObject {
    Q_OBJECT
private slots:
    void faultEndsWithOneLineAndTheStoreFlushed_data();
    void faultEndsWithOneLineAndTheStoreFlushed();
};

void FaultGuardTest::faultEndsWithOneLineAndTheStoreFlushed_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("in an event handler") << "handler";
    QTest::newRow("in the game's own code") << "code";
}

void FaultGuardTest::faultEndsWithOneLineAndTheStoreFlushed() {
    QFETCH(QString, where);
    QTemporaryDir config;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), where);
    // Points the child's settings at the temporary directory so that the parent reads the same ini
    // file the child wrote.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    // One line of ours, and none of the window system's warnings about a fault it had to see.
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    const QStringList faultLines =
        errors.split(QLatin1Char('\n')).filter(QStringLiteral("unexpected fault"));
    QCOMPARE(faultLines.size(), 1);
    QVERIFY2(faultLines[0].contains(QStringLiteral("move 211")), qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("exception")), qPrintable(errors));
    QSettings stored(config.filePath(QStringLiteral("Tervo/Tervo.ini")), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Quorvin/Myouji")).toString(), QStringLiteral("山田"));
}

// Checks the variable before any application object exists, because the child constructs its own
// GuardedApplication.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QApplication application(argc, argv);
    FaultGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fault_guard.moc"
