#pragma once

#include <QLabel>
#include <QMouseEvent>

// A picture or caption that answers a click, as the board window's "? 説明" and friend faces do.
// The click is reported on release inside the control, like a button's.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
    }
};
