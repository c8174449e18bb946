/*
 * Composes the game's visible top-level windows into one image, saves it as a timestamped PNG
 * under the user's pictures folder and shows a brief floating notice of the outcome. Windows are
 * collected and ordered by area, their union bounds the canvas, and each is grabbed and painted at
 * its offset inside that union.
 */
#include "ui/Screenshots.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace ui {
namespace {

constexpr int kNoticeMs = 2000;

QList<QWidget*> visibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Tool tips are left out, which also keeps a notice still showing from a previous shot out
        // of the next picture.
        if (window->isVisible() && !window->isMinimized() && window->windowType() != Qt::ToolTip)
            windows << window;
    }
    // Larger windows lie under smaller ones here (the backdrop under the stage, the stage under
    // a message box): drawing the largest first gives what the player sees.
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return a->width() * a->height() > b->width() * b->height();
    });
    return windows;
}

QString screenshotPath() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QDir folder(QDir(pictures).filePath(QStringLiteral("Quorvin")));
    folder.mkpath(QStringLiteral("."));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder.filePath(QStringLiteral("Quorvin-%1.png").arg(stamp));
    // A second shot within the same second gets the suffix -2, a third -3, so none overwrites
    // another.
    for (int more = 2; QFileInfo::exists(path); ++more)
        path = folder.filePath(QStringLiteral("Quorvin-%1-%2.png").arg(stamp).arg(more));
    return path;
}

// A small note at the foot of the active window that goes away by itself.
void sayBriefly(const QString& text) {
    QWidget* over = QApplication::activeWindow();
    // With no parent the label is its own tool-tip window, and WA_DeleteOnClose frees it once the
    // timer closes it.
    auto* notice = new QLabel(text, nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setStyleSheet(QStringLiteral("background: #202020; color: white; padding: 4px 8px;"));
    notice->adjustSize();
    if (over) {
        const QRect area = over->frameGeometry();
        // Centred across the active window, 8 pixels above its frame's bottom; with no active
        // window the label keeps its default position.
        notice->move(area.center().x() - notice->width() / 2, area.bottom() - notice->height() - 8);
    }
    notice->show();
    QTimer::singleShot(kNoticeMs, notice, &QWidget::close);
}

} // namespace

QImage gameWindowsPicture() {
    const QList<QWidget*> windows = visibleWindows();
    QRect area;
    for (const QWidget* window : windows)
        area |= window->geometry();
    // No visible window gives a null image, which takeScreenshot reports as a failure.
    if (area.isEmpty())
        return {};
    const qreal ratio = qApp->devicePixelRatio();
    // Sized in device pixels while painting stays in logical ones: an 800x600 union at ratio 1.5
    // gives a 1200x900 image.
    QImage picture((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (QWidget* window : windows)
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    return picture;
}

QString takeScreenshot() {
    const QImage picture = gameWindowsPicture();
    const QString path = screenshotPath();
    if (picture.isNull() || !picture.save(path, "PNG")) {
        sayBriefly(QStringLiteral("スクリーンショットを保存できませんでした"));
        return {};
    }
    sayBriefly(QStringLiteral("スクリーンショットを保存しました: ") + QFileInfo(path).fileName());
    return path;
}

} // namespace ui
