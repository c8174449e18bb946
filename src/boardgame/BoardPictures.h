#pragma once

#include <QPixmap>
#include <QString>

// The board window's built-in pictures, by name (the list with sizes is in
// assets/builtin/boardgame.txt).
namespace QVN::BoardPictures {

QPixmap work(int frame);
QPixmap piece(const QString& who, int frame);
// The dice store: faces 0 to 5, the phone mark 6, the modifiers 7 to 10.
QPixmap dicePicture(int index);
QPixmap turnFace(int index);
QPixmap secretary();
QPixmap clearPicture(int index);

} // namespace QVN::BoardPictures
