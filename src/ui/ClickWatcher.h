#pragma once

#include <QObject>

class QWidget;

// Turns a widget's mouse presses into clicks: a left press and release both on the widget. A
// double-click counts once: players double-click by habit, and each click in the game moves
// something on. Presses that children of the widget leave alone count as the widget's.
class ClickWatcher : public QObject {
    Q_OBJECT
public:
    // Watches the widget for as long as the widget lives.
    explicit ClickWatcher(QWidget& widget);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_widget;
    bool m_pressed = false;
};
