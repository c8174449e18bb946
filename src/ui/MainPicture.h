#pragma once

#include "ui/GameForm.h"

#include <QPixmap>
#include <array>

class GameTimer;
class ImageControl;

// The stage of the story: the scene's background picture and three sprite slots drawn over it,
// Face(0) the body, Face(1) an expression overlay, Face(2) the mouth that ShowSpeech flashes
// (2 on top). The message window stays 200 twips below it and takes the keyboard whenever the
// stage is activated; a click on the stage goes on past a waiting line. Its timer keeps the
// music looping; closing it ends the program.
//
// Opening a scene, as chapters do:
//     MainPicture& stage = SharedForm<MainPicture>::get();
//     stage.setPicture("jimusitu");
//     stage.show();
//     SharedForm<MainMessage>::get().show();
//     QVN::LayoutWindows(stage);
// A sprite: Face[0]->hide(); Face[0]->moveTwips(3000, 0); Face[0]->loadPicture("kona_1");
// Face[0]->show();
class MainPicture : public GameForm {
    Q_OBJECT
public:
    MainPicture();
    ~MainPicture() override;

    // Replaces the background picture whole with key + ".p42"; the empty key clears it.
    void setPicture(const QString& key);
    const QString& pictureKey() const { return m_pictureKey; }

    std::array<ImageControl*, 3> Face{};
    GameTimer* Timer1 = nullptr;

    void Form_Click();
    void Form_GotFocus();
    void Form_Resize();
    void Form_QueryUnload(bool& cancel) override;
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPixmap m_picture;
    QString m_pictureKey;
    bool m_soundHeld = false;
};
