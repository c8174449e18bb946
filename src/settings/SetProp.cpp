/*
 * Runs the player settings window over a built-in background picture. Form_Load centres it, starts
 * the time-card music and fills the fields from the stored keys. Names fall back to the sibling
 * series' sections and then to placeholders. It hides the continue button when the stored resume
 * code lies outside 100 to 999. The start button is enabled only while both company fields are
 * non-empty. Either button stores the four fields and the names; continue also loads the resume
 * code and both candidates into shared state before the form unloads.
 */
#include "settings/SetProp.h"

#include "platform/Numbers.h"
#include "platform/ProgramEnd.h"
#include "platform/SettingsStore.h"
#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "ui/BuiltInPictures.h"
#include "ui/GameFont.h"
#include "ui/GameTimer.h"
#include "ui/Placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace {

const QString kBackground = QStringLiteral("settings_background");
const QSize kClientPixels(375, 301);

// The maker's sibling series keeps the player's names in these sections.
const std::array<QString, 3> kSiblingSections{QStringLiteral("Orbelle"), QStringLiteral("Orbelle2"),
                                              QStringLiteral("Orbelle3")};

// The own key is read first, then each sibling section in order until one gives a non-empty name.
// E.g. an empty own key, an empty Orbelle and "Taro" in Orbelle2 stop the loop before Orbelle3 and
// return "Taro"; if every source is empty, the placeholder is returned.
QString firstName(const QString& ownKey, const QString& siblingKey, const QString& placeholder) {
    QString name = QVN::readKey(ownKey);
    for (const QString& section : kSiblingSections) {
        if (!name.isEmpty())
            break;
        name = platform::getSetting(QVN::kSettingsApp, section, siblingKey);
    }
    return name.isEmpty() ? placeholder : name;
}

// The lines are joined with CR LF and shown as plain text, so nothing is read as markup; exec
// blocks until OK.
void showHelpPage(QWidget* parent, const QStringList& lines) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quorvin HELP"),
                    lines.join(QStringLiteral("\r\n")), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

SetProp::SetProp() : m_background(ui::builtInPicture(kBackground, kClientPixels)) {
    setWindowTitle(QStringLiteral("Quorvin ゲーム設定"));
    setClientSizeTwips(5625, 4515);
    setFont(ui::gameFont(9));

    // No caption has index 1, which is why Label1[1] stays null.
    struct Caption {
        int index;
        const char* text;
        int topTwips;
        int widthTwips;
    };
    for (const Caption& caption : {Caption{0, "あなたの苗字、名前", 360, 1815},
                                   Caption{2, "あなたの現在の勤め先の名称", 1320, 2895},
                                   Caption{3, "ゲームの舞台となる会社の名称", 2160, 2895}}) {
        QLabel* label = new QLabel(QString::fromUtf8(caption.text), this);
        label->setFont(ui::gameFont(9, true));
        placeTwips(*label, 2280, caption.topTwips, caption.widthTwips, 255);
        Label1[caption.index] = label;
    }

    // Text1 and Text2 share one row for the family and given names; Text3 holds the current
    // employer and Text4 the game's company.
    Text1 = new QLineEdit(this);
    placeTwips(*Text1, 2280, 600, 1575, 375);
    Text2 = new QLineEdit(this);
    placeTwips(*Text2, 3960, 600, 1575, 375);
    Text3 = new QLineEdit(this);
    placeTwips(*Text3, 2280, 1560, 3255, 375);
    Text4 = new QLineEdit(this);
    placeTwips(*Text4, 2280, 2400, 3255, 375);
    connect(Text3, &QLineEdit::textChanged, this, &SetProp::Text3_Change);
    connect(Text4, &QLineEdit::textChanged, this, &SetProp::Text4_Change);

    Command2[0] = new QPushButton(QStringLiteral("初めから"), this);
    placeTwips(*Command2[0], 2280, 3120, 1575, 495);
    // Starts disabled; updateStartButton enables it once both company names are filled.
    Command2[0]->setEnabled(false);
    Command2[1] = new QPushButton(QStringLiteral("前回の続きから"), this);
    placeTwips(*Command2[1], 3960, 3120, 1575, 495);
    for (int index = 0; index < 2; ++index)
        connect(Command2[index], &QPushButton::clicked, this,
                [this, index] { Command2_Click(index); });

    Command1 = new QPushButton(QStringLiteral("? 説明"), this);
    placeTwips(*Command1, 4680, 120, 735, 255);
    connect(Command1, &QPushButton::clicked, this, &SetProp::Command1_Click);

    // Each one-second tick only calls KeepMidiPlaying.
    Timer1 = new GameTimer(this, 1000);
    connect(Timer1, &QTimer::timeout, this, &SetProp::Timer1_Timer);
}

void SetProp::LoadProp() {
    Text1->setText(firstName(QVN::Key::Myouji, QVN::Key::SavedMyouji, QStringLiteral("苗字")));
    Text2->setText(firstName(QVN::Key::Namae, QVN::Key::SavedNamae, QStringLiteral("名前")));
    Text3->setText(QVN::readKey(QVN::Key::OldCompany));
    Text4->setText(QVN::readKey(QVN::Key::NewCompany));
    // The shared names come from the fields, so a placeholder becomes the player's name when
    // nothing was stored.
    QVN::PlayerFamilyName = Text1->text();
    QVN::PlayerGivenName = Text2->text();
}

