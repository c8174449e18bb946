#include "support/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class MessageBoxAnswerer::Watcher : public QTimer {
public:
    explicit Watcher(MessageBoxAnswerer& owner) : m_owner(owner) {
        setInterval(5);
        connect(this, &QTimer::timeout, this, &Watcher::answer);
        start();
    }

private:
    void answer() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            m_owner.captions << box->windowTitle();
            m_owner.texts << box->text();
            QAbstractButton* button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
            else
                box->accept();
        }
    }
    MessageBoxAnswerer& m_owner;
};

MessageBoxAnswerer::MessageBoxAnswerer() : m_watcher(new Watcher(*this)) {}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    delete m_watcher;
}
