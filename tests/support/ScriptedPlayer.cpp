/*
 * Drives the game from a timer: each tick runs the added handlers, then the built-in moves in a
 * fixed order, and stops at the first that reports it acted, so at most one action happens per
 * tick. Each move looks for its window, records what it sees in the public lists and clicks with
 * QTest; queued choice and save answers are used front first, and an empty queue falls back to the
 * first button or to accepting.
 */
#include "support/ScriptedPlayer.h"

#include "core/GOverform.h"
#include "settings/SaveForm.h"
#include "settings/SetProp.h"
#include "ui/ClickableLabel.h"
#include "ui/MainMessage.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

ScriptedPlayer::ScriptedPlayer(int tickMs) {
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &ScriptedPlayer::tick);
    m_timer.start();
}

void ScriptedPlayer::queueChoice(const QString& caption) {
    m_choices.emplace_back(caption);
}

void ScriptedPlayer::queueChoice(int number) {
    m_choices.emplace_back(number);
}

void ScriptedPlayer::addHandler(std::function<bool()> handler) {
    m_handlers.push_back(std::move(handler));
}

void ScriptedPlayer::tick() {
    // A paused player does nothing, not even the added handlers.
    if (m_paused)
        return;
    for (const auto& handler : m_handlers) {
        if (handler())
            return;
    }
    using Move = bool (ScriptedPlayer::*)();
    for (Move move : {&ScriptedPlayer::advanceLine, &ScriptedPlayer::answerChoice,
                      &ScriptedPlayer::fillSettingsWindow, &ScriptedPlayer::answerSavePrompt,
                      &ScriptedPlayer::answerGameOver, &ScriptedPlayer::playBoardGame}) {
        if ((this->*move)())
            return;
    }
}

bool ScriptedPlayer::advanceLine() {
    if (!SharedForm<MainMessage>::isLoaded())
        return false;
    MainMessage& message = SharedForm<MainMessage>::get();
    if (message.waiting() != MainMessage::Waiting::Line)
        return false;
    lines << message.Label1->text();
    QTest::mouseClick(message.Label1, Qt::LeftButton);
    return true;
}

bool ScriptedPlayer::answerChoice() {
    if (!SharedForm<MainMessage>::isLoaded())
        return false;
    MainMessage& message = SharedForm<MainMessage>::get();
    if (message.waiting() != MainMessage::Waiting::Choice)
        return false;
    QStringList offered;
    QPushButton* chosen = nullptr;
    // Nothing queued means button 1. A queued answer is popped only after a button matched it, and
    // a miss stops the test with qFatal.
    const QVariant answer = m_choices.empty() ? QVariant(1) : m_choices.front();
    for (int index = 0; index < 3; ++index) {
        QPushButton* button = message.cmdSentakusi[index];
        if (!button->isVisible())
            continue;
        offered << button->text();
        // A number names the slot, hidden slots included: queueChoice(2) picks cmdSentakusi[1],
        // and only when it is visible.
        const bool byNumber = answer.typeId() == QMetaType::Int;
        if (byNumber ? answer.toInt() == index + 1 : answer.toString() == button->text())
            chosen = button;
    }
    choicesOffered << offered.join(QStringLiteral(" / "));
    if (!chosen)
        qFatal("ScriptedPlayer: no button \"%s\" among %s", qPrintable(answer.toString()),
               qPrintable(offered.join(QStringLiteral(", "))));
    if (!m_choices.empty())
        m_choices.pop_front();
    choicesMade << chosen->text();
    QTest::mouseClick(chosen, Qt::LeftButton);
    return true;
}

void typeText(QLineEdit* box, const QString& text) {
    box->setFocus();
    // Select-all then Delete empties the box first, so the committed string replaces the old text
    // rather than adding to it.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(box, &typed);
}

namespace {

void typeInto(QLineEdit* box, const QString& text) {
    // Only a null string skips the box; an empty one still clears it.
    if (!text.isNull())
        typeText(box, text);
}

template <class W> W* shownWindow() {
    // isLoaded is checked first so that get is only called on a form already loaded.
    if (!SharedForm<W>::isLoaded() || !SharedForm<W>::get().isVisible())
        return nullptr;
    return &SharedForm<W>::get();
}

} // namespace

bool ScriptedPlayer::fillSettingsWindow() {
    SetProp* window = shownWindow<SetProp>();
    if (!window)
        return false;
    typeInto(window->Text1, m_settings.familyName);
    typeInto(window->Text2, m_settings.givenName);
    typeInto(window->Text3, m_settings.oldCompany);
    typeInto(window->Text4, m_settings.newCompany);
    ++settingsFilled;
    // Command2[1] continues and Command2[0] starts; continue is pressed only when asked for and
    // shown, else start.
    const bool canContinue = window->Command2[1]->isVisible();
    QTest::mouseClick(window->Command2[m_settings.continueGame && canContinue ? 1 : 0],
                      Qt::LeftButton);
    return true;
}

bool ScriptedPlayer::answerSavePrompt() {
    SaveForm* prompt = shownWindow<SaveForm>();
    if (!prompt)
        return false;
    const bool accept = m_saveAnswers.empty() || m_saveAnswers.front();
    if (!m_saveAnswers.empty())
        m_saveAnswers.pop_front();
    saveAnswers << accept;
    // Command1[0] accepts and Command1[1] declines.
    QTest::mouseClick(prompt->Command1[accept ? 0 : 1], Qt::LeftButton);
    return true;
}

bool ScriptedPlayer::answerGameOver() {
    GOverform* window = shownWindow<GOverform>();
    // Acts only once the first button shows; index 0 undoes and index 1 quits.
    if (!window || !window->Command1[0]->isVisible())
        return false;
    const int index = m_gameOverAnswer == GameOverAnswer::Undo ? 0 : 1;
    QTest::mouseClick(window->Command1[index], Qt::LeftButton);
    return true;
}
