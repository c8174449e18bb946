#pragma once

#include <QPixmap>
#include <QString>

// The board window's built-in pictures, by name (the list with sizes is in
// assets/builtin/boardgame.txt).
namespace QVN::BoardPictures {

QPixmap Work(int frame);
QPixmap Piece(const QString& who, int frame);
// The dice store: faces 0 to 5, the phone mark 6, the modifiers 7 to 10.
QPixmap DicePicture(int index);
QPixmap TurnFace(int index);
QPixmap Secretary();
QPixmap ClearPicture(int index);

} // namespace QVN::BoardPictures
