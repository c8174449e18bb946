#include "launcher/LauncherWindow.h"

#include "core/SettingsKeys.h"
#include "platform/Processes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

LauncherWindow::LauncherWindow(QWidget* parent)
    : QWidget(parent), m_start(new QPushButton(QStringLiteral("ゲームを始める"), this)),
      m_quit(new QPushButton(QStringLiteral("終了"), this)) {
    setWindowTitle(QStringLiteral("Quorvin ランチャー"));
    auto* title = new QLabel(QStringLiteral("Quorvin"), this);
    QFont titleFont(QStringLiteral("ＭＳ Ｐゴシック"), 24, QFont::Bold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    auto* subtitle = new QLabel(QStringLiteral("オフィス恋愛アドベンチャー"), this);
    subtitle->setAlignment(Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_quit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addLayout(buttons);

    m_start->setDefault(true);
    m_start->setAutoDefault(true);
    m_start->setFocus();
    connect(m_start, &QPushButton::clicked, this, &LauncherWindow::startClicked);
    connect(m_quit, &QPushButton::clicked, qApp, &QApplication::quit);
}

bool LauncherWindow::StartGame() {
    QVN::WriteKey(QVN::Key::NXTCHK, QVN::LaunchToken);
    if (platform::StartGameExecutable(QString::fromLatin1(platform::kMainExecutableName)))
        return true;
    QVN::DeleteKey(QVN::Key::NXTCHK);
    return false;
}

void LauncherWindow::startClicked() {
    if (StartGame()) {
        qApp->quit();
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Quorvin"),
                         QStringLiteral("ゲーム本体(QVN_MAIN)を起動できませんでした。"));
}
