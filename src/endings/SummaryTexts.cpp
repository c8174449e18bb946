/*
 * Builds the completion summary's strings: the progress line from the number of endings seen, and
 * the hint and all-clear texts as lines joined with CR LF. The all-clear text ends with the
 * present keyword.
 */
#include "endings/SummaryTexts.h"

#include "state/SettingsKeys.h"

#include <QStringList>

namespace QVN {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Kept apart from its number so that the keyword never stands whole in the program file.
const QString kKeywordWord = QStringLiteral("さくらさいた");
// (1 << kHeroineCount) - 1 has one bit set for each heroine and is added to kFormSizeBase.
constexpr int kKeywordNumber = kFormSizeBase + (1 << kHeroineCount) - 1;

} // namespace

QString summaryProgress(int seenCount) {
    // Integer division rounds down: with 8 heroines, 3 seen gives 300 / 8 = 37, and all 8 give 100
    // with 0 left.
    const int percent = seenCount * 100 / kHeroineCount;
    return QString::number(percent) + QStringLiteral("% (あと") +
           QString::number(kHeroineCount - seenCount) + QStringLiteral("人)");
}

// join puts a break between lines but not after the last, so each empty entry makes a blank line.
QString hintText() {
    return QStringList{
        QStringLiteral("【全員クリアへの近道!? ミニヒント集】"),
        QString(),
        QStringLiteral("<<メッセージスキップ>>"),
        QStringLiteral("　ゲーム中のメッセージは、ctrlキーを押していると早く進められます。"),
        QStringLiteral("<<バレーボールゲーム>>"),
        QStringLiteral("　バレーボールゲームでは、右手でトスすると右に、左手でトスすると左に、"),
        QStringLiteral("　中央でトスするとまっすぐボールが飛びます。"),
        QStringLiteral("<<最後のセーブデータ>>"),
        QStringLiteral("　最後のデータセーブ箇所は、「社長ステージ」の直前です。"),
        QStringLiteral("　これをうまく利用すれば、最初のステージからやり直すことなく"),
        QStringLiteral("　もう一人(二人)をすばやくクリアできます。"),
    }
        .join(kLineBreak);
}

QString allClearText() {
    return QStringList{
        QStringLiteral("【全員クリアおめでとうございます！！】"),
        QString(),
        QStringLiteral("<<プレゼントのお知らせ>>"),
        QStringLiteral("　「Quorvin」全員クリアおめでとうございます。"),
        QStringLiteral(
            "　Tervoから、ささやかなプレゼントをお贈りしますので、次のキーワードを控えて"),
        QStringLiteral(
            "　ホームページの「プレゼント応募フォーム」へお越しください。お待ちしております。"),
        QString(),
        QStringLiteral("<<全員クリアプレゼントキーワード>>"),
        QStringLiteral("　「") + allClearKeyword() + QStringLiteral("」"),
    }
        .join(kLineBreak);
}

QString allClearKeyword() {
    return kKeywordWord + QString::number(kKeywordNumber);
}

} // namespace QVN
