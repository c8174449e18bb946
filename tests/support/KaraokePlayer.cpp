#include "support/KaraokePlayer.h"

#include "minigames/karaoke/KaraokeGame.h"
#include "state/GameState.h"
#include "support/FakeAudioEngine.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr int GlanceMs = 5;

// Passes of the event loop to let the window show what the last step changed.
constexpr int kSettlePasses = 3;

} // namespace

KaraokePlayer::KaraokePlayer(FakeAudioEngine& music, Style style, int songSixteenths)
    : m_music(music), m_style(style), m_songSixteenths(songSixteenths) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &KaraokePlayer::look);
    m_timer.start();
}

void KaraokePlayer::look() {
    const bool shown =
        SharedForm<KaraokeGame>::isLoaded() && SharedForm<KaraokeGame>::get().isVisible();
    // Every pass of the event loop while the game is shown; a glance now and then before: a
    // zero timer through the whole story would keep a core busy for nothing.
    m_timer.setInterval(shown ? 0 : GlanceMs);
    if (!shown)
        return;
    KaraokeGame& window = SharedForm<KaraokeGame>::get();
    if (window.lblsetumei->isVisible() && window.Command2->isVisible()) {
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        return;
    }
    if (window.Command2->isVisible() && window.lbltensuu->text().endsWith(QStringLiteral("点"))) {
        m_score = window.lbltensuu->text();
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        return;
    }
    if (m_music.openMidi == QStringLiteral("LLWork3.mid") && m_music.midiPlaying())
        playSong();
}

void KaraokePlayer::playSong() {
    // Wait for the window's timer to see the beat, then for the hints to follow it.
    if (QVN::KaraokeSlot != m_position / 4 || ++m_settled < kSettlePasses)
        return;
    m_settled = 0;
    if (m_style == Style::FollowsHints && m_position % 4 == 1)
        clickShownCall();
    ++m_position;
    if (m_position >= m_songSixteenths)
        m_music.finishPiece();
    else
        m_music.setPosition(m_position);
}

void KaraokePlayer::clickShownCall() {
    KaraokeGame& window = SharedForm<KaraokeGame>::get();
    // The frame shows one of the call buttons' own pictures.
    const QPixmap shown = window.Image1[1]->pixmap();
    if (shown.isNull())
        return;
    for (int call = 0; call < 3; ++call) {
        if (window.Image2[call]->pixmap().cacheKey() == shown.cacheKey()) {
            QTest::mouseClick(window.Command1[call], Qt::LeftButton);
            return;
        }
    }
}
