/*
 * Drives the story's message and picture windows one line at a time and checks how they show text,
 * animate speech, wait and advance. A Ticker callback acts as the player while a line waits,
 * clicking or pressing keys, and its counts tell whether anything else advanced the line. Ctrl is
 * faked through ctrlDown, which init hands to the held-Ctrl code as its modifier source and
 * cleanup takes back. Each test gets a fresh environment, fake audio and an opened scene, and the
 * story windows are unloaded after it.
 */
#include "platform/Pacing.h"
#include "platform/ProgramEnd.h"
#include "platform/Screen.h"
#include "scenario/Speakers.h"
#include "scenario/Stage.h"
#include "state/GameState.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/StoryWindowAccess.h"
#include "support/TestEnvironment.h"
#include "support/Ticker.h"
#include "ui/ClickableLabel.h"
#include "ui/HeldCtrl.h"
#include "ui/ImageControl.h"
#include "ui/Lines.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/StoryWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <optional>

namespace {

// Counts how often a widget is shown: the open-mouth phases of the talk animation.
class ShowCounter : public QObject {
public:
    // Installs itself as an event filter on the widget, so it must be made before the speech it
    // counts.
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    // Counts Show events only and returns false, so every event still reaches the widget.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// The keyboard as the held-Ctrl skip sees it.
bool ctrlDown = false;

// Reports Ctrl as held exactly while ctrlDown is true, whatever the real keyboard does.
Qt::KeyboardModifiers fakeKeyboard() {
    return ctrlDown ? Qt::ControlModifier : Qt::NoModifier;
}

// What a widget receives of a real double-click, in halves: a press and release, then (a
// moment later, as the next line shows) the second press, its double-click and the release.
void sendMouse(QWidget& widget, QEvent::Type type) {
    // Aims at the centre; a release reports no button still held, and every other event reports
    // the left one.
    const QPointF at = widget.rect().center();
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void firstHalfOfDoubleClick(QWidget& widget) {
    sendMouse(widget, QEvent::MouseButtonPress);
    sendMouse(widget, QEvent::MouseButtonRelease);
}

void secondHalfOfDoubleClick(QWidget& widget) {
    sendMouse(widget, QEvent::MouseButtonPress);
    sendMouse(widget, QEvent::MouseButtonDblClick);
    sendMouse(widget, QEvent::MouseButtonRelease);
}

// Shows a line and clicks it only after the given number of ticks: the count that ran out
// tells whether anything else advanced it first.
int ticksBeforeTheLineWent(int ticks) {
    int waited = 0;
    Ticker clicker([&waited, ticks] {
        if (lineWaits() && ++waited == ticks)
            QTest::mouseClick(message().Label1, Qt::LeftButton);
    });
    QVN::ShowNarration("待つ");
    return waited;
}

} // namespace

class StoryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linesShowTheirSpeakerLabels_data();
    void linesShowTheirSpeakerLabels();
    void clicksDuringTheAnimationDoNotEndTheWait();
    void speechAnimatesOneCyclePerFiveCharactersAndOneMoreUpToALongLine_data();
    void speechAnimatesOneCyclePerFiveCharactersAndOneMoreUpToALongLine();
    void ctrlCutsOnlyTheRunningSpeechShort();
    void onlyTheTextAndKeysAdvance();
    void heldCtrlSkipsUntilReleased();
    void heldCtrlActsOnlyInTheMessageWindow();
    void aShortCtrlPressAdvancesOneLine();
    void aDoubleClickGoesOnOneLine_data();
    void aDoubleClickGoesOnOneLine();
    void activatingThePictureGivesTheKeysToTheText();
    void choiceShowsTwoOrThreeButtons_data();
    void choiceShowsTwoOrThreeButtons();
    void partnerPosesPlaceTheSprites();
    void closeBoxEndsTheProgramButTheProgramsUnloadDoesNot();
    void minimisingTheStageHidesTheMessageWindow();

private:
    std::unique_ptr<TestEnvironment> m_environment;
    FakeAudioEngine* m_audio = nullptr;
};

void StoryWindowsTest::init() {
    m_environment = std::make_unique<TestEnvironment>();
    m_audio = &FakeAudioEngine::install();
    // A name with markup, so the label tests can see it shown as typed rather than rendered.
    QVN::PlayerGivenName = QStringLiteral("<b>太郎</b>");
    ctrlDown = false;
    // Held-Ctrl checks read the fake keyboard; cleanup sets the source back to nullptr before
    // unloading the windows.
    ui::setModifierSource(&fakeKeyboard);
    QVN::openScene(QString());
}

void StoryWindowsTest::cleanup() {
    ui::setModifierSource(nullptr);
    ui::unloadStoryWindows();
    m_environment.reset();
}

void StoryWindowsTest::linesShowTheirSpeakerLabels_data() {
    QTest::addColumn<std::function<void()>>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("narration") << std::function<void()>([] { QVN::ShowNarration("朝だ。"); })
                               << "朝だ。";
    QTest::newRow("speech") << std::function<void()>([] { QVN::ShowSpeech("志保", "はい。"); })
                            << "【志保】\r\n「はい。」";
    QTest::newRow("player, name as typed")
        << std::function<void()>([] { QVN::ShowPlayerLine("よし。"); })
        << "【<b>太郎</b>】\r\n「よし。」";
    QTest::newRow("partner") << std::function<void()>([] { QVN::ShowPartnerLine("うん。"); })
                             << "【小夏】\r\n「うん。」";
    QTest::newRow("president") << std::function<void()>([] { QVN::ShowPresidentLine("諸君。"); })
                               << "【社長君３号】\r\n「諸君。」";
}

void StoryWindowsTest::linesShowTheirSpeakerLabels() {
    QFETCH(std::function<void()>, line);
    QFETCH(QString, shown);
    ScriptedPlayer player;
    line();
    QCOMPARE(player.lines, QStringList{shown});
    // Plain text, so the bold tags in the player's name appear literally.
    QCOMPARE(message().Label1->textFormat(), Qt::PlainText);
    QVERIFY(message().Label2->isVisible());
    QCOMPARE(message().waiting(), MainMessage::Waiting::Nothing);
}

void StoryWindowsTest::clicksDuringTheAnimationDoNotEndTheWait() {
    int clicksWhileTalking = 0;
    bool lastClickGiven = false;
    int ticksWaited = 0;
    // While Label2 is hidden the speech is still animating and every tick clicks; once Label2
    // shows and the line waits, the fifth waiting tick clicks to end it.
    Ticker clicker([&] {
        if (!message().Label2->isVisible()) {
            ++clicksWhileTalking;
            QTest::mouseClick(message().Label1, Qt::LeftButton);
        } else if (lineWaits() && ++ticksWaited == 5) {
            lastClickGiven = true;
            QTest::mouseClick(message().Label1, Qt::LeftButton);
        }
    });
    QVN::ShowSpeech("小夏", "今日もいっぱいお仕事しようね！　がんばろう！");
    QVERIFY(clicksWhileTalking > 0);
    QVERIFY2(lastClickGiven, "the speech returned before the click after its animation");
}

// Cycles are the character count divided by five, plus one, capped at 61: 4 gives 0+1, 40 gives 9,
// 300 gives 61, and 100,008 characters still give 61.
void StoryWindowsTest::speechAnimatesOneCyclePerFiveCharactersAndOneMoreUpToALongLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cycles");
    QTest::newRow("4 characters") << "あいうえ" << 1;
    QTest::newRow("5 characters") << "あいうえお" << 2;
    QTest::newRow("40 characters") << QString(40, QChar(0x3042)) << 9;
    // A pasted name of any length must not hold the story for minutes.
    QTest::newRow("300 characters") << QString(300, QChar(0x3042)) << 61;
    QTest::newRow("a 100,000-character name")
        << QString(100000, QChar(0x3042)) + QStringLiteral("くん、おはよう。") << 61;
}

