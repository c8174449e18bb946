#pragma once

#include "state/GameState.h"

#include <QString>

// The steps a chapter is written in: the picture window's scene and sprite slots, the music,
// and the board-game stage. Sprite slots are the picture window's Face(0..2): 0 the body in
// front, 1 an overlay or a second figure, 2 the talking mouth that ShowSpeech flashes.
namespace QVN {

// Loads the picture window with the background, shows it and the message window, and places
// them. Every chapter starts so, and reopens the scene so after a game closed the windows.
void openScene(const QString& background);
// Replaces the background; the empty key clears it.
void setBackground(const QString& background);

// Hides the slot, moves it, loads the picture and shows it.
void showSprite(int slot, int leftTwips, int topTwips, const QString& picture);
// The same but leaves the slot hidden: a talking overlay waits for ShowSpeech to flash it.
void placeSprite(int slot, int leftTwips, int topTwips, const QString& picture);
void hideSprite(int slot);

// A character on the stage: the body shown in slot 0 and the talking mouth placed in slot 2.
struct Figure {
    const char* body;
    int bodyLeft;
    int bodyTop;
    const char* mouth;
    int mouthLeft;
    int mouthTop;
};
void showFigure(const Figure& figure);

// The smile over the partner's first pose, in the overlay slot.
void showPartnerSmile();

// Places the partner heroine in pose 1, 2 or 3: her figure, and in pose 3 her smile in slot 1
// (the other poses hide slot 1). Other values change nothing.
void ShowPartnerPose(Int16 pose);

// The mouth overlay moves to the speaker's face, then she speaks (scenes where several people
// stand in one picture or sit at one table).
void speakAt(const QString& speaker, int mouthLeft, int mouthTop, const QString& mouth,
             const QString& text);
void revealSprite(int slot);
// Loads the empty picture into the slot.
void clearSprite(int slot);

// Animation frames move a shown sprite, then wait and let pending events run.
void moveSprite(int slot, int leftTwips, int topTwips);
void animationFrame(int pauseMs);
// How far a sprite can drop before its lower edge meets the bottom of the scene.
int spriteFloorTwips(int slot);

// The screen flashes: the background goes blank (white) and comes back, the given number of
// times; the scene's back colour is the same afterwards.
void flashBackground(const QString& background, int times, int pauseMs);

// Stops what plays and starts the piece, looping.
void changeMusic(const QString& midiFile);
// Lets the piece playing end first: the new one starts when the keeper finds the device idle.
void followMusic(const QString& midiFile);
void silence();

// Records the stage of the next office board game (0 to 4).
void storeBoardStage(Int16 stage);

// The company names the player typed (empty when missing).
QString oldCompanyName();
QString newCompanyName();

// How the partner and the others address the player: family name + くん.
QString playerKun();

} // namespace QVN
