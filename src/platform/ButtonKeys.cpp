#include "platform/ButtonKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {
namespace {

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        // A held Enter must not press a button that appears under it, such as a choice after
        // the lines it was skipping through.
        if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible())
            button->click();
        return true;
    }
};

} // namespace

void installButtonKeys() {
    static ButtonKeys* keys = nullptr;
    if (keys)
        return;
    keys = new ButtonKeys(qApp);
    qApp->installEventFilter(keys);
}

} // namespace platform
