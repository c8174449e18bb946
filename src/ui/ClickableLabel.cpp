/*
 * Forwards the ClickWatcher's clicked signal as the label's own; the watcher is a child of the
 * label.
 */
#include "ui/ClickableLabel.h"

#include "ui/ClickWatcher.h"

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    connect(new ClickWatcher(*this), &ClickWatcher::clicked, this, &ClickableLabel::clicked);
}
