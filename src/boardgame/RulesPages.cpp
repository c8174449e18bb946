/*
 * Shows the nine rules pages of the board game in order, each as a board message. After each page,
 * the picture beside the message area changes as that page's NextPicture says, so the picture sits
 * next to the page that follows. The work picture comes with the page about work, then the player,
 * partner and boss pictures each come with their own page. The area is cleared before the friend
 * pages, and Keep leaves the last picture in place.
 */
#include "boardgame/BoardProcedures.h"
#include "boardgame/WorkGame.h"

#include <array>

namespace QVN {
namespace {

// The picture put beside the next page once a page is dismissed.
enum class NextPicture { Keep, Work, Player, Partner, Boss, None };

// next is acted on after text is dismissed, so it describes the following page, not this one.
struct RulesPage {
    QString text;
    NextPicture next;
};

const std::array<RulesPage, 9>& rulesPages() {
    // Any entry missing from the nine would be value-initialised as empty text with Keep, and
    // would still be shown as a blank page.
    static const std::array<RulesPage, 9> pages{{
        {QStringLiteral("【「お仕事!お仕事!!ゲーム」の説明】\r\n"
                        "このゲームは、あなたと小夏で協力し合い、終業時刻までに仕事を片付けるゲー"
                        "ムです。"),
         NextPicture::Work},
        {QStringLiteral("画面上に散らばっているこの絵が、あなたが片付けるべき「仕事」です。\r\n"
                        "あなたと小夏は、画面上を歩き回り、「仕事」をすべて片付けます。"),
         NextPicture::Player},
        {QStringLiteral("これがあなたです。回っているダイスを[スペースバー]で止めて、\r\n"
                        "そのとき出た数だけ、[矢印キー]を使って画面上を縦横自由に進むことができ"
                        "ます。"),
         NextPicture::Partner},
        {QStringLiteral("これが小夏です。小夏のダイスもあなたが止めます。\r\n"
                        "そのとき出た数だけ画面上を縦横自由に進むことができます。"),
         NextPicture::Boss},
        {QStringLiteral("これは、あなたたちに仕事をさせている上司です。\r\n"
                        "上司は、時間がたつにつれ仕事を増やしていきます。"),
         NextPicture::None},
        {QStringLiteral("このゲームが始まる前に、会社内に「コネ」があると、ダイスに「電話マーク」"
                        "が現れることがあります。\r\n"
                        "電話マークが出たときは、「コネ」=「お友達」を呼び出すことができます。"),
         NextPicture::Keep},
        {QStringLiteral("お友達は、自分の部署の特性を生かし、いろいろとあなたたちを助けてくれるで"
                        "しょう。\r\n"
                        "ただし、一度お友達を呼び出すと、そのゲーム中はもうそのお友達を呼び出すこ"
                        "とはできません。"),
         NextPicture::Keep},
        {QStringLiteral("電話マークが現れても、お友達を呼び出さないことができます。\r\n"
                        "その場合には、次回電話マークが現れたときに、そのお友達を呼び出すことがで"
                        "きます。\r\n"
                        "お友達を呼び出すタイミングを、うまく考えてください。"),
         NextPicture::Keep},
        {QStringLiteral("終業時刻までにすべての仕事を片付けるか、終業時刻になったときにやり残して"
                        "いる仕事が3件以内であれば、ゲームクリアとなります。\r\n"
                        "終業時刻になったとき、やり残した仕事が4件以上あると、ゲームオーバーで"
                        "す。"),
         NextPicture::Keep},
    }};
    return pages;
}

void showNextPicture(WorkGame& window, NextPicture next) {
    // Each case copies the pixmap the window's label holds at that moment into MesseIMG.
    switch (next) {
    case NextPicture::Work:
        window.MesseIMG->setPixmap(window.g_work[0]->pixmap());
        break;
    case NextPicture::Player:
        window.MesseIMG->setPixmap(window.g_me[0]->pixmap());
        break;
    case NextPicture::Partner:
        window.MesseIMG->setPixmap(window.g_kona[0]->pixmap());
        break;
    case NextPicture::Boss:
        window.MesseIMG->setPixmap(window.g_jyousi[0]->pixmap());
        break;
    case NextPicture::None:
        // Page 4 clears the picture so the friend pages that follow show none.
        window.MesseIMG->clear();
        break;
    // Keep leaves the picture as it is; pages 5 to 8 all use it, so they also show none.
    case NextPicture::Keep:
        break;
    }
}

} // namespace

void ShowWorkGameRules() {
    // One ShowBoardMessage per page, then the picture change, in array order.
    for (const RulesPage& page : rulesPages()) {
        ShowBoardMessage(page.text);
        showNextPicture(workGameWindow(), page.next);
    }
}

} // namespace QVN
