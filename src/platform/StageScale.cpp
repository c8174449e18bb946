#include "platform/StageScale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

// The picture window with its title bar, the gap and the message window, in 1x pixels.
constexpr QSize kStagePixels(490, 360 + 32 + 13 + 100);
// Room left for panels and the window manager's own margins.
constexpr double kComfortableShare = 0.9;
constexpr int kLargestFactor = 3;

// Asks the window system for the primary screen's size. No application exists yet, so a
// short-lived one is made for the question.
QSize primaryScreenPixels() {
    qunsetenv("QT_SCALE_FACTOR");
    int argc = 1;
    char name[] = "Quorvin";
    char* argv[] = {name, nullptr};
    const QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

bool isFactor(int factor) {
    return factor >= 1 && factor <= kLargestFactor;
}

// Asking the window system costs a connection of its own: the launcher asks once and the game
// it starts (and every process they start in turn) inherits the answer.
int automaticFactor() {
    const char* const inherited = "QUORVIN_AUTOMATIC_SCALE";
    int factor = qEnvironmentVariableIntValue(inherited);
    if (!isFactor(factor)) {
        factor = automaticStageScale(primaryScreenPixels());
        qputenv(inherited, QByteArray::number(factor));
    }
    return factor;
}

} // namespace

int automaticStageScale(QSize screenPixels) {
    for (int factor = kLargestFactor; factor > 1; --factor) {
        const QSize stage = kStagePixels * factor;
        if (stage.width() <= screenPixels.width() * kComfortableShare &&
            stage.height() <= screenPixels.height() * kComfortableShare)
            return factor;
    }
    return 1;
}

void useStageScale(int factor) {
    if (!isFactor(factor))
        factor = automaticFactor();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

} // namespace platform
