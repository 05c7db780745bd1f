#pragma once

#include <QByteArray>
#include <QString>

// What the fuzz targets of the program's readers share: a Qt application on the offscreen
// platform, a private temporary folder for everything the readers write (removed at exit),
// and message boxes that answer with their default button without showing anything.
namespace fuzzsupport {

// Call once from LLVMFuzzerInitialize.
void start();

// Writes bytes as the whole content of path; aborts when it cannot, since nothing after
// that would test the reader.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace fuzzsupport
