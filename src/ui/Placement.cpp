#include "ui/Placement.h"

#include "platform/Numbers.h"
#include "platform/Screen.h"
#include "ui/GameForm.h"
#include "ui/MainMessage.h"

#include <QPointer>

namespace QVN {

int HalfDifferenceTwips(double larger, double smaller) {
    return static_cast<int>(platform::RoundHalfEven(larger - smaller)) / 2;
}

void CentreWindow(GameForm& window) {
    window.setPlacement([target = QPointer<GameForm>(&window)] {
        if (target)
            CentreWindow(*target);
    });
    const QSize screen = platform::ScreenSizeTwips();
    window.moveTwips(HalfDifferenceTwips(screen.width(), window.outerWidthTwips()),
                     HalfDifferenceTwips(screen.height(), window.outerHeightTwips()));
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
    const QSize screen = platform::ScreenSizeTwips();
    const int stageTop = HalfDifferenceTwips(screen.height(), stage.outerHeightTwips()) - 1000;
    stage.moveTwips(HalfDifferenceTwips(screen.width(), stage.outerWidthTwips()), stageTop);
    message.moveTwips(HalfDifferenceTwips(screen.width(), message.outerWidthTwips()),
                      stage.outerHeightTwips() + stageTop + 200);
}

} // namespace QVN
