#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// Proof sheets for looking the pictures over: every picture on one contact sheet, and every
// sprite composited with its overlays at the positions the chapters give them, and the eight
// heroines' faces side by side, in colour and as shapes alone.
namespace art {

QImage contactSheet(const QHash<QString, QImage>& pictures);
QImage composites(const QHash<QString, QImage>& pictures);
QImage faceSheet();

} // namespace art
