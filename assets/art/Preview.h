#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// Proof sheets for looking the pictures over: every picture on one contact sheet, and every
// sprite composited with its overlays at the positions the chapters give them.
namespace art {

QImage ContactSheet(const QHash<QString, QImage>& pictures);
QImage Composites(const QHash<QString, QImage>& pictures);

} // namespace art
