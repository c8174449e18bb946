#include "support/ScriptedPlayer.h"

#include "ui/ClickableLabel.h"
#include "ui/MainMessage.h"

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
    if (m_paused)
        return;
    for (const auto& handler : m_handlers) {
        if (handler())
            return;
    }
    if (!advanceLine())
        answerChoice();
}

bool ScriptedPlayer::advanceLine() {
    if (!SharedForm<MainMessage>::IsLoaded())
        return false;
    MainMessage& message = SharedForm<MainMessage>::get();
    if (message.waiting() != MainMessage::Waiting::Line)
        return false;
    lines << message.Label1->text();
    QTest::mouseClick(message.Label1, Qt::LeftButton);
    return true;
}

bool ScriptedPlayer::answerChoice() {
    if (!SharedForm<MainMessage>::IsLoaded())
        return false;
    MainMessage& message = SharedForm<MainMessage>::get();
    if (message.waiting() != MainMessage::Waiting::Choice)
        return false;
    QStringList offered;
    QPushButton* chosen = nullptr;
    const QVariant answer = m_choices.empty() ? QVariant(1) : m_choices.front();
    for (int index = 0; index < 3; ++index) {
        QPushButton* button = message.cmdSentakusi[index];
        if (!button->isVisible())
            continue;
        offered << button->text();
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
