/*
 * Drives the picture and message windows for the epilogue. It hides them for the staff roll,
 * reopens them on a closing background, writes the end mark and slides the end picture down in
 * sprite slot 0.
 */
#include "endings/StoryStage.h"

#include "platform/Pacing.h"
#include "platform/Screen.h"
#include "ui/ClickableLabel.h"
#include "ui/ImageControl.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/Placement.h"

#include <QLabel>

namespace QVN {
namespace {

constexpr int kSlideSteps = 41;
constexpr int kSlideStepTwips = 100;
constexpr int kSlidePauseMs = 50;

MainPicture& stage() {
    return SharedForm<MainPicture>::get();
}

MainMessage& messageWindow() {
    return SharedForm<MainMessage>::get();
}

} // namespace

void hideStoryWindows() {
    stage().hide();
    messageWindow().hide();
    for (ImageControl* face : stage().Face)
        face->loadPicture(QString());
}

void openClosingScene(const QString& background) {
    if (!background.isEmpty())
        stage().setPicture(background);
    LayoutWindows(stage());
    stage().show();
    messageWindow().show();
}

void showEndMark() {
    messageWindow().Label1->setText(QStringLiteral("おしまい。"));
    messageWindow().Label2->setText(QString());
}

void slideInTheEnd() {
    ImageControl& theEnd = *stage().Face[0];
    theEnd.loadPicture(QStringLiteral("theend"));
    const int widthTwips = platform::pixelsToTwips(theEnd.width());
    const int left = halfDifferenceTwips(platform::pixelsToTwips(stage().width()), widthTwips);
    // Starting at minus its own height puts its bottom edge at the stage's top, just out of sight.
    int top = -platform::pixelsToTwips(theEnd.height());
    theEnd.moveTwips(left, top);
    theEnd.show();
    // 41 steps of 100 twips move the picture 4100 twips down from its start, with a 50 ms pause
    // after each step, about 2 s in all.
    for (int step = 0; step < kSlideSteps; ++step) {
        top += kSlideStepTwips;
        theEnd.moveTwips(left, top);
        platform::pause(kSlidePauseMs);
    }
}

} // namespace QVN
