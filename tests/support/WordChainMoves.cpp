/*
 * Each call from the scripted player ends the fanfare if the fake engine has it open. Then, once
 * the word-chain window exists, it records what the window shows and tries moves in a fixed order:
 * rules page, give up, answer. It returns true for the first move that acts. A theme announcement
 * starts an attempt: the correct words come from the theme file and the words said are forgotten.
 */
#include "support/WordChainMoves.h"

#include "minigames/wordchain/WordChainThemes.h"
#include "minigames/wordchain/YamateGame.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "ui/ClickableLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kThemeAnnouncement = QStringLiteral("今回のテーマは");

// Gathers the words of every theme with this title, leaving out those that begin with character
// 0xFF0A. Without a theme file the set is empty and no word is ever pressed.
QSet<QString> correctWords(const QString& title) {
    QSet<QString> correct;
    const auto themes = QVN::loadWordChainThemes();
    if (!themes)
        return correct;
    for (const QVN::WordChainTheme& theme : *themes)
        if (theme.title == title)
            for (const QString& word : theme.words)
                if (!word.startsWith(QChar(0xFF0A)))
                    correct.insert(word);
    return correct;
}

} // namespace

WordChainMoves::WordChainMoves(ScriptedPlayer& player, FakeAudioEngine* audio) : m_audio(audio) {
    player.addHandler([this] { return act(); });
}

bool WordChainMoves::act() {
    if (m_audio && m_audio->openMidi == QStringLiteral("wgfanf.mid"))
        m_audio->finishPiece();
    if (!SharedForm<YamateGame>::isLoaded())
        return false;
    YamateGame& window = SharedForm<YamateGame>::get();
    watch(window);
    return turnRulesPage(window) || giveUp(window) || answer(window);
}

void WordChainMoves::watch(const YamateGame& window) {
    const QString said = window.Label2->text();
    if (said != m_lastSaid) {
        m_lastSaid = said;
        if (said.startsWith(kThemeAnnouncement)) {
            ++attempts;
            // The title is the text after the announcement, less its final character.
            m_correct = correctWords(said.mid(kThemeAnnouncement.size()).chopped(1));
            m_said.clear();
        } else if (!said.isEmpty()) {
            m_said.insert(said);
            wordsShown << said;
        }
    }
    const QString verdict = window.Label3->text();
    if (verdict != m_lastVerdict && !verdict.isEmpty()) {
        verdicts << verdict;
        m_lastSaid.clear(); // the next attempt may announce the same theme again
    }
    m_lastVerdict = verdict;
}

bool WordChainMoves::turnRulesPage(YamateGame& window) {
    // A page counts as new only when Label4's text changes, so each page is turned once even if
    // act is called again while it stays.
    if (!window.Label4->isVisible() || window.Label4->text() == m_rulesTurned)
        return false;
    m_rulesTurned = window.Label4->text();
    if (++m_pagesTurned == 1)
        QTest::mouseClick(window.Label4, Qt::LeftButton);
    else
        QTest::keyClick(&window, Qt::Key_Space);
    return true;
}

bool WordChainMoves::giveUp(YamateGame& window) {
    if (!window.Command2->isVisible())
        return false;
    if (!firstAttemptOfferingGiveUp)
        firstAttemptOfferingGiveUp = attempts;
    if (attempts != giveUpInAttempt)
        return false;
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    return true;
}

bool WordChainMoves::answer(YamateGame& window) {
    const bool asked = window.Command1[0]->isVisible();
    const bool wasAnswered = m_answered;
    // Stays true while the same word buttons stay visible, so a question gets at most one click.
    // It resets when they hide and never becomes true in a silent attempt.
    m_answered = asked && (m_answered || attempts > silentAttempts);
    if (!asked || wasAnswered || attempts <= silentAttempts)
        return false;
    for (QPushButton* button : window.Command1)
        wordsShown << button->text();
    for (QPushButton* button : window.Command1) {
        if (m_correct.contains(button->text()) && !m_said.contains(button->text())) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}
