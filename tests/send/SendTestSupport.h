#pragma once

#include "document/MailParameters.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// PATH holds only a folder with the desktop tools the test gives: an xdg-mime that names
// one mail program for every query, and xdg-email when the desktop can take mails.
class DesktopTools {
public:
    // mimeScript, when given, answers the desktop's queries in place of one naming a mail
    // program for every type.
    explicit DesktopTools(bool mailProgram, bool handOver = true, const char *mimeScript = nullptr)
        : m_path(qgetenv("PATH")) {
        if (mailProgram)
            write("xdg-mime", mimeScript ? mimeScript : "#!/bin/sh\necho mailreader.desktop\n");
        if (handOver) write("xdg-email", "#!/bin/sh\nexit 0\n");
        qputenv("PATH", m_bin.path().toLocal8Bit());
    }
    ~DesktopTools() { qputenv("PATH", m_path); }

private:
    void write(const char *name, const QByteArray &script) {
        QFile file(m_bin.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_bin;
    QByteArray m_path;
};

// The members of an archive, sorted.
QStringList membersOf(const QString &archive);
QByteArray memberOf(const QString &archive, const QString &name);

} // namespace send_test
