/*
 * Builds the final choice's captions from the candidate heroines and turns the pressed button into
 * EndingHeroine.
 */
#include "scenario/Heroines.h"

#include "ui/Lines.h"

namespace QVN {

QString finalChoiceLabel(Int16 heroine) {
    static const std::array<QString, 8> labels{
        QString(),
        QStringLiteral("人事のシホリン"),
        QStringLiteral("管財課のすみれちゃん"),
        QStringLiteral("経理の大河内さん"),
        QStringLiteral("受付のここなちゃん"),
        QStringLiteral("勤労課の東雲さん"),
        QStringLiteral("教育課のシオちゃん"),
        QStringLiteral("秘書の北条さん"),
    };
    // Index 0 also holds the empty text, so candidate 0 reads as blank, the same as out-of-range
    // values.
    if (heroine < 0 || heroine >= static_cast<Int16>(labels.size()))
        return QString();
    return labels[static_cast<std::size_t>(heroine)];
}

FinalChoiceCaptions finalChoiceCaptionsFor(const std::array<Int16, 4>& candidates) {
    return {finalChoiceLabel(candidates[1]) + QStringLiteral("だな。"),
            finalChoiceLabel(candidates[2]) + QStringLiteral("みたいな子が…"),
            QStringLiteral("ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。")};
}

void askFinalChoice() {
    const FinalChoiceCaptions captions = finalChoiceCaptionsFor(CandidateHeroine);
    AskChoice(captions.rooftop, captions.middle, captions.partner);
    // The captions are built before this line, but the partner's caption is fixed text, so button
    // 3 still matches candidate 8. For example, button 2 after the spreadsheet answer on the
    // training day gives EndingHeroine 6. Any other result keeps the old value.
    CandidateHeroine[3] = 8;
    if (ChoiceResult >= 1 && ChoiceResult <= 3)
        EndingHeroine = CandidateHeroine[static_cast<std::size_t>(ChoiceResult)];
}

} // namespace QVN
