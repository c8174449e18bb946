/*
 * Builds the launcher window and starts the game from it. Start checks the settings store, writes
 * the NXTCHK handshake, flushes the store and launches the main executable. On success the
 * launcher quits; otherwise the handshake is deleted and the player is told whether the store or
 * the launch failed. Options opens the player-options dialog, and Quit ends the application.
 */
#include "launcher/LauncherWindow.h"

#include "launcher/OptionsDialog.h"
#include "launcher/StoreCheck.h"
#include "platform/Fonts.h"
#include "platform/Processes.h"
#include "platform/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "ui/GameFont.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel* makeLabel(const QString& text, int pointSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(ui::gameFont(pointSize, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

LauncherWindow::LauncherWindow(QWidget* parent)
    : QWidget(parent), m_start(new QPushButton(QStringLiteral("ゲームを始める"), this)),
      m_options(new QPushButton(QStringLiteral("オプション"), this)),
      m_quit(new QPushButton(QStringLiteral("終了"), this)) {
    setWindowTitle(QStringLiteral("Quorvin ランチャー"));
    setFixedSize(480, 300);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // All three buttons share one size and font so the row stays even, and the stretches on both
    // sides centre it.
    for (QPushButton* button : {m_start, m_options, m_quit}) {
        button->setMinimumSize(130, 36);
        button->setFont(ui::gameFont(11));
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(makeLabel(QStringLiteral("Quorvin"), 40, true, this));
    layout->addWidget(makeLabel(QStringLiteral("転職先は、恋と仕事の一大事。"), 13, false, this));
    // The notice appears only when the check returns text, and it wraps so a long message fits the
    // fixed 480-pixel width.
    if (const QString notice = platform::missingJapaneseFontNotice(); !notice.isEmpty()) {
        QLabel* label = makeLabel(notice, 9, false, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addSpacing(24);

    // Default and auto-default make Enter start the game, matching the focus that showCentred
    // gives.
    m_start->setDefault(true);
    m_start->setAutoDefault(true);
    connect(m_start, &QPushButton::clicked, this, &LauncherWindow::startClicked);
    connect(m_options, &QPushButton::clicked, this, [this] { editPlayerOptions(this); });
    connect(m_quit, &QPushButton::clicked, qApp, &QApplication::quit);
}

void LauncherWindow::showCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    m_start->setFocus();
}

bool LauncherWindow::startGame(platform::StoreProblem* storeProblem) {
    // Written before the flush so that the handshake is in the stored file by the time the game
    // starts.
    QVN::writeKey(QVN::Key::NXTCHK, QVN::LaunchToken);
    const platform::StoreProblem problem = platform::saveSettingsNow(QVN::kSettingsApp);
    if (storeProblem)
        *storeProblem = problem;
    // The executable starts only when the flush reported no problem. A flush failure skips the
    // launch and, like a failed launch, removes the handshake.
    if (problem == platform::StoreProblem::None &&
        platform::startGameExecutable(QString::fromLatin1(platform::kMainExecutableName)))
        return true;
    QVN::deleteKey(QVN::Key::NXTCHK);
    return false;
}

void LauncherWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0.0, QColor(0x1d, 0x3b, 0x6e));
    sky.setColorAt(0.7, QColor(0xe0, 0x7a, 0x5f));
    sky.setColorAt(1.0, QColor(0xf2, 0xcc, 0x8f));
    painter.fillRect(rect(), sky);
    // A row of office windows along the bottom: the skyline the story starts from.
    painter.setPen(Qt::NoPen);
    for (int x = 10; x < width(); x += 46) {
        // (x * 37) % 70 gives heights from 60 to 129 that differ by column but stay the same on
        // every paint: x = 10 gives 60 + 370 % 70 = 80.
        const int tower = 60 + (x * 37) % 70;
        painter.setBrush(QColor(0x22, 0x2a, 0x3a));
        painter.drawRect(x, height() - tower, 40, tower);
        painter.setBrush(QColor(0xff, 0xe0, 0x8a));
        for (int y = height() - tower + 8; y < height() - 8; y += 14)
            painter.drawRect(x + 8, y, 8, 6);
    }
}

void LauncherWindow::startClicked() {
    if (!launcher::settingsStoreReady(this))
        return;
    platform::StoreProblem storeProblem = platform::StoreProblem::None;
    if (startGame(&storeProblem)) {
        qApp->quit();
        return;
    }
    // A store problem gets its own notice; the generic warning is kept for a launch that failed
    // while the store was fine.
    if (storeProblem != platform::StoreProblem::None) {
        launcher::tellStoreStopsTheStart(this, storeProblem);
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Quorvin"),
                         QStringLiteral("ゲーム本体(QVN_MAIN)を起動できませんでした。"));
}
