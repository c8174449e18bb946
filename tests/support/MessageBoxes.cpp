/*
 * Records and answers message boxes from a timer that fires every 5 ms whenever an event loop
 * runs, including the one a modal box runs while it is shown. The Watcher holds a reference to its
 * owner, which creates it in its constructor and deletes it in its destructor, so the lists it
 * fills outlive it.
 */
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
            if (m_owner.onBox)
                m_owner.onBox();
            QAbstractButton* button = box->defaultButton();
            // A queued press is used up even when no button bears its text, and the default button
            // then answers; when several buttons match, the last one wins.
            if (!m_owner.presses.isEmpty()) {
                const QString text = m_owner.presses.takeFirst();
                for (QAbstractButton* candidate : box->buttons()) {
                    if (candidate->text() == text)
                        button = candidate;
                }
            }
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
