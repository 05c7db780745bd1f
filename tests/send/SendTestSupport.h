#pragma once

#include "document/MailParameters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace send_test {

// One voice recording: the WAVE file and what compressing and restoring it gives.
struct Voice {
    QString name;
    QByteArray wave;
    qsizetype samples = 0;
};

// The voices of the test mail: lengths whose restored copies are exactly as long.
QList<Voice> twoVoices();

// The description keys of the test mail's "Mail" section beyond Product and Version.
struct MailSettings {
    int compressAudio = 1;
    int sendType = 0;
};

// Writes a one-page mail into folder: descriptions, a start page, a picture and the given
// members as they stand.
void writeMail(const QString &folder, const MailSettings &settings,
               const QList<std::pair<QString, QByteArray>> &members);
// Writes an unpacked mail whose first page is a Web page as the program writes it: a
// background picture and voice, two objects sharing one picture (under two letter cases),
// a click sound, a CSS-background object, music, a message and the next-page bar.
// voiceBytes sets the voice's size.
void writeWebPageMail(const QString &folder, const MailParameters &parameters,
                      qsizetype voiceBytes = 4000);

// The members of an archive, sorted.
QStringList membersOf(const QString &archive);
QByteArray memberOf(const QString &archive, const QString &name);

} // namespace send_test
