#pragma once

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
// The members of an archive, sorted.
QStringList membersOf(const QString &archive);
QByteArray memberOf(const QString &archive, const QString &name);

} // namespace send_test
