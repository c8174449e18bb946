#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// The pictures built into the windows, named in the manifests of assets/builtin.
namespace art {

struct BuiltInRequest {
    QString name;
    QSize size;
    QString description;
};

// Reads "<name> <width>x<height> <what it shows>" lines; blank lines and lines starting with
// '#' are skipped. A malformed line is reported in the error text and skipped.
std::vector<BuiltInRequest> readManifest(const QString& path, QString* error);

// The picture for a request, at exactly the requested size. Names the generator knows get
// their own drawing; any other name gets a picture chosen from the words of its name and
// description.
QImage drawBuiltIn(const BuiltInRequest& request);

} // namespace art
