#pragma once

#include <QObject>

// Keys that work in every window of the game, whatever it is doing: M mutes and unmutes,
// Alt+Enter and F11 switch full screen, F12 and Print save a screenshot. Where the player is
// typing (a name box), M is a letter like any other.
class PlayerKeys : public QObject {
    Q_OBJECT
public:
    // Installs the keys on the running application, once.
    static void install();

    // What the key does; false for any other key.
    static bool handle(int key, Qt::KeyboardModifiers modifiers, bool typing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
