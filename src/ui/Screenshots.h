#pragma once

#include <QImage>
#include <QString>

// F12 and Print keep a picture of the game as the player sees it.
namespace ui {

// The game's visible windows at their places on the screen, drawn at the screen's own
// resolution; the space between them is black.
QImage gameWindowsPicture();

// Saves the picture as a PNG named by date and time in the pictures folder, under "Quorvin",
// and says so briefly without stopping play. Returns the file written (empty on failure).
QString takeScreenshot();

} // namespace ui