void StoryWindowsTest::speechAnimatesOneCyclePerFiveCharactersAndOneMoreUpToALongLine() {
    QFETCH(QString, text);
    QFETCH(int, cycles);
    // Face[2] is the open mouth; each Show of it is one cycle, and it must end hidden.
    ShowCounter mouth(stage().Face[2]);
    ScriptedPlayer player;
    QVN::ShowSpeech("小夏", text);
    QCOMPARE(mouth.shows, cycles);
    QVERIFY(!stage().Face[2]->isVisible());
}

void StoryWindowsTest::ctrlCutsOnlyTheRunningSpeechShort() {
    ShowCounter mouth(stage().Face[2]);
    {
        Ticker presser([&] {
            // Ctrl held through the first cycle of the speech and pressed again when it waits.
            if (mouth.shows == 1 || lineWaits())
                QTest::keyClick(&message(), Qt::Key_Control, Qt::ControlModifier);
        });
        QVN::ShowSpeech("小夏", QString(40, QChar(0x3042)));
        // The Ctrl cut the animation after its first cycle instead of the nine that 40 characters
        // give.
        QCOMPARE(mouth.shows, 1);
    }
    mouth.shows = 0;
    // The second speech needs a player to advance it; it must animate more than once, so the
    // earlier Ctrl left no skip behind.
    ScriptedPlayer player;
    QVN::ShowSpeech("小夏", QString(40, QChar(0x3042)));
    QVERIFY2(mouth.shows > 1, "the next speech is not cut short by the last Ctrl");
}

