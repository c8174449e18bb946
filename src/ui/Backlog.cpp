/*
 * Keeps the history of shown lines in one process-wide deque and shows it in a read-only view laid
 * over the message window. recordLine appends to the history and trims it. openBacklog creates the
 * view only when none is open and there is something to show. closeView hands focus back and
 * clears the tracked pointer, so backlogOpen turns false at once.
 */
#include "ui/Backlog.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace ui {
namespace {

std::deque<QString>& lines() {
    static std::deque<QString> history;
    return history;
}

// A guarded pointer: it also turns null by itself if the view is deleted along with its parent
// window.
QPointer<BacklogView>& openView() {
    static QPointer<BacklogView> view;
    return view;
}

} // namespace

void recordLine(const QString& shownText) {
    if (shownText.isEmpty())
        return;
    QString line = shownText;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines().push_back(line);
    // Drops the oldest line once the 201st arrives, so at most kBacklogLines are kept.
    if (lines().size() > kBacklogLines)
        lines().pop_front();
}

const std::deque<QString>& backlogLines() {
    return lines();
}

void clearBacklog() {
    lines().clear();
}

void openBacklog(QWidget& window) {
    if (backlogOpen() || lines().empty())
        return;
    // The window becomes the parent and so owns the view; this pointer only tracks it.
    openView() = new BacklogView(window);
}

bool backlogOpen() {
    return !openView().isNull();
}

BacklogView::BacklogView(QWidget& window) : QPlainTextEdit(&window) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: #30343c; color: #f0f0f0;"));
    setGeometry(window.rect());
    // Plain text only: names the player typed are never read as markup.
    for (const QString& line : lines())
        appendPlainText(line + QLatin1Char('\n'));
    // Starts at the bottom so the newest lines show first; turning the wheel down from there
    // closes the view.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    show();
    setFocus();
}

void BacklogView::closeView() {
    if (QWidget* window = parentWidget())
        window->setFocus();
    hide();
    deleteLater();
    // Cleared at once rather than when deleteLater runs, so backlogOpen is already false and a new
    // view can open during the same event.
    openView() = nullptr;
}

void BacklogView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        closeView();
    else
        QPlainTextEdit::keyPressEvent(event);
    // Every key is accepted, so none passes on to the message window beneath.
    event->accept();
}

void BacklogView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    closeView();
}

void BacklogView::wheelEvent(QWheelEvent* event) {
    const QScrollBar& bar = *verticalScrollBar();
    // A negative y means the wheel turned down, so scrolling down at the end closes the view.
    if (event->angleDelta().y() < 0 && bar.value() >= bar.maximum()) {
        event->accept();
        closeView();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

} // namespace ui
