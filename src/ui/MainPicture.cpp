#include "ui/MainPicture.h"

#include "sound/SoundLevels.h"
#include "sound/TR_Midi.h"
#include "ui/ClickWatcher.h"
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
    connect(new ClickWatcher(*this), &ClickWatcher::clicked, this, &MainPicture::Form_Click);
}

MainPicture::~MainPicture() {
    if (m_soundHeld)
        sound::setSoundPaused(false);
}

void MainPicture::setPicture(const QString& key) {
    m_picture = ui::loadPicture(key);
    m_pictureKey = key;
    update();
}

void MainPicture::Form_Click() {
    // Clicking the picture goes on as clicking the text does, but only past a line: choices,
    // games and prompts want their own answer.
    if (SharedForm<MainMessage>::isLoaded() &&
        SharedForm<MainMessage>::get().waiting() == MainMessage::Waiting::Line)
        SharedForm<MainMessage>::get().Label1_Click();
}

void MainPicture::Form_GotFocus() {
    if (!SharedForm<MainMessage>::isLoaded())
        return;
    // Activating the stage must never hide the text under it, nor keep the keys from it: the
    // keys that go on act in the message window only.
    MainMessage& message = SharedForm<MainMessage>::get();
    message.raise();
    if (message.isVisible())
        message.activateWindow();
}

void MainPicture::Form_Resize() {
    // Nobody listens to a minimised game: the sound holds until the stage is back.
    const bool minimised = windowState() & Qt::WindowMinimized;
    if (minimised != m_soundHeld) {
        m_soundHeld = minimised;
        sound::setSoundPaused(minimised);
    }
    if (minimised) {
        if (SharedForm<MainMessage>::isLoaded())
            SharedForm<MainMessage>::get().hide();
    } else if (!(windowState() & Qt::WindowMaximized)) {
        QVN::LayoutWindows(*this);
        SharedForm<MainMessage>::get().show();
    }
}

void MainPicture::Form_QueryUnload(bool&) {
    endOnPlayerClose();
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
