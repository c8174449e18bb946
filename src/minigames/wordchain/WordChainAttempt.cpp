/*
 * Holds one attempt's words, numbered from 1, with a parallel kind for each word. A word starts as
 * Correct or Decoy and becomes Said once a colleague picks it or the player's answer on it is
 * judged safe. fillOptions redraws option slots 1 to 3 until one still holds a Correct word. laps
 * returns 0 when too few Correct words exist, which keeps both redrawing loops from running
 * without end.
 */
#include "minigames/wordchain/WordChainAttempt.h"

#include "platform/Random.h"

#include <algorithm>

namespace QVN {
namespace {

const QChar kDecoyMark(0xFF0A); // "＊"

} // namespace

WordChainAttempt::WordChainAttempt(const WordChainTheme& theme) : m_title(theme.title) {
    for (const QString& written : theme.words) {
        const bool decoy = written.startsWith(kDecoyMark);
        m_words << (decoy ? written.mid(1) : written);
        m_kinds.push_back(decoy ? WordKind::Decoy : WordKind::Correct);
    }
}

int WordChainAttempt::lapsFor(int wordCount) {
    // Example: 29 words give 25 / 5 = 5 laps, 8 words give 0, and any count above 33 is held at 5.
    return std::clamp((wordCount - 4) / 5, 0, 5);
}

int WordChainAttempt::correctCount() const {
    return static_cast<int>(std::count(m_kinds.begin(), m_kinds.end(), WordKind::Correct));
}

int WordChainAttempt::laps() const {
    const int laps = lapsFor(wordCount());
    // Each lap uses four correct words, so 5 laps need 20; with fewer the attempt is refused, not
    // shortened.
    return correctCount() >= laps * kTurnsPerLap ? laps : 0;
}

int WordChainAttempt::randomWord() const {
    return platform::randomBelow(wordCount()) + 1;
}

int WordChainAttempt::pickColleagueWord() {
    int number = 0;
    do
        number = randomWord();
    while (kind(number) != WordKind::Correct);
    m_kinds[number - 1] = WordKind::Said;
    return number;
}

void WordChainAttempt::fillOptions() {
    const auto offersCorrect = [this] {
        return std::any_of(m_options.begin() + 1, m_options.end(),
                           [this](int number) { return kind(number) == WordKind::Correct; });
    };
    do
        std::generate(m_options.begin() + 1, m_options.end(), [this] { return randomWord(); });
    while (!offersCorrect());
}

QString WordChainAttempt::optionWord(int option) const {
    return isOption(option) ? word(m_options[option]) : QString();
}

WordChainVerdict WordChainAttempt::judge(int option) {
    if (!isOption(option))
        return {QStringLiteral("時間切れ！アウト！"), true};
    const int number = m_options[option];
    if (kind(number) == WordKind::Decoy)
        return {m_title + QStringLiteral("じゃない！アウト！"), true};
    if (kind(number) == WordKind::Said)
        return {QStringLiteral("一度言った！アウト！"), true};
    m_kinds[number - 1] = WordKind::Said;
    return {QStringLiteral("セーフ！"), false};
}

} // namespace QVN
