/*
 * Makes the game full screen by putting a separate black frameless window behind the game's
 * windows; the guarded pointer to that window is the full-screen state. Turning full screen on
 * creates the window over the primary screen, lowers it, and raises every other visible top-level
 * window. Turning it off closes the window, which deletes it.
 */
#include "ui/FullScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace ui {
namespace {

// Takes no focus and never covers the game: a click on it brings the windows back on top.
class Backdrop : public QWidget {
public:
    Backdrop() {
        setWindowTitle(QStringLiteral("Quorvin"));
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Closing deletes the backdrop, and that is how setFullScreen gets rid of it.
        setAttribute(Qt::WA_DeleteOnClose);
    }

    void raiseGameWindows() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible())
                window->raise();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
    void mousePressEvent(QMouseEvent*) override { raiseGameWindows(); }
    void showEvent(QShowEvent*) override { raiseGameWindows(); }
};

QPointer<Backdrop>& backdrop() {
    static QPointer<Backdrop> window;
    return window;
}

} // namespace

bool isFullScreen() {
    return !backdrop().isNull();
}

void setFullScreen(bool on) {
    if (on == isFullScreen())
        return;
    if (!on) {
        backdrop()->close();
        // Cleared at once, so isFullScreen is already false before the deletion happens.
        backdrop() = nullptr;
        return;
    }
    backdrop() = new Backdrop;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        backdrop()->setGeometry(screen->geometry());
    backdrop()->showFullScreen();
    // The backdrop is lowered and the other windows raised after it is shown, so it stays behind
    // them.
    backdrop()->lower();
    backdrop()->raiseGameWindows();
}

void toggleFullScreen() {
    setFullScreen(!isFullScreen());
}

} // namespace ui
