#include "SendTestSupport.h"

#include "WaveBytes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <zip.h>

namespace send_test {

namespace {

QByteArray toBytes(const wave_bytes::Bytes &bytes) {
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void put(const QString &file, const QByteArray &bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
    out.write(bytes);
}

} // namespace

QList<Voice> twoVoices() {
    // 4094 samples fill two whole blocks; 1001 is one odd block: both come back whole.
    QList<Voice> voices;
    for (const auto &[name, count, seed] :
         {std::tuple{"snd1.wav", 4094, 3u}, std::tuple{"snd2.wav", 1001, 7u}})
        voices.append({QString::fromLatin1(name),
                       toBytes(wave_bytes::wave8(wave_bytes::noise(count, seed))), count});
    return voices;
}

void writeMail(const QString &folder, const MailSettings &settings,
               const QList<std::pair<QString, QByteArray>> &members) {
    QDir().mkpath(folder);
    const QString dir = folder + '/';
    put(dir + "$QLO$_Mail.ini", QStringLiteral("[Mail]\nProduct=QLO\nVersion=1.04\n"
                                               "CompressAudio=%1\nSendType=%2\n"
                                               "[Page]\nCount=1\nPage_0=$QLO$_PG1.INI\n")
                                    .arg(settings.compressAudio)
                                    .arg(settings.sendType)
                                    .toUtf8());
    put(dir + "$QLO$_PG1.INI", "[Page]\nProduct=QLO\nVersion=1.01\nSound=snd1.wav\n");
    put(dir + "$QLO$_Index.htm", "<html><body>mail</body></html>\n");
    put(dir + "pic.gif", "GIF89a not really");
    for (const auto &[name, bytes] : members)
        put(dir + name, bytes);
}

QStringList membersOf(const QString &archive) {
    QStringList names;
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0));
    zip_discard(zip);
    names.sort();
    return names;
}

QByteArray memberOf(const QString &archive, const QString &name) {
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip) return {};
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_stat(zip, name.toUtf8().constData(), 0, &stat) == 0) {
        zip_file_t *file = zip_fopen(zip, name.toUtf8().constData(), 0);
        bytes.resize(qsizetype(stat.size));
        if (file && zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size))
            bytes.clear();
        if (file) zip_fclose(file);
    }
    zip_discard(zip);
    return bytes;
}

} // namespace send_test
