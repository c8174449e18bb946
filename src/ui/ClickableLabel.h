#pragma once

#include <QLabel>

// A label that reports a click (see ClickWatcher: a double-click is one click).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent);

signals:
    void clicked();
};
