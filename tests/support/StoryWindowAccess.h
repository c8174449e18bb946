#pragma once

#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QApplication>
#include <QtTest>

// The story windows as the suites that drive them reach them: each loads its window on first use.
inline MainMessage& message() {
    return SharedForm<MainMessage>::get();
}

inline MainPicture& stage() {
    return SharedForm<MainPicture>::get();
}

// The message window waits for the player to go on past a line.
inline bool lineWaits() {
    return message().waiting() == MainMessage::Waiting::Line;
}

// Gives the window the keyboard and waits until the window system has done so.
inline void activate(QWidget& window) {
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}
