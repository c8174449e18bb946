/*
 * Checks that, once installButtonKeys has run, Return and keypad Enter press the button they are
 * sent to, while a held Enter or another key presses nothing. Key events reach the button directly
 * through sendEvent. The game-over form shows a press by setting AnimationPhase to 2, and the
 * launcher's quit button shows it by emitting clicked.
 */
#include "core/GOverform.h"
#include "launcher/LauncherWindow.h"
#include "platform/ButtonKeys.h"
#include "state/GameState.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QtTest>

namespace {

void pressKey(QPushButton& button, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&button, &press);
}

} // namespace

class ButtonKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Installed once before any test function, since all three tests rely on it.
    void initTestCase() { platform::installButtonKeys(); }
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void otherKeysAndHeldEnterPressNothing();
};

void ButtonKeysTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void ButtonKeysTest::enterPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TestEnvironment environment;

    GOverform& gameOver = SharedForm<GOverform>::get();
    gameOver.show();
    gameOver.Command1[1]->show();
    // Cleared first so that the expected 2 can only come from the key press.
    QVN::AnimationPhase = 0;
    pressKey(*gameOver.Command1[1], key, modifiers, false);
    QCOMPARE(QVN::AnimationPhase, 2);
    SharedForm<GOverform>::Unload();

    LauncherWindow launcher;
    launcher.show();
    // Found by its label, since the launcher's buttons are not reached by name here.
    QPushButton* quit = nullptr;
    for (QPushButton* button : launcher.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("終了"))
            quit = button;
    QVERIFY(quit);
    QSignalSpy clicks(quit, &QPushButton::clicked);
    pressKey(*quit, key, modifiers, false);
    QCOMPARE(clicks.size(), 1);
}

void ButtonKeysTest::otherKeysAndHeldEnterPressNothing() {
    QWidget window;
    QPushButton button(QStringLiteral("押す"), &window);
    window.show();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    // autoRepeat set marks this press as Enter being held down.
    pressKey(button, Qt::Key_Return, {}, true);
    pressKey(button, Qt::Key_A, {}, false);
    QCOMPARE(clicks.size(), 0);
}

QTEST_MAIN(ButtonKeysTest)
#include "tst_button_keys.moc"
