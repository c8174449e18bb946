// Win rates of the office board game for a person, not a perfect player: a human-like player
// stops the dice at whatever face shows, walks each step toward the nearest work, calls the first
// friend on offer at every phone mark and picks the move that plainly helps. It plays N seeded
// games of every stage and friend pair through the game's own rules (set-up, dice, boss, moves),
// without the window, and prints the share of games cleared at the first attempt and, with the
// assist that each lost game brings, within three attempts.
//
//     bench_board_winrate [games per row, default 300]
#include "boardgame/BoardAssist.h"
#include "boardgame/BoardRules.h"
#include "boardgame/Friends.h"
#include "platform/Random.h"
#include "support/HumanBoardChoices.h"

#include <QCoreApplication>
#include <QList>
#include <cstdio>

using namespace QVN;

namespace {

constexpr int kAttempts = 3;

void takeWork(int x, int y) {
    WorkField[x][y] = 0;
    --WorkLeft;
}

// Steps counted as the window's walk counts them: DiceStop down to -1.
void walk(Int16& x, Int16& y, Int16 diceStop) {
    for (; diceStop >= 0; --diceStop) {
        const int direction = HumanBoardChoices::stepTowardWork(x, y);
        x = static_cast<Int16>(stepX(x, direction));
        y = static_cast<Int16>(stepY(y, direction));
        if (WorkField[x][y] == 1)
            takeWork(x, y);
    }
}

void sweep(int left, int top, int width, int height) {
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
            if (WorkField[x][y] == 1)
                takeWork(x, y);
}

void callFriend(int slot) {
    FriendSlotUsed[slot] = kTrue;
    const Int16 move = HumanBoardChoices::sensibleMove(CandidateHeroine[slot]);
    applyMoveEffect(move);
    if (move == kMoveShredderSweep)
        sweep(0, shredderRow() - 1, kBoardColumns, 3);
    if (move == kMoveFaxSweep)
        sweep(faxColumn() - 1, 0, 3, kBoardRows);
}

void bossTurn(double stage) {
    if (bossAwayAtMeeting())
        return;
    const int steps = bossStepCount(stage);
    for (int step = 0; step < steps; ++step)
        stepBoss();
}

// A phone mark with no friend on offer is declined, and the player rolls again.
void playerTurn() {
    for (;;) {
        const DiceModifier modifier = playerDiceModifier();
        const Int16 face = drawDiceFace(playerDiceRange());
        if (face != kPhoneMark) {
            walk(PlayerX, PlayerY, modifiedDiceStop(face, modifier));
            return;
        }
        if (const int slot = HumanBoardChoices::friendSlotToCall()) {
            callFriend(slot);
            return;
        }
    }
}

void partnerTurn() {
    const DiceModifier modifier = partnerDiceModifier();
    walk(PartnerX, PartnerY, modifiedDiceStop(drawDiceFace(kPartnerDiceRange), modifier));
}

bool playGame(double stage, int lostGames) {
    prepareBoard(stage, false, assistFor(stage, lostGames));
    while (ClockHour <= ClosingHour && WorkLeft >= 1) {
        bossTurn(stage);
        if (WorkLeft > 0)
            playerTurn();
        if (WorkLeft > 0)
            partnerTurn();
        ClockHour += 0.5F;
    }
    return !workGameLost();
}

struct Row {
    int stage;
    Int16 friend1;
    Int16 friend2;
};

QList<Row> everyStageAndFriendPair() {
    QList<Row> rows{{0, 0, 0}};
    for (int stage = 1; stage <= 2; ++stage)
        for (Int16 friend1 = 1; friend1 <= 3; ++friend1)
            rows.append({stage, friend1, 0});
    for (int stage = 3; stage <= 4; ++stage)
        for (Int16 friend1 = 1; friend1 <= 3; ++friend1)
            for (Int16 friend2 = 4; friend2 <= 7; ++friend2)
                rows.append({stage, friend1, friend2});
    return rows;
}

// The friends' names padded to a column of twelve, Japanese characters taking two places.
QByteArray friendsText(const Row& row) {
    QString text = row.friend1 ? friendOf(row.friend1).speaker : QStringLiteral("-");
    if (row.friend2)
        text += QStringLiteral("+") + friendOf(row.friend2).speaker;
    int width = 0;
    for (const QChar character : text)
        width += character.unicode() >= 0x1100 ? 2 : 1;
    return (text + QString(std::max(12 - width, 0), QLatin1Char(' '))).toUtf8();
}

double percent(int count, int games) {
    return 100.0 * count / games;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int games = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 300;
    std::printf("games per row: %d; human-like player; a game lost is tried again, up to %d "
                "attempts\n",
                games, kAttempts);
    std::printf("%-6s %-12s %9s | %18s | %11s %11s %18s\n", "stage", "friends", "1st try",
                "3 tries, no assist", "2nd, assist", "3rd, assist", "3 tries, assist");
    double worstAssisted = 100.0;
    for (const Row& row : everyStageAndFriendPair()) {
        CandidateHeroine[1] = row.friend1;
        CandidateHeroine[2] = row.friend2;
        EndingHeroine = 0;
        std::array<int, kAttempts> clearedAt{};
        std::array<int, kAttempts> triedAt{};
        int clearedUnassisted = 0;
        for (int game = 0; game < games; ++game) {
            for (int attempt = 0; attempt < kAttempts; ++attempt) {
                platform::seedRandom(std::uint64_t(game) * 7919U + std::uint64_t(attempt));
                if (playGame(row.stage, 0)) {
                    ++clearedUnassisted;
                    break;
                }
            }
            for (int attempt = 0; attempt < kAttempts; ++attempt) {
                platform::seedRandom(std::uint64_t(game) * 7919U + std::uint64_t(attempt));
                ++triedAt[attempt];
                if (playGame(row.stage, attempt)) {
                    ++clearedAt[attempt];
                    break;
                }
            }
        }
        const int clearedAssisted = clearedAt[0] + clearedAt[1] + clearedAt[2];
        worstAssisted = std::min(worstAssisted, percent(clearedAssisted, games));
        auto rate = [&](int attempt) {
            return triedAt[attempt] ? percent(clearedAt[attempt], triedAt[attempt]) : 100.0;
        };
        std::printf("%-6d %s %8.1f%% | %17.1f%% | %10.1f%% %10.1f%% %17.1f%%\n", row.stage,
                    friendsText(row).constData(), percent(clearedAt[0], games),
                    percent(clearedUnassisted, games), rate(1), rate(2),
                    percent(clearedAssisted, games));
    }
    std::printf("lowest share cleared within %d attempts with the assist: %.1f%% (target 90%%)\n",
                kAttempts, worstAssisted);
}
