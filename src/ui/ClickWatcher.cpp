/*
 * Filters the mouse events of one widget and emits clicked for a left press followed by a left
 * release inside it. m_pressed carries the press over from one event to the next.
 */
#include "ui/ClickWatcher.h"

#include <QMouseEvent>
#include <QWidget>

ClickWatcher::ClickWatcher(QWidget& widget) : QObject(&widget), m_widget(widget) {
    widget.installEventFilter(this);
}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        // The mouse events are consumed here, so the widget itself never receives them.
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double-click: the release after it must not count again.
        m_pressed = false;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = m_pressed && mouse->button() == Qt::LeftButton &&
                           m_widget.rect().contains(mouse->position().toPoint());
        m_pressed = false;
        if (click)
            emit clicked();
        return true;
    }
    default:
        return false;
    }
}
