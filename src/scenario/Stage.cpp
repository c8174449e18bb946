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

void OpenScene(const QString& background) {
    MainPicture& picture = stage();
    picture.setPicture(background);
    picture.show();
    SharedForm<MainMessage>::get().show();
    LayoutWindows(picture);
}

void SetBackground(const QString& background) {
    stage().setPicture(background);
}

void PlaceSprite(int slot, int leftTwips, int topTwips, const QString& picture) {
    ImageControl& image = face(slot);
    image.hide();
    image.moveTwips(leftTwips, topTwips);
    image.LoadPicture(picture);
}

void ShowSprite(int slot, int leftTwips, int topTwips, const QString& picture) {
    PlaceSprite(slot, leftTwips, topTwips, picture);
    face(slot).show();
}

void ShowFigure(const Figure& figure) {
    ShowSprite(0, figure.bodyLeft, figure.bodyTop, QString::fromLatin1(figure.body));
    PlaceSprite(2, figure.mouthLeft, figure.mouthTop, QString::fromLatin1(figure.mouth));
}

void SpeakAt(const QString& speaker, int mouthLeft, int mouthTop, const QString& mouth,
             const QString& text) {
    PlaceSprite(2, mouthLeft, mouthTop, mouth);
    ShowSpeech(speaker, text);
}

void HideSprite(int slot) {
    face(slot).hide();
}

void RevealSprite(int slot) {
    face(slot).show();
}

void ClearSprite(int slot) {
    face(slot).LoadPicture(QString());
}

void MoveSprite(int slot, int leftTwips, int topTwips) {
    face(slot).moveTwips(leftTwips, topTwips);
}

void AnimationFrame(int pauseMs) {
    platform::Sleep(pauseMs);
    platform::DoEvents();
}

int SpriteFloorTwips(int slot) {
    return platform::PixelsToTwips(stage().height() - face(slot).height());
}

void FlashBackground(const QString& background, int times, int pauseMs) {
    MainPicture& picture = stage();
    const QPalette kept = picture.palette();
    QPalette flash = kept;
    flash.setColor(QPalette::Window, Qt::white);
    picture.setPalette(flash);
    for (int flashes = 0; flashes < times; ++flashes) {
        picture.setPicture(QString());
        AnimationFrame(pauseMs);
        picture.setPicture(background);
        AnimationFrame(pauseMs);
    }
    picture.setPalette(kept);
}

void ChangeMusic(const QString& midiFile) {
    TR_Midi::CloseMidi();
    FollowMusic(midiFile);
}

void FollowMusic(const QString& midiFile) {
    CurrentMidi = midiFile;
    TR_Midi::KeepMidiPlaying();
}

void Silence() {
    TR_Midi::CloseMidi();
    CurrentMidi.clear();
}

void StoreBoardStage(Int16 stage) {
    SaveSceneID(stage);
}

QString OldCompanyName() {
    return ReadKey(Key::OldCompany);
}

QString NewCompanyName() {
    return ReadKey(Key::NewCompany);
}

QString PlayerKun() {
    return PlayerFamilyName + QStringLiteral("くん");
}

} // namespace QVN
