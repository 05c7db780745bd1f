/*
 * Measures one recording against its compressed copy in the test folder, giving the dialog's size
 * and ratio texts.
 */
#include "send/SoundCompressPreview.h"

#include "send/cls_MailCompress.h"
#include "util/cls_File.h"
#include "util/PathNames.h"

#include <QFileInfo>

namespace {

QString sizeOf(const QFileInfo &file) {
    return file.isFile() ? cls_File().of_FormatFileDisplay(file.size(), false) : QString();
}

} // namespace

QString SoundCompressPreview::restoredCopy(const QString &recording) {
    return cls_MailCompress::testFolderOf(recording) + pathnames::fileName(recording);
}

QString SoundCompressPreview::compressedCopy(const QString &recording) {
    return pathnames::setExtension(restoredCopy(recording), QStringLiteral("qla"));
}

SoundCompressPreview SoundCompressPreview::of_Measure(const QString &recording, bool playOnly) {
    SoundCompressPreview preview;
    const QFileInfo original(recording);
    // Play-only, or a missing recording, skips compressing; whatever copy already exists is
    // measured.
    if (!playOnly && original.isFile()) cls_MailCompress().of_CompressRestore(recording);
    const QFileInfo compressed(compressedCopy(recording));
    preview.originalSize = sizeOf(original);
    preview.compressedSize = sizeOf(compressed);
    // Compressed over original, in percent with one decimal: 2000 and 1002 bytes give "50.1"; none
    // when a file is missing, the original is empty or compression grew it.
    if (original.isFile() && compressed.isFile() && original.size() > 0 &&
        compressed.size() <= original.size())
        preview.ratio =
            QString::number(double(compressed.size()) / double(original.size()) * 100.0, 'f', 1);
    return preview;
}
