#pragma once

#include "endings/RollFrame.h"
#include "state/GameState.h"
#include "ui/GameForm.h"
#include "ui/GameTimer.h"
#include "ui/ImageControl.h"

#include <QElapsedTimer>
#include <QLabel>

// The staff roll: the credits sheet scrolls up through Frame1 while the scene panel Picture1
// shows parts of the story's pictures, changing three times. Timer1 counts the roll's ticks
// (the pictures and the end of the sheet go by them); what shows in Frame1 glides with the
// clock, one device pixel at a time.
class QVNEnd : public GameForm {
    Q_OBJECT
public:
    QVNEnd();

    void Form_Load() override;
    // Every close, the player's or the program's, stops the ending song and ends the wait.
    void Form_QueryUnload(bool& cancel) override;
    void Timer1_Timer();

    // The sheet starts just below the visible area with the credits text on it, the panel
    // shows the letter, and the timer starts.
    void prepareRoll(const QString& rollText);
    // The sheet has moved up past its own height.
    bool rollScrolledAway() const;
    // Shows the picture of the key in the panel, shifted so that the part from
    // (-leftTwips, -topTwips) shows through.
    void showScenePicture(const QString& key, int leftTwips, int topTwips);
    void stopRoll();

    QWidget Picture1;
    ImageControl Image1;
    QLabel Label2;
    RollFrame Frame1;
    // The sheet as laid out (Frame1 draws it); its place follows the ticks.
    QWidget Picture2;
    QLabel Label1;
    GameTimer Timer1;

private:
    void placeSheet();
    void glide();

    QElapsedTimer m_rollClock;
    QTimer m_glideTimer;
    QVN::Int16 RollTicks = 0;
    int m_sheetTopTwips = 0;
};
