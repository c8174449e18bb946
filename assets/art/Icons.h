#pragma once

#include "Cast.h"

#include <QImage>
#include <QSize>

class QPainter;

// Small pictures of the windows: board pieces, dice, call icons, portraits and the like. Each
// is drawn to fill the size it is asked for.
namespace art {

QImage diceFace(QSize size, int pips);
QImage phoneMark(QSize size);
QImage modifier(QSize size, const QString& label);
QImage workPiece(QSize size, int frame);
// A board piece: a small walking figure; frame 1 and 2 swing the legs.
QImage piece(QSize size, Member member, int frame);
QImage clapIcon(QSize size);
QImage tambourineIcon(QSize size);
QImage shoutIcon(QSize size);
// The player's two open hands, seen from below, that toss the volleyball.
QImage tossingHand(QSize size);
enum class Drink { None, Beer, Glass, Cocktail };
// Head and shoulders; with a drink raised in her hand at the bar.
QImage portrait(QSize size, Member member, Outfit outfit, Drink drink = Drink::None);
// The same drawing on any painter, such as one that writes SVG.
void paintPortrait(QPainter& painter, QSizeF size, Member member, Outfit outfit,
                   Drink drink = Drink::None);
QImage fullFigure(QSize size, Member member, Outfit outfit, bool armsUp);
QImage witch(QSize size);
QImage trainYou(QSize size);
// The time recorder of the save prompt: 1 resting, 2 punching a card, 3 the rare frame.
QImage timeRecorder(QSize size, int frame, int transparentRight);
QImage timeCardStrip(QSize size);
// The board game's clear picture: the partner jumping for joy under an empty banner; the
// announced one has the banner filled in and her eyes smiling shut, and is cut to the height
// asked for, so that it lies exactly over the top part of the first.
QImage clearPicture(QSize size, bool announced);
// The settings window's backdrop: the company on the left, a light panel for the fields.
QImage settingsBackdrop(QSize size);
QImage bouquet(QSize size);
// The partner, full length, bowing with a bouquet in her hands.
QImage partnerWithBouquet(QSize size);
// A neat card showing the words of a picture nobody has drawn yet.
QImage wordCard(QSize size, const QString& words);

} // namespace art
