/*
 * Base for the game's windows. It sizes and places them in twips through the platform conversion,
 * and keeps a placement callback that runs again when the window frame changes. It refuses a close
 * by the player unless beginProgramUnload was called first.
 */
#include "ui/GameForm.h"

#include "platform/ProgramEnd.h"
#include "platform/Screen.h"
#include "ui/Colours.h"

#include <QCloseEvent>

using platform::pixelsToTwips;
using platform::twipsToPixels;

GameForm::GameForm(QWidget* parent) : QWidget(parent) {}

void GameForm::Form_QueryUnload(bool& cancel) {
    // Always cancels, so a close from the player is ignored.
    cancel = true;
}

void GameForm::setBackColor(const QColor& color) {
    ui::setColours(*this, color);
}

void GameForm::setClientSizeTwips(int widthTwips, int heightTwips) {
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void GameForm::placeTwips(QWidget& control, int leftTwips, int topTwips, int widthTwips,
                          int heightTwips) {
    control.setGeometry(twipsToPixels(leftTwips), twipsToPixels(topTwips),
                        twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

int GameForm::leftTwips() const {
    return pixelsToTwips(frameGeometry().x());
}

int GameForm::topTwips() const {
    return pixelsToTwips(frameGeometry().y());
}

int GameForm::outerWidthTwips() const {
    return pixelsToTwips(frameGeometry().width());
}

int GameForm::outerHeightTwips() const {
    return pixelsToTwips(frameGeometry().height());
}

void GameForm::moveTwips(int leftTwips, int topTwips) {
    move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

void GameForm::setPlacement(std::function<void()> place) {
    m_placement = std::move(place);
    // Remembers the frame this placement was made for, so only a later change of frame runs it
    // again.
    m_placedFrame = frameMargins();
}

QMargins GameForm::frameMargins() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // Each margin is the frame's thickness on that side; for example, a 30-pixel title bar gives a
    // top margin of 30.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool GameForm::event(QEvent* event) {
    // The base class handles the event first, so any geometry read afterwards already reflects it.
    const bool handled = QWidget::event(event);
    // A frame that leaves the client in place brings no move: the first paint or activation
    // after it is the next chance to see it.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        placeAgainIfFramed();
        break;
    default:
        break;
    }
    return handled;
}

void GameForm::placeAgainIfFramed() {
    if (m_placement && frameMargins() != m_placedFrame) {
        // Stored before the call, so a move caused by the placement itself finds the frame
        // unchanged and does not run the placement again.
        m_placedFrame = frameMargins();
        m_placement();
    }
}

void GameForm::beginProgramUnload() {
    m_programUnload = true;
}

void GameForm::closeEvent(QCloseEvent* event) {
    // While the program is ending, every close is accepted without asking.
    if (m_programUnload) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void endOnPlayerClose() {
    platform::endProgram();
}
