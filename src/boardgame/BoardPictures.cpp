/*
 * Loads the board window's pictures from the built-in store by name, each at a fixed size: pieces
 * and the secretary at 16 by 32, dice faces at 40 by 40, modifiers at 60 by 30, and turn faces at
 * 64 by 64. Frames and indexes count from zero but the names are one-based, so frame 0 of work is
 * board_work_1.
 */
#include "boardgame/BoardPictures.h"

#include "ui/BuiltInPictures.h"

#include <array>

namespace QVN::BoardPictures {
namespace {

const QSize kPieceSize(16, 32);
const QSize kDiceSize(40, 40);
const QSize kModifierSize(60, 30);
const QSize kFaceSize(64, 64);

QString numbered(const char* stem, int number) {
    return QString::fromLatin1(stem) + QString::number(number);
}

} // namespace

QPixmap work(int frame) {
    return ui::builtInPicture(numbered("board_work_", frame + 1), kPieceSize);
}

QPixmap piece(const QString& who, int frame) {
    return ui::builtInPicture(QStringLiteral("board_%1_%2").arg(who).arg(frame + 1), kPieceSize);
}

QPixmap dicePicture(int index) {
    static const std::array<const char*, 5> special{"board_dice_phone", "board_mod_plus1",
                                                    "board_mod_plus2", "board_mod_none",
                                                    "board_mod_times2"};
    // Indexes 0 to 5 are the pip faces, named board_dice_1 to board_dice_6.
    if (index < 6)
        return ui::builtInPicture(numbered("board_dice_", index + 1), kDiceSize);
    // Index 6 is the phone mark at the dice size, and 7 to 10 map in order to the modifier names
    // at the modifier size, so 9 is board_mod_none. at throws for an index past 10.
    return ui::builtInPicture(QString::fromLatin1(special.at(static_cast<std::size_t>(index - 6))),
                              index == 6 ? kDiceSize : kModifierSize);
}

QPixmap turnFace(int index) {
    static const std::array<const char*, 10> names{
        "board_face_player", "board_face_partner", "board_face_boss",   "board_face_shiho",
        "board_face_sumire", "board_face_makoto",  "board_face_kokona", "board_face_naho",
        "board_face_shiori", "board_face_sara"};
    return ui::builtInPicture(QString::fromLatin1(names.at(static_cast<std::size_t>(index))),
                              kFaceSize);
}

QPixmap secretary() {
    return ui::builtInPicture(QStringLiteral("board_secretary"), kPieceSize);
}

// Index 0 gives the first clear picture at 250 by 200, and any other index gives the second at 250
// by 106.
QPixmap clearPicture(int index) {
    return index == 0 ? ui::builtInPicture(QStringLiteral("board_clear_1"), QSize(250, 200))
                      : ui::builtInPicture(QStringLiteral("board_clear_2"), QSize(250, 106));
}

} // namespace QVN::BoardPictures
