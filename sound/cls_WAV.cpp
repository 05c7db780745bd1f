/*
 * Converts sound files through two functions of the lmWAV library, bound on first use and kept in
 * a function-local static. of_Encode and of_Decode both go through convert, which shows the
 * loader's error when binding fails and a message for each nonzero code. The result is 0 when
 * done, -1 when the library cannot be bound, otherwise the library's own code.
 */
#include "sound/cls_WAV.h"

#include "platform/Messages.h"

#include <cstdint>
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace {

using Conversion = int32_t (*)(const char *input, const char *output);

struct Codec {
    Conversion encode = nullptr;
    Conversion decode = nullptr;
};

// Looks beside the executable first (build tree), then in the installation's private
// library folder, then where the system looks. A failure is not remembered, so a later call
// tries again.
const Codec *boundCodec(QString &error) {
    static Codec codec;
    // Once both functions are bound they are reused without loading again.
    if (codec.encode && codec.decode) return &codec;
    QLibrary library;
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const QString &name : {programFolder + QStringLiteral("/lmWAV"),
                                programFolder + QStringLiteral("/../lib/quillo/lmWAV"),
                                QStringLiteral("lmWAV")}) {
        library.setFileName(name);
        // The first folder that loads wins; if none does, resolve fails and errorString explains
        // why.
        if (library.load()) break;
    }
    codec.encode = reinterpret_cast<Conversion>(library.resolve("of_WAVEncode"));
    codec.decode = reinterpret_cast<Conversion>(library.resolve("of_WAVDecode"));
    // Both functions must resolve; one alone falls through to the error.
    if (codec.encode && codec.decode) return &codec;
    error = library.errorString();
    return nullptr;
}

void showFailure(int code, const QString &input) {
    QString key;
    // The input path is always the message's first value.
    QStringList values{input};
    switch (code) {
    case -2:
        key = QStringLiteral("msg_WAVFileNotEditable");
        break;
    case -3:
        key = QStringLiteral("msg_WAVNoMoreFileHandle");
        break;
    case -4:
        key = QStringLiteral("msg_FailedToReadFromFile");
        values << QString();
        break;
    case -5:
        key = QStringLiteral("msg_FailedToWriteToFile");
        values << QString();
        break;
    case -6:
        key = QStringLiteral("msg_InvalidFileFormat");
        break;
    case -7:
        key = QStringLiteral("msg_FileHasLaterVersion");
        values << QStringLiteral(" ") << QStringLiteral(" ");
        break;
    case -8:
        key = QStringLiteral("msg_FileAlreadyCompressed");
        break;
    case -9:
        key = QStringLiteral("msg_FileAlreadyRestored");
        break;
    // An unlisted code leaves key empty and still calls showMessage.
    default:
        break;
    }
    platform::showMessage(key, values, platform::MsgIcon::Critical);
}

// which selects the encode or decode member of the bound codec.
int convert(Conversion Codec::*which, const QString &input, const QString &output) {
    QString error;
    const Codec *codec = boundCodec(error);
    if (!codec) {
        platform::showText(error, platform::MsgIcon::Critical);
        return -1;
    }
    // Paths are passed in the file system's local encoding.
    const int code = (codec->*which)(QFile::encodeName(input).constData(),
                                     QFile::encodeName(output).constData());
    if (code != 0) showFailure(code, input);
    return code;
}

} // namespace

int cls_WAV::of_Encode(const QString &input, const QString &output) {
    return convert(&Codec::encode, input, output);
}

int cls_WAV::of_Decode(const QString &input, const QString &output) {
    return convert(&Codec::decode, input, output);
}
