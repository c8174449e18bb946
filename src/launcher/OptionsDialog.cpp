/*
 * Builds the launcher's options dialog from drop-down lists whose item data hold the stored
 * values. It fills them from the player's current options and reads the chosen ones back. fill
 * selects each list by its data and falls back to the first item when the stored value is not
 * listed. chosen converts each list's current data back into PlayerOptions. editPlayerOptions runs
 * the dialog modally and saves only when the player confirms.
 */
#include "launcher/OptionsDialog.h"

#include "sound/SoundFont.h"
#include "sound/SoundFontChoice.h"
#include "ui/GameFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using QVN::PlayerOptions;

namespace {

QComboBox* makeList(QWidget* parent, const QList<std::pair<QString, QVariant>>& items) {
    auto* list = new QComboBox(parent);
    for (const auto& [text, value] : items)
        list->addItem(text, value);
    return list;
}

QComboBox* makeVolumeList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    // Steps down from 0 dB by kVolumeStepDb while not below kQuietestDb, then adds a separate mute
    // entry holding kSilentDb. For example, a step of 5 and a quietest of -20 would give 最大, -5,
    // -10, -15, -20 dB and 消音.
    for (int volume = 0; volume >= QVN::kQuietestDb; volume -= QVN::kVolumeStepDb)
        list->addItem(volume == 0 ? QStringLiteral("最大") : QStringLiteral("%1 dB").arg(volume),
                      volume);
    list->addItem(QStringLiteral("消音"), QVN::kSilentDb);
    return list;
}

QComboBox* makeSoundFontList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    const QStringList installed = sound::installedSoundFonts();
    // The first is what the game plays with when nothing is chosen, if the system has such a
    // default: keep that choice empty so that a later change of the default is followed.
    // Without one, every SoundFont is a choice of its own, since an empty one would play none.
    const bool firstIsDefault = !installed.isEmpty() && installed.front() == sound::findSoundFont();
    for (qsizetype i = 0; i < installed.size(); ++i) {
        const QString name = QFileInfo(installed[i]).completeBaseName();
        // Only the first entry can be the default, and only when it equals findSoundFont's result.
        // That entry stores an empty value; every other entry stores its full path.
        const bool isDefault = i == 0 && firstIsDefault;
        list->addItem(isDefault ? name + QStringLiteral("(標準)") : name,
                      isDefault ? QString() : installed[i]);
    }
    if (installed.isEmpty())
        list->addItem(QStringLiteral("(音色ファイルがありません)"), QString());
    return list;
}

void select(QComboBox& list, const QVariant& value) {
    // A value that is not found, such as a stored SoundFont no longer listed, selects the first
    // item instead of leaving no selection.
    const int index = list.findData(value);
    list.setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

OptionsDialog::OptionsDialog(const PlayerOptions& options, QWidget* parent)
    : QDialog(parent),
      stageScale(makeList(this, {{QStringLiteral("自動(画面に合わせる)"), QVN::kAutomaticScale},
                                 {QStringLiteral("1倍"), 1},
                                 {QStringLiteral("2倍"), 2},
                                 {QStringLiteral("3倍"), 3}})),
      fullScreen(new QCheckBox(QStringLiteral("全画面で遊ぶ(Alt+Enter / F11 で切り替え)"), this)),
      musicVolume(makeVolumeList(this)), effectsVolume(makeVolumeList(this)),
      soundFont(makeSoundFontList(this)),
      textPace(makeList(this, {{QStringLiteral("標準"), int(QVN::TextPace::Normal)},
                               {QStringLiteral("速い"), int(QVN::TextPace::Fast)},
                               {QStringLiteral("一瞬"), int(QVN::TextPace::Instant)}})),
      autoForward(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Quorvin オプション"));
    setFont(ui::gameFont(11));
    // 0 means no automatic forward; then come 1 to kLongestAutoForwardSeconds, one item per
    // second.
    autoForward->addItem(QStringLiteral("しない"), 0);
    for (int seconds = 1; seconds <= QVN::kLongestAutoForwardSeconds; ++seconds)
        autoForward->addItem(QStringLiteral("%1 秒後").arg(seconds), seconds);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("画面の大きさ(&S)"), stageScale);
    form->addRow(QString(), fullScreen);
    form->addRow(QStringLiteral("音楽の音量(&M)"), musicVolume);
    form->addRow(QStringLiteral("効果音の音量(&E)"), effectsVolume);
    form->addRow(QStringLiteral("音色(&F)"), soundFont);
    form->addRow(QStringLiteral("文字の速さ(&T)"), textPace);
    form->addRow(QStringLiteral("自動送り(&A)"), autoForward);
    // addRow creates the row labels, so this has to come after the rows. The checkbox carries its
    // own text and is styled separately.
    for (QLabel* label : findChildren<QLabel*>())
        label->setStyleSheet(QStringLiteral("color: white;"));
    fullScreen->setStyleSheet(QStringLiteral("color: white;"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("決定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Filling comes last, after every list has its items, so select can find the stored values.
    fill(options);
    stageScale->setFocus();
}

void OptionsDialog::fill(const PlayerOptions& options) {
    select(*stageScale, options.stageScale);
    fullScreen->setChecked(options.fullScreen);
    select(*musicVolume, options.musicVolumeDb);
    select(*effectsVolume, options.effectsVolumeDb);
    select(*soundFont, options.soundFont);
    select(*textPace, int(options.textPace));
    select(*autoForward, options.autoForwardSeconds);
}

PlayerOptions OptionsDialog::chosen() const {
    PlayerOptions options;
    options.stageScale = stageScale->currentData().toInt();
    options.fullScreen = fullScreen->isChecked();
    options.musicVolumeDb = musicVolume->currentData().toInt();
    options.effectsVolumeDb = effectsVolume->currentData().toInt();
    options.soundFont = soundFont->currentData().toString();
    // The cast takes whatever int the chosen item holds; this list's items hold only the three
    // TextPace values.
    options.textPace = static_cast<QVN::TextPace>(textPace->currentData().toInt());
    options.autoForwardSeconds = autoForward->currentData().toInt();
    return options;
}

void OptionsDialog::paintEvent(QPaintEvent*) {
    // The launcher's evening sky, darker, so that white labels read on it.
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0.0, QColor(0x1d, 0x3b, 0x6e));
    sky.setColorAt(1.0, QColor(0x5a, 0x3e, 0x6a));
    painter.fillRect(rect(), sky);
}

void editPlayerOptions(QWidget* launcher) {
    OptionsDialog dialog(QVN::loadPlayerOptions(), launcher);
    // Cancel or Escape leaves the stored options untouched.
    if (dialog.exec() == QDialog::Accepted)
        QVN::savePlayerOptions(dialog.chosen());
}
