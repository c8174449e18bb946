/*
 * Runs the test executable again under a private Xvfb server, with openbox as window manager when
 * it is installed, and passes the child's exit status back. The child gets QT_QPA_PLATFORM=xcb and
 * DISPLAY, so onX holds in it and it runs the suite itself instead of starting another server.
 */
#include "support/PrivateDisplay.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

bool onX() {
    return qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("xcb") &&
           qEnvironmentVariableIsSet("DISPLAY");
}

bool toolsPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// Until the manager has taken the screen, xdotool finds no active-window support.
void waitForWindowManager(const QProcessEnvironment& environment) {
    // At most 50 queries 100 ms apart, about five seconds, before play goes on without the
    // manager.
    for (int attempt = 0; attempt < 50; ++attempt) {
        QProcess query;
        query.setProcessEnvironment(environment);
        query.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
        query.waitForFinished();
        if (!query.readAllStandardError().contains("_NET_ACTIVE_WINDOW"))
            return;
        QThread::msleep(100);
    }
}

} // namespace

std::optional<int> runOnPrivateDisplay(int argc, char** argv) {
    if (onX() || !toolsPresent())
        return std::nullopt;
    // Needed for applicationFilePath and arguments; being local, it is gone before the caller
    // builds its own application.
    QCoreApplication app(argc, argv);
    QProcess server;
    // The server picks a free display and writes its number on the given descriptor.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    // Waits up to 10 s for the display number; on failure the caller runs the suite itself, and
    // the QProcess destructor kills the server.
    if (!server.waitForStarted() || !server.waitForReadyRead(10000))
        return std::nullopt;
    // -displayfd 1 sends the number to standard output, so a line such as "99" gives ":99".
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine().trimmed());

    // A window manager, where there is one, puts frames around the windows as on a desktop.
    QProcess windowManager;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        windowManager.setProcessEnvironment(environment);
        windowManager.start(QStringLiteral("openbox"), {});
        if (windowManager.waitForStarted())
            waitForWindowManager(environment);
    }

    QProcess suite;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    suite.setProcessEnvironment(environment);
    suite.setProcessChannelMode(QProcess::ForwardedChannels);
    // The arguments without the program name, since start takes the program separately.
    suite.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
    suite.waitForFinished(-1);
    windowManager.terminate();
    windowManager.waitForFinished();
    server.terminate();
    server.waitForFinished();
    // A child that crashed counts as a failure, exit code 1.
    return suite.exitStatus() == QProcess::NormalExit ? suite.exitCode() : 1;
}

bool realInputAvailable() {
    return QGuiApplication::platformName() == QStringLiteral("xcb") &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}