void StoryWindowsTest::onlyTheTextAndKeysAdvance() {
    struct Try {
        std::function<void()> press;
        bool advances;
    };
    // A click on Label2, one near the window's corner at (2, 2) and a right click on the text must
    // not advance; Space and a left click on the text must.
    const QList<Try> tries{
        {[] { QTest::mouseClick(message().Label2, Qt::LeftButton); }, false},
        {[] { QTest::mouseClick(&message(), Qt::LeftButton, {}, QPoint(2, 2)); }, false},
        {[] { QTest::mouseClick(message().Label1, Qt::RightButton); }, false},
        {[] { QTest::keyClick(&message(), Qt::Key_Space); }, true},
        {[] { QTest::mouseClick(message().Label1, Qt::LeftButton); }, true},
    };
    for (const Try& attempt : tries) {
        std::optional<bool> advanced;
        // On the first wait it presses once and reads MessageAdvanced; a press that did not
        // advance is followed by Return, so the line ends and the loop goes on.
        Ticker presser([&] {
            if (lineWaits() && !advanced) {
                attempt.press();
                advanced = QVN::MessageAdvanced != QVN::kFalse;
                // What did not advance leaves the line waiting for this key.
                if (!*advanced)
                    QTest::keyClick(&message(), Qt::Key_Return);
            }
        });
        QVN::ShowNarration("テスト");
        QCOMPARE(advanced, std::optional<bool>(attempt.advances));
    }
}

void StoryWindowsTest::heldCtrlSkipsUntilReleased() {
    activate(message());
    ShowCounter mouth(stage().Face[2]);
    // With the message window active and Ctrl held, three lines pass with no player, and the
    // speech is not animated at all.
    ctrlDown = true;
    // Nothing clicks: only the held Ctrl takes these lines on.
    QVN::ShowNarration("一");
    QVN::ShowSpeech("小夏", QString(40, QChar(0x3042)));
    QVN::ShowPlayerLine("三");
    QCOMPARE(mouth.shows, 0);
    ctrlDown = false;
    QCOMPARE(ticksBeforeTheLineWent(30), 30);
}

void StoryWindowsTest::heldCtrlActsOnlyInTheMessageWindow() {
    // Another window of the game in front, as a game's or a prompt's.
    QWidget game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    // Another window is active, so the held Ctrl must leave the line waiting its 30 ticks.
    activate(game);
    ctrlDown = true;
    QCOMPARE(ticksBeforeTheLineWent(30), 30);
}