void SetProp::SaveProp() {
    QVN::writeKey(QVN::Key::Myouji, Text1->text());
    QVN::writeKey(QVN::Key::Namae, Text2->text());
    QVN::writeKey(QVN::Key::OldCompany, Text3->text());
    QVN::writeKey(QVN::Key::NewCompany, Text4->text());
    QVN::PlayerFamilyName = Text1->text();
    QVN::PlayerGivenName = Text2->text();
    // Stopping the music is part of saving; Command2_Click calls SaveProp just before the form
    // unloads.
    TR_Midi::CloseMidi();
}

void SetProp::Form_Load() {
    QVN::CentreWindow(*this);
    TR_Midi::CloseMidi();
    QVN::CurrentMidi = QStringLiteral("TimeCard.mid");
    TR_Midi::KeepMidiPlaying();
    LoadProp();
    updateStartButton();
    // The stored resume code is read as a number; anything outside 100 to 999 means there is
    // nothing to continue, so only the start button remains, relabelled.
    const double resumeCode = platform::val(QVN::readKey(QVN::Key::FormColor));
    if (resumeCode < 100 || resumeCode > 999) {
        Command2[1]->hide();
        Command2[0]->setText(QStringLiteral("決 定"));
    }
}

// Closing the window hands over to endOnPlayerClose; cancel is left untouched.
void SetProp::Form_QueryUnload(bool&) {
    endOnPlayerClose();
}

void SetProp::Command1_Click() {
    showHelpPage(this, {QStringLiteral("Quorvin ゲーム設定画面の説明(1/3)"), QString(),
                        QStringLiteral("【苗字、名前】"),
                        QStringLiteral("できれば、あなたの本名を設定してください。"
                                       "適当な名前を設定するより、感情移入できるはずです。"),
                        QStringLiteral("なお、Orbelleシリーズをお持ちの場合、"
                                       "そこで設定した名前がそのまま読み込まれます。")});
    showHelpPage(
        this, {QStringLiteral("Quorvin ゲーム設定画面の説明(2/3)"), QString(),
               QStringLiteral("【現在の勤め先】"),
               QStringLiteral("ゲーム中、あなたが「昔勤めていた会社」として登場する会社名です。"),
               QStringLiteral("実在の企業、できれば社会人の方は、"
                              "今お勤めの会社名を設定すると面白いです。"),
               QStringLiteral("学生の方は、ご家族や親戚の方の会社の名前を設定してみてください。"),
               QString(), QStringLiteral("【ゲームの舞台の会社】"),
               QStringLiteral("ゲーム中、あなたの転職先として登場する、"
                              "物語の舞台となる会社です。"),
               QStringLiteral("ここには実在しない会社の名前を設定するとよいと思います。")});
    showHelpPage(this, {QStringLiteral("Quorvin ゲーム設定画面の説明(3/3)"), QString(),
                        QStringLiteral("この画面はコンティニュープレイのときも表示されます。"),
                        QStringLiteral("前回に設定した名前が気に入らなかったとき、"
                                       "変更することもできますが、"),
                        QStringLiteral("できれば変更は多用しないほうがよいでしょう。")});
}

void SetProp::Command2_Click(int Index) {
    // The timer stops first, so no later tick calls KeepMidiPlaying after SaveProp has closed the
    // music.
    Timer1->setEnabled(false);
    Text1->setFocus();
    SaveProp();
    if (Index == 1) {
        // Continue copies the resume code into SavedScene and reads the two candidates from their
        // keys before the code is checked.
        QVN::SavedScene = QVN::readKey(QVN::Key::FormColor);
        QVN::CandidateHeroine[1] =
            platform::toInt16(platform::val(QVN::readKey(QVN::Key::FormLocate1)));
        QVN::CandidateHeroine[2] =
            platform::toInt16(platform::val(QVN::readKey(QVN::Key::FormLocate2)));
        // E.g. a stored "995" calls endProgram here, while "120" clears CurrentMidi and the form
        // unloads.
        if (platform::val(QVN::SavedScene) > 990)
            platform::endProgram();
        QVN::CurrentMidi.clear();
    }
    SharedForm<SetProp>::Unload();
}

// Every edit of either company field re-checks the start button.
void SetProp::Text3_Change() {
    updateStartButton();
}

void SetProp::Text4_Change() {
    updateStartButton();
}

void SetProp::Timer1_Timer() {
    TR_Midi::KeepMidiPlaying();
}

void SetProp::updateStartButton() {
    // Only the company fields count; empty name fields do not disable the button.
    Command2[0]->setEnabled(!Text3->text().isEmpty() && !Text4->text().isEmpty());
}

void SetProp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background was requested at kClientPixels in the constructor and is drawn at the origin
    // on every paint.
    painter.drawPixmap(0, 0, m_background);
}
