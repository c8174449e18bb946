#include "ui/MainPicture.h"

#include "sound/SoundLevels.h"
#include "sound/TR_Midi.h"
#include "ui/GameTimer.h"
#include "ui/ImageControl.h"
#include "ui/MainMessage.h"
#include "ui/PictureFiles.h"
#include "ui/Placement.h"

#include <QEvent>
#include <QPainter>

MainPicture::MainPicture() {
    setWindowTitle(QStringLiteral("Quorvin"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setClientSizeTwips(7185, 5400);
    for (ImageControl*& face : Face) {
        face = new ImageControl(this);
        face->hide();
    }
    Timer1 = new GameTimer(this, 1000);
    connect(Timer1, &QTimer::timeout, this, &MainPicture::Timer1_Timer);
}

MainPicture::~MainPicture() {
    if (m_soundHeld)
        sound::SetSoundPaused(false);
}

void MainPicture::setPicture(const QString& key) {
    m_picture = ui::LoadPicture(key);
    m_pictureKey = key;
    update();
}

void MainPicture::Form_GotFocus() {
    // Activating the stage must never hide the text under it.
    if (SharedForm<MainMessage>::IsLoaded())
        SharedForm<MainMessage>::get().raise();
}

void MainPicture::Form_Resize() {
    // Nobody listens to a minimised game: the sound holds until the stage is back.
    const bool minimised = windowState() & Qt::WindowMinimized;
    if (minimised != m_soundHeld) {
        m_soundHeld = minimised;
        sound::SetSoundPaused(minimised);
    }
    if (minimised) {
        if (SharedForm<MainMessage>::IsLoaded())
            SharedForm<MainMessage>::get().hide();
    } else if (!(windowState() & Qt::WindowMaximized)) {
        QVN::LayoutWindows(*this);
        SharedForm<MainMessage>::get().show();
    }
}

void MainPicture::Form_QueryUnload(bool&) {
    EndOnPlayerClose();
}

void MainPicture::Timer1_Timer() {
    TR_Midi::KeepMidiPlaying();
}

void MainPicture::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void MainPicture::changeEvent(QEvent* event) {
    GameForm::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_GotFocus();
}
