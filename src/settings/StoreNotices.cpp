/*
 * Turns store failures into messages for the player. storeProblemText names the file or its
 * folder, with native separators, for each StoreProblem. tellDamagedStore warns about a damaged
 * file once for each kept copy. tellStoreProblem and saveSettingsOrTell add what the failure means
 * for the player. Every box is plain text and waits for OK.
 */
#include "settings/StoreNotices.h"

#include "state/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace QVN {
namespace {

const QString kCaption = QStringLiteral("Quorvin セーブファイル");

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kCaption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QString storeProblemText(platform::StoreProblem problem) {
    using platform::StoreProblem;
    // Both paths are built on every call, even for None, because the cases name one or the other.
    const QString file = shown(platform::settingsFilePath(kSettingsApp));
    const QString folder = shown(QFileInfo(file).absolutePath());
    switch (problem) {
    case StoreProblem::None:
        return QString();
    case StoreProblem::Unreadable:
        return QStringLiteral(
                   "セーブファイル「%1」を読み込めません。ファイルを読む権限がありません。")
            .arg(file);
    case StoreProblem::FileReadOnly:
        return QStringLiteral("セーブファイル「%1」に書き込めません。ファイルが読み取り専用に"
                              "なっているか、書き込む権限がありません。")
            .arg(file);
    case StoreProblem::FolderReadOnly:
        return QStringLiteral("セーブファイルのフォルダ「%1」に書き込めません。フォルダに書き込む"
                              "権限がありません。")
            .arg(folder);
    case StoreProblem::NotAFile:
        return QStringLiteral("セーブファイル「%1」を使えません。その場所にファイルではなく"
                              "フォルダがあります。")
            .arg(file);
    case StoreProblem::NotAFolder:
        return QStringLiteral("セーブファイルのフォルダ「%1」を使えません。その場所にフォルダでは"
                              "なくファイルがあります。")
            .arg(folder);
    case StoreProblem::DiskFull:
        return QStringLiteral("ディスクの空き容量が足りないため、セーブファイル「%1」に書き込め"
                              "ません。")
            .arg(file);
    // WriteFailed, and any value outside the listed cases, falls through to the general write
    // message.
    case StoreProblem::WriteFailed:
        break;
    }
    return QStringLiteral("セーブファイル「%1」に書き込めませんでした。").arg(file);
}

void tellDamagedStore(QWidget* parent) {
    // Holds the last copy reported, so each copy is told only once per run, while a different copy
    // path is told again.
    static QString told;
    const QString copy = platform::damagedSettingsCopy(kSettingsApp);
    if (copy.isEmpty() || copy == told)
        return;
    told = copy;
    showBox(parent, QMessageBox::Warning,
            QStringLiteral("セーブファイル「%1」の一部が壊れていて、すべては読み込めませんでした。"
                           "\n元のファイルは「%2」として残してあります。\n読み込めた内容で"
                           "ゲームを続けます。")
                .arg(shown(platform::settingsFilePath(kSettingsApp)), shown(copy)));
}

void tellStoreProblem(QWidget* parent, platform::StoreProblem problem, const QString& outcome) {
    // E.g. DiskFull with an outcome text shows the disk message, a newline, then that outcome.
    showBox(parent, QMessageBox::Warning, storeProblemText(problem) + QLatin1Char('\n') + outcome);
}

void saveSettingsOrTell(const QString& outcome) {
    // Nothing is shown when the write succeeds; a failure is shown with no parent window.
    if (const platform::StoreProblem problem = platform::saveSettingsNow(kSettingsApp);
        problem != platform::StoreProblem::None)
        tellStoreProblem(nullptr, problem, outcome);
}

} // namespace QVN
