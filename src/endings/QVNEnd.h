#pragma once

#include "state/GameState.h"
#include "ui/GameForm.h"
#include "ui/GameTimer.h"
#include "ui/ImageControl.h"

#include <QLabel>

// The staff roll: the credits sheet scrolls up through Frame1 while the scene panel Picture1
// shows parts of the story's pictures, changing three times.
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
    QWidget Frame1;
    QWidget Picture2;
    QLabel Label1;
    GameTimer Timer1;

private:
    void placeSheet();

    QVN::Int16 RollTicks = 0;
    int m_sheetTopTwips = 0;
};
