#pragma once

#include "Cast.h"

#include <QImage>
#include <QSize>

// Small pictures of the windows: board pieces, dice, call icons, portraits and the like. Each
// is drawn to fill the size it is asked for.
namespace art {

QImage DiceFace(QSize size, int pips);
QImage PhoneMark(QSize size);
QImage Modifier(QSize size, const QString& label);
QImage WorkPiece(QSize size, int frame);
// A board piece: a small walking figure; frame 1 and 2 swing the legs.
QImage Piece(QSize size, Member member, int frame);
QImage ClapIcon(QSize size);
QImage TambourineIcon(QSize size);
QImage ShoutIcon(QSize size);
// The player's open hand, seen from below, that tosses the volleyball.
QImage TossingHand(QSize size);
QImage Portrait(QSize size, Member member, Outfit outfit);
QImage FullFigure(QSize size, Member member, Outfit outfit);
QImage Witch(QSize size);
QImage TrainYou(QSize size);
// The time recorder of the save prompt: 1 resting, 2 punching a card, 3 the rare frame.
QImage TimeRecorder(QSize size, int frame);
QImage TimeCardStrip(QSize size);
QImage ClearCheer(QSize size);
QImage ClearBanner(QSize size);
QImage CompanyBuilding(QSize size);
QImage Bouquet(QSize size);
// A neat card showing the words of a picture nobody has drawn yet.
QImage WordCard(QSize size, const QString& words);

} // namespace art
