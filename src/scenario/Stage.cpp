/*
 * Carries out the chapters' stage steps on the shared picture window: the scene and background,
 * the three sprite slots, animation pacing, music and stored progress. Every sprite call reaches
 * the window's Face list through face(). The music calls set or clear CurrentMidi around TR_Midi's
 * close and keep-playing calls.
 */
#include "scenario/Stage.h"

#include "platform/Pacing.h"
#include "platform/Screen.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "ui/ImageControl.h"
#include "ui/Lines.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/Placement.h"

#include <QPalette>

namespace QVN {
namespace {

MainPicture& stage() {
    return SharedForm<MainPicture>::get();
}

ImageControl& face(int slot) {
    return *stage().Face.at(static_cast<std::size_t>(slot));
}

} // namespace

void openScene(const QString& background) {
    MainPicture& picture = stage();
    picture.setPicture(background);
    picture.show();
    SharedForm<MainMessage>::get().show();
    LayoutWindows(picture);
}

void setBackground(const QString& background) {
    stage().setPicture(background);
}

void placeSprite(int slot, int leftTwips, int topTwips, const QString& picture) {
    ImageControl& image = face(slot);
    // The sprite is hidden first, so the old picture never appears at the new position and the new
    // picture never appears at the old one.
    image.hide();
    image.moveTwips(leftTwips, topTwips);
    image.loadPicture(picture);
}

void showSprite(int slot, int leftTwips, int topTwips, const QString& picture) {
    placeSprite(slot, leftTwips, topTwips, picture);
    face(slot).show();
}

void showFigure(const Figure& figure) {
    // Figure keeps plain char keys so that it can be constexpr; they are turned into QStrings
    // here.
    showSprite(0, figure.bodyLeft, figure.bodyTop, QString::fromLatin1(figure.body));
    placeSprite(2, figure.mouthLeft, figure.mouthTop, QString::fromLatin1(figure.mouth));
}

void speakAt(const QString& speaker, int mouthLeft, int mouthTop, const QString& mouth,
             const QString& text) {
    placeSprite(2, mouthLeft, mouthTop, mouth);
    ShowSpeech(speaker, text);
}

void hideSprite(int slot) {
    face(slot).hide();
}

void revealSprite(int slot) {
    face(slot).show();
}

void clearSprite(int slot) {
    face(slot).loadPicture(QString());
}

void moveSprite(int slot, int leftTwips, int topTwips) {
    face(slot).moveTwips(leftTwips, topTwips);
}

void animationFrame(int pauseMs) {
    platform::Sleep(pauseMs);
    platform::doEvents();
}

int spriteFloorTwips(int slot) {
    // For example, a 400-pixel scene and a 100-pixel sprite give 300 pixels, which are then
    // converted to twips.
    return platform::pixelsToTwips(stage().height() - face(slot).height());
}

void flashBackground(const QString& background, int times, int pauseMs) {
    MainPicture& picture = stage();
    const QPalette kept = picture.palette();
    QPalette flash = kept;
    // The empty picture shows the window colour, so painting it white makes each blank frame
    // white. With times 2 the loop waits pauseMs four times.
    flash.setColor(QPalette::Window, Qt::white);
    picture.setPalette(flash);
    for (int flashes = 0; flashes < times; ++flashes) {
        picture.setPicture(QString());
        animationFrame(pauseMs);
        picture.setPicture(background);
        animationFrame(pauseMs);
    }
    picture.setPalette(kept);
}

void changeMusic(const QString& midiFile) {
    TR_Midi::CloseMidi();
    followMusic(midiFile);
}

void followMusic(const QString& midiFile) {
    CurrentMidi = midiFile;
    TR_Midi::KeepMidiPlaying();
}

void silence() {
    TR_Midi::CloseMidi();
    // Unlike changeMusic, this also empties CurrentMidi, so no piece stays recorded as the current
    // one.
    CurrentMidi.clear();
}

void storeBoardStage(Int16 stage) {
    SaveSceneID(stage);
}

QString oldCompanyName() {
    return readKey(Key::OldCompany);
}

QString newCompanyName() {
    return readKey(Key::NewCompany);
}

QString playerKun() {
    return PlayerFamilyName + QStringLiteral("くん");
}

} // namespace QVN