void StoryWindowsTest::aShortCtrlPressAdvancesOneLine() {
    // Pace scale 1.0, so the 50 ms hold and the 500 ms wait below are measured in actual time.
    platform::setPaceScale(1.0);
    activate(message());
    QElapsedTimer sinceRelease;
    bool pressed = false;
    Ticker presser([&sinceRelease, &pressed] {
        if (!lineWaits())
            return;
        // On the first wait, Ctrl goes down for 50 ms and is then released; that press advances
        // the first line.
        if (!pressed) {
            pressed = true;
            ctrlDown = true;
            QTest::keyPress(&message(), Qt::Key_Control, Qt::ControlModifier);
            QTimer::singleShot(50, [&sinceRelease] {
                ctrlDown = false;
                sinceRelease.start();
            });
        } else if (sinceRelease.isValid() && sinceRelease.elapsed() > 500) {
            QTest::mouseClick(message().Label1, Qt::LeftButton);
        }
    });
    QVN::ShowNarration("一");
    QVN::ShowNarration("二");
    QVERIFY2(sinceRelease.elapsed() > 500, "the second line went on with the first");
}

void StoryWindowsTest::aDoubleClickGoesOnOneLine_data() {
    QTest::addColumn<std::function<QWidget&()>>("target");
    QTest::newRow("text") << std::function<QWidget&()>(
        []() -> QWidget& { return *message().Label1; });
    QTest::newRow("picture") << std::function<QWidget&()>([]() -> QWidget& { return stage(); });
    QTest::newRow("sprite on the picture")
        << std::function<QWidget&()>([]() -> QWidget& { return *stage().Face[0]; });
}

void StoryWindowsTest::aDoubleClickGoesOnOneLine() {
    QFETCH(std::function<QWidget&()>, target);
    QVN::ShowPartnerPose(1);
    std::optional<QString> firstLine;
    Ticker clicker([&] {
        if (lineWaits() && !firstLine) {
            firstLine = message().Label1->text();
            // Only the first half is sent while the first line waits, and it must end that line.
            firstHalfOfDoubleClick(target());
        }
    });
    QVN::ShowNarration("一");
    QCOMPARE(firstLine, std::optional<QString>("一"));
    // The rest of the double-click arrives after the line is gone and must not also take the next
    // one on.
    secondHalfOfDoubleClick(target());
    QCOMPARE(ticksBeforeTheLineWent(30), 30);
}

void StoryWindowsTest::activatingThePictureGivesTheKeysToTheText() {
    // A click on the picture makes it the active window first.
    stage().activateWindow();
    // Activation moves from the picture to the message window, so keys go to the text.
    QTRY_COMPARE(QApplication::activeWindow(), &message());
    // And a click there during a choice is no answer.
    ScriptedPlayer player;
    player.queueChoice(2);
    bool pictureClicked = false;
    // On the first call with the choice buttons visible, it clicks the picture and reports whether
    // that advanced anything; the click must not, and the queued 2 is still the answer.
    player.addHandler([&pictureClicked] {
        if (pictureClicked || !message().cmdSentakusi[0]->isVisible())
            return false;
        pictureClicked = true;
        QVN::MessageAdvanced = QVN::kFalse;
        QTest::mouseClick(&stage(), Qt::LeftButton);
        return QVN::MessageAdvanced != QVN::kFalse;
    });
    QVN::AskChoice("給湯室", "自動販売機", "");
    QVERIFY(pictureClicked);
    QCOMPARE(QVN::MessageAdvanced, QVN::kFalse);
    QCOMPARE(QVN::ChoiceResult, 2);
}

void StoryWindowsTest::choiceShowsTwoOrThreeButtons_data() {
    QTest::addColumn<QString>("third");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("offered");
    QTest::newRow("two-way, second") << "" << 2 << "給湯室 / 自動販売機";
    QTest::newRow("three-way, third") << "屋上" << 3 << "給湯室 / 自動販売機 / 屋上";
}

