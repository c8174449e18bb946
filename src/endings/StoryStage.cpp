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

void HideStoryWindows() {
    stage().hide();
    messageWindow().hide();
    for (ImageControl* face : stage().Face)
        face->LoadPicture(QString());
}

void OpenClosingScene(const QString& background) {
    if (!background.isEmpty())
        stage().setPicture(background);
    LayoutWindows(stage());
    stage().show();
    messageWindow().show();
}

void ShowEndMark() {
    messageWindow().Label1->setText(QStringLiteral("おしまい。"));
    messageWindow().Label2->setText(QString());
}

void SlideInTheEnd() {
    ImageControl& theEnd = *stage().Face[0];
    theEnd.LoadPicture(QStringLiteral("theend"));
    const int widthTwips = platform::PixelsToTwips(theEnd.width());
    const int left = HalfDifferenceTwips(platform::PixelsToTwips(stage().width()), widthTwips);
    int top = -platform::PixelsToTwips(theEnd.height());
    theEnd.moveTwips(left, top);
    theEnd.show();
    for (int step = 0; step < kSlideSteps; ++step) {
        top += kSlideStepTwips;
        theEnd.moveTwips(left, top);
        platform::Pause(kSlidePauseMs);
    }
}

} // namespace QVN
