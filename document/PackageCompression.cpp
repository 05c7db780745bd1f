#include "document/PackageCompression.h"

#include "util/PathNames.h"

#include <QSet>
#include <zip.h>

namespace {

// Formats that are compressed already: deflating them again costs time and gains next
// to nothing (see bench/bench_package.cpp).
const QSet<QString> &compressedFormats() {
    static const QSet<QString> formats{
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("png"),
        QStringLiteral("mp3"), QStringLiteral("zip"),  QStringLiteral("qlo")};
    return formats;
}

// The level zip tools use by default: most of the gain of 9 at a fraction of its time.
constexpr unsigned DeflateLevel = 6;

} // namespace

PackageCompression::Method PackageCompression::forName(const QString &fileName) {
    if (compressedFormats().contains(pathnames::extension(fileName).toLower()))
        return {ZIP_CM_STORE, 0};
    return {ZIP_CM_DEFLATE, DeflateLevel};
}