void StoryWindowsTest::choiceShowsTwoOrThreeButtons() {
    QFETCH(QString, third);
    QFETCH(int, pressed);
    QFETCH(QString, offered);
    ScriptedPlayer player;
    player.queueChoice(pressed);
    QVN::AskChoice("給湯室", "自動販売機", third);
    // An empty third text gives two buttons; afterwards the text is cleared and every button
    // hidden.
    QCOMPARE(player.choicesOffered, QStringList{offered});
    QCOMPARE(QVN::ChoiceResult, pressed);
    QCOMPARE(message().Label1->text(), QString());
    for (QPushButton* button : message().cmdSentakusi)
        QVERIFY(!button->isVisible());
}

void StoryWindowsTest::partnerPosesPlaceTheSprites() {
    QVN::ShowPartnerPose(3);
    QCOMPARE(stage().Face[1]->pictureKey(), QStringLiteral("kona_1b"));
    QVERIFY(stage().Face[0]->isVisible() && stage().Face[1]->isVisible());

    // Pose 2 moves the body to 1200 twips across, hides pose 3's expression without clearing its
    // picture, and loads the mouth sprite hidden at 2820 twips down.
    QVN::ShowPartnerPose(2);
    const ImageControl& body = *stage().Face[0];
    QCOMPARE(body.pictureKey(), QStringLiteral("kona_2"));
    QCOMPARE(QPoint(body.leftTwips(), body.topTwips()), QPoint(1200, 0));
    QVERIFY(body.isVisible());
    QVERIFY2(!stage().Face[1]->isVisible(), "the expression of pose 3 is hidden");
    QCOMPARE(stage().Face[1]->pictureKey(), QStringLiteral("kona_1b"));
    QCOMPARE(stage().Face[2]->pictureKey(), QStringLiteral("kona_2b"));
    QCOMPARE(stage().Face[2]->topTwips(), 2820);
    QVERIFY(!stage().Face[2]->isVisible());

    QVN::ShowPartnerPose(4);
    QCOMPARE(stage().Face[0]->pictureKey(), QStringLiteral("kona_2"));
}

void StoryWindowsTest::closeBoxEndsTheProgramButTheProgramsUnloadDoesNot() {
    QVN::CurrentMidi = QStringLiteral("LLWork2.mid");
    stage().Timer1_Timer();
    QCOMPARE(m_audio->openMidi, QStringLiteral("LLWork2.mid"));

    // Unloading is not the close box: the picture form is unloaded, but the MIDI stays open and
    // nothing is thrown.
    ui::unloadStoryWindows();
    QVERIFY(!SharedForm<MainPicture>::isLoaded());
    QCOMPARE(m_audio->openMidi, QStringLiteral("LLWork2.mid"));

    // The close box of either window, with the scene reopened and the music started, throws
    // ProgramEnded and closes the MIDI.
    for (GameForm* window : std::initializer_list<GameForm*>{&stage(), &message()}) {
        QVN::openScene(QString());
        stage().Timer1_Timer();
        QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, window->close());
        QCOMPARE(m_audio->openMidi, QString());
    }
}

void StoryWindowsTest::minimisingTheStageHidesTheMessageWindow() {
    // Minimising the picture hides the message window; restoring shows it again, even after it was
    // moved away.
    stage().setWindowState(Qt::WindowMinimized);
    QVERIFY(!message().isVisible());
    message().move(0, 0);
    stage().setWindowState(Qt::WindowNoState);
    QVERIFY(message().isVisible());
    // The gap between the stage's bottom edge and the message window's top must be 200 twips,
    // within one pixel's worth of rounding.
    const int gap = message().topTwips() - (stage().topTwips() + stage().outerHeightTwips());
    QVERIFY(qAbs(gap - 200) < platform::kTwipsPerPixel);
}

QTEST_MAIN(StoryWindowsTest)
#include "tst_storywindows.moc"
