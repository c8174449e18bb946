// How evenly the animations paint: the staff roll's credits sheet (at display scales 1 and 2),
// the board game's rolling dice and the volleyball in flight. Each runs in a fresh child at
// real-time pace with the game's own data; the child records the moments the animated widget
// is painted, and the gaps between paints within the animation are summarised against the
// frame the animation means to show (the roll means one device pixel a frame).
#include "BenchSupport.h"

#include "boardgame/BoardGame.h"
#include "boardgame/WorkGame.h"
#include "endings/QVNEnd.h"
#include "endings/StaffRoll.h"
#include "minigames/MiniGames.h"
#include "minigames/volleyball/VBallGame.h"
#include "platform/GameApplication.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr int SettleMs = 1500;
constexpr int RecordMs = 6000;
// Paints closer together than this belong to one frame (a widget and its children).
constexpr double SameFrameMs = 3;

// Records when a widget the predicate picks is painted, from SettleMs on for RecordMs, then
// prints the moments and ends the child.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(std::function<bool(QObject*)> animated)
        : m_animated(std::move(animated)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(SettleMs, [this] { m_recording = true; });
        QTimer::singleShot(SettleMs + RecordMs, [this] { printAndExit(); });
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (m_recording && event->type() == QEvent::Paint && m_animated(object))
            m_moments.push_back(bench::monotonicMicroseconds());
        return false;
    }

private:
    void printAndExit() {
        for (qint64 moment : m_moments)
            std::printf("paint %lld\n", static_cast<long long>(moment));
        std::fflush(stdout);
        std::_Exit(0);
    }

    std::function<bool(QObject*)> m_animated;
    bool m_recording = false;
    std::vector<qint64> m_moments;
};

bool within(QObject* object, const QWidget* ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

void staffRoll() {
    PaintRecorder recorder([](QObject* object) {
        return SharedForm<QVNEnd>::isLoaded() && within(object, &SharedForm<QVNEnd>::get().Frame1);
    });
    QVN::playStaffRoll();
}

void boardGameDice() {
    QVN::writeKey(QVN::Key::SceneID, QStringLiteral("1"));
    QVN::PlayerFamilyName = QStringLiteral("山田");
    PaintRecorder recorder([](QObject* object) {
        return SharedForm<WorkGame>::isLoaded() && object == SharedForm<WorkGame>::get().lblDice[0];
    });
    QVN::PlayWorkGame();
}

void volleyball() {
    // The rules go away as if clicked; the hand then stays where it is.
    QTimer::singleShot(300, [] { QVN::MessageAdvanced = QVN::kTrue; });
    PaintRecorder recorder([](QObject* object) {
        if (!SharedForm<VBallGame>::isLoaded())
            return false;
        const VBallGame& window = SharedForm<VBallGame>::get();
        return object == window.imgBall[0] || object == window.imgBall[1];
    });
    QVN::PlayVolleyballGame();
}

int child(int argc, char* argv[], const QString& animation) {
    QApplication application(argc, argv);
    platform::setUpGameProcess();
    TestEnvironment environment(1.0);
    if (animation == "roll")
        staffRoll();
    else if (animation == "dice")
        boardGameDice();
    else if (animation == "ball")
        volleyball();
    return 1;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

void report(const QString& animation, const QString& name, double frameMs,
            const QStringList& environment = {}) {
    const QStringList lines = bench::runSelf({"child", animation}, environment);
    std::vector<double> moments;
    for (const QString& line : lines) {
        const double ms = line.section(' ', 1).toDouble() / 1000.0;
        if (line.startsWith("paint ") && (moments.empty() || ms - moments.back() > SameFrameMs))
            moments.push_back(ms);
    }
    // Gaps longer than three frames are pauses between flights of the ball, not frames.
    std::vector<double> gaps;
    double framesTime = 0;
    for (std::size_t i = 1; i < moments.size(); ++i) {
        const double gap = moments[i] - moments[i - 1];
        if (gap <= 3 * frameMs) {
            gaps.push_back(gap);
            framesTime += gap;
        }
    }
    const QString target = QString("%1 ms frame").arg(frameMs, 0, 'f', 1);
    bench::printFigure(name + ", frames", double(gaps.size()), "", "");
    bench::printFigure(name + ", median gap", bench::median(gaps), "ms", target);
    bench::printFigure(name + ", p95 gap", percentile(gaps, 0.95), "ms",
                       QString("<= %1 ms").arg(frameMs * 1.1, 0, 'f', 1));
    bench::printFigure(name + ", mean gap", gaps.empty() ? 0 : framesTime / double(gaps.size()),
                       "ms", target);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 && QString::fromLatin1(argv[1]) == "child")
        return child(argc, argv, QString::fromLatin1(argv[2]));
    QCoreApplication application(argc, argv);
    // The sheet moves 220 twips (14.7 pixels) a second: one device pixel every 68.2 ms at
    // scale 1 and every 34.1 ms at scale 2.
    report("roll", "staff roll at scale 1", 1000.0 / (220.0 / 15));
    report("roll", "staff roll at scale 2", 500.0 / (220.0 / 15), {"QT_SCALE_FACTOR=2"});
    report("dice", "board game dice", 50);
    report("ball", "volleyball", 50);
}
