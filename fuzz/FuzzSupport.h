#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What the fuzz targets share: the input as bytes, and a private folder to put it in as a file.
namespace fuzz {

QByteArray bytes(const std::uint8_t* data, std::size_t size);

// A folder of this process, made on first use and the working directory from then on.
QString folder();

// Writes the bytes to the named file in folder() and returns its path.
QString writeFile(const QString& name, const QByteArray& bytes);
// The whole file at the path, or empty when it cannot be read.
QByteArray readFile(const QString& path);

// Stops the fuzzer with a message when a property of the code under test does not hold.
void require(bool holds, const char* what);

} // namespace fuzz
