/*
 * Places windows by their outer size in twips against the screen. Each placement registers itself
 * on its windows, so it runs again when a frame arrives later. QPointer drops that rerun once the
 * window is deleted.
 */
#include "ui/Placement.h"

#include "platform/Numbers.h"
#include "platform/Screen.h"
#include "ui/GameForm.h"
#include "ui/MainMessage.h"

#include <QPointer>

namespace QVN {

// For example, a difference of 8055 gives 4027, and 598.5 first rounds to 598, giving 299.
int halfDifferenceTwips(double larger, double smaller) {
    return static_cast<int>(platform::roundHalfEven(larger - smaller)) / 2;
}

void CentreWindow(GameForm& window) {
    window.setPlacement([target = QPointer<GameForm>(&window)] {
        if (target)
            CentreWindow(*target);
    });
    const QSize screen = platform::screenSizeTwips();
    window.moveTwips(halfDifferenceTwips(screen.width(), window.outerWidthTwips()),
                     halfDifferenceTwips(screen.height(), window.outerHeightTwips()));
}

void LayoutWindows(GameForm& stage) {
    MainMessage& message = SharedForm<MainMessage>::get();
    const auto placeAgain = [target = QPointer<GameForm>(&stage)] {
        if (target)
            LayoutWindows(*target);
    };
    stage.setPlacement(placeAgain);
    message.setPlacement(placeAgain);
    message.followStage(stage);
    const QSize screen = platform::screenSizeTwips();
    // Example: a screen 11520 high and a stage 5700 high give 2910 − 1000 = 1910, and the message
    // top is then 5700 + 1910 + 200 = 7810.
    const int stageTop = halfDifferenceTwips(screen.height(), stage.outerHeightTwips()) - 1000;
    stage.moveTwips(halfDifferenceTwips(screen.width(), stage.outerWidthTwips()), stageTop);
    message.moveTwips(halfDifferenceTwips(screen.width(), message.outerWidthTwips()),
                      stage.outerHeightTwips() + stageTop + 200);
}

} // namespace QVN
