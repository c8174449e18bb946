#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <deque>

// The lines the player has read, to read back: the last kBacklogLines lines as they were shown
// (speaker and text, always plain text). The view opens over the message window and closes on
// Escape, a click, or the wheel turned down past its end; the story waits meanwhile.
namespace ui {

inline constexpr std::size_t kBacklogLines = 200;

void recordLine(const QString& shownText);
const std::deque<QString>& backlogLines();
void clearBacklog();

// Opens the view over the window (the message window); nothing when it is open already.
void openBacklog(QWidget& window);
bool backlogOpen();

class BacklogView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit BacklogView(QWidget& window);
    void closeView();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace ui
