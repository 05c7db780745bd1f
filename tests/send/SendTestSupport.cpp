/*
 * Builds the mail folders the send tests feed to the sender, and reads back the zip archives it
 * produces. twoVoices makes 8-bit WAVE recordings from seeded noise. writeMail and
 * writeWebPageMail each lay out an unpacked mail of description files, pages and members, adding
 * the slash after the folder themselves. membersOf and memberOf open an archive read-only with
 * libzip to list its members or pull one out. A failed file write is reported as a test failure
 * through gtest.
 */
#include "SendTestSupport.h"

#include "document/cls_IOExtData.h"
#include "document/MailDescription.h"

#include "WaveBytes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <zip.h>

namespace send_test {

namespace {

QByteArray toBytes(const wave_bytes::Bytes &bytes) {
    // The libzip-free byte buffer from wave_bytes is copied into a QByteArray, its size narrowed
    // to qsizetype.
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void put(const QString &file, const QByteArray &bytes) {
    QFile out(file);
    // ASSERT_TRUE in a void helper only returns from this helper, so the caller goes on after a
    // failed open; the file closes when out leaves scope.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
    out.write(bytes);
}

} // namespace

QList<Voice> twoVoices() {
    // 4094 samples fill two whole blocks; 1001 is one odd block: both come back whole.
    QList<Voice> voices;
    // Each tuple gives the file name, the sample count and the noise seed; fixed seeds make every
    // run give the same bytes, and the count is kept beside the wave for later comparison.
    for (const auto &[name, count, seed] :
         {std::tuple{"snd1.wav", 4094, 3u}, std::tuple{"snd2.wav", 1001, 7u}})
        voices.append({QString::fromLatin1(name),
                       toBytes(wave_bytes::wave8(wave_bytes::noise(count, seed))), count});
    return voices;
}

void writeMail(const QString &folder, const MailSettings &settings,
               const QList<std::pair<QString, QByteArray>> &members) {
    // Creates the folder and any parents; the result is not checked, so a failure shows up as
    // failed writes below.
    QDir().mkpath(folder);
    const QString dir = folder + '/';
    // The two settings fill %1 and %2 in that order; the description lists exactly one page.
    put(dir + "$QLO$_Mail.ini", QStringLiteral("[Mail]\nProduct=QLO\nVersion=1.04\n"
                                               "CompressAudio=%1\nSendType=%2\n"
                                               "[Page]\nCount=1\nPage_0=$QLO$_PG1.INI\n")
                                    .arg(settings.compressAudio)
                                    .arg(settings.sendType)
                                    .toUtf8());
    // A page whose only key of note names snd1.wav as its sound, so a test can supply those bytes
    // through members.
    put(dir + "$QLO$_PG1.INI", "[Page]\nProduct=QLO\nVersion=1.01\nSound=snd1.wav\n");
    put(dir + "$QLO$_Index.htm", "<html><body>mail</body></html>\n");
    put(dir + "pic.gif", "GIF89a not really");
    // Members are written last, so a member named like one of the fixed files above replaces it.
    for (const auto &[name, bytes] : members)
        put(dir + name, bytes);
}

void writeWebPageMail(const QString &folder, const MailParameters &parameters,
                      qsizetype voiceBytes) {
    QDir().mkpath(folder);
    const QString dir = folder + '/';
    // Uses EXPECT rather than ASSERT, so the rest of the folder is still written when the
    // description fails.
    EXPECT_EQ(MailDescription::write(dir, parameters, {"$QLO$_PG1.INI"}), 0);
    // Each file holds "bytes of " and its own name, so a test can tell in an archive which file a
    // member came from.
    for (const char *name : {"back.jpg", "my pic.gif", "click.wav", "tile.gif", "tune.mid",
                             "$QLO$_mouse.gif", "$QLO$_SpeakerON.gif", "$QLO$_SpeakerOFF.gif"})
        put(dir + name, QByteArray("bytes of ") + name);
    // The voice is voiceBytes copies of 'v'; with the default that is 4000 bytes.
    put(dir + "snd1.wav", QByteArray(voiceBytes, 'v'));
    for (const char *name : {"$QLO$_main.js", "$QLO$_Anm.js", "$QLO$_1.js", "$QLO$_Music.js"})
        put(dir + name, QByteArray("var from_") + QByteArray(name + 6).replace('.', '_') + " = 1;");
    cls_IOExtData extData;
    extData.of_Register(dir);
    // The message text is stored through cls_IOExtData registered on this folder, and the page's
    // Text key gets the value of_SetData returns.
    const QString text = extData.of_SetData("Happy birthday~nfrom Ann");
    // Separator between fields of the Object, Font and Group1 keys, written out literally here.
    const QString d = "`~";
    // Count=4 matches the four Control sections; Controls 0 and 1 share "my pic.gif", only Control
    // 1 has a click sound, and 16777215 is 0xFFFFFF, the white of the page.
    put(dir + "$QLO$_PG1.INI", ("[Page]\nProduct=QLO\nVersion=1.01\nObject=0" + d + "0" + d +
                                "9000" + d + "6000" + d + "0" + d +
                                "16777215\nPicture=back.jpg\nSound=snd1.wav\nCount=4\n"
                                "[Control_0]\nObjType=pic_ObjPicture\nPicture=my pic.gif\n"
                                "[Control_1]\nObjType=pic_ObjPicture\nPicture=my pic.gif\n"
                                "[Control_1_ClickAction]\nSound=click.wav\n"
                                "[Control_2]\nObjType=pic_ObjPicture\nPicture=tile.gif\n"
                                "[Control_3]\nObjType=rtxt_ObjMessage\nText=" +
                                text + "\nFont=DejaVu Sans" + d + "1" + d + "0" + d + "12" + d +
                                "0" + d + "0" + d + "400\nGroup1=0" + d + "2\nObject=0" + d + "0" +
                                d + "100" + d + "100" + d + "16777215" + d +
                                "1\n"
                                "[Music]\nMusicCount=1\nMusic_1=tune.mid\n")
                                   .toUtf8());
    // The page as HTML: the space of "my pic.gif" appears percent-encoded as my%20pic.gif, and
    // tile.gif is used only as a CSS background.
    put(dir + "$QLO$_ie1.htm",
        "<head>\n<meta charset=\"utf-8\">\n<title>Party</title>\n"
        "<script src=\"$QLO$_main.js\"></script>\n<script src=\"$QLO$_Anm.js\"></script>\n"
        "<script src=\"$QLO$_1.js\"></script>\n<script src=\"$QLO$_Music.js\"></script>\n"
        "</head>\n\n"
        "<BODY BGCOLOR=\"#FFFFFF\" onLoad=\"fvInit()\" onResize=\"fvResize()\">\n"
        "<div ID=\"divPage\" style=\"position:absolute;left:10px;top:50px;width:600px;"
        "height:400px;background-image:url('back.jpg');\">\n"
        "<div ID=\"divObj0\"><img src=\"my%20pic.gif\" onclick=\"fvAniOnClick(0)\"></div>\n"
        "<div ID=\"divObj1\"><img src=\"my%20pic.gif\"></div>\n"
        "<div ID=\"divObj2\" style=\"background-image:url('tile.gif');\"></div>\n"
        "<div ID=\"divObj3\"><p>Happy birthday<br>from Ann</p></div>\n"
        "</div>\n"
        "<div ID=\"divButtons1\"><a href=\"$QLO$_ie2.htm\"><img src=\"$QLO$_next.gif\"></a></div>\n"
        "<img src=\"$QLO$_mouse.gif\">\n<img src=\"$QLO$_SpeakerON.gif\">\n"
        "</body>\n");
}

QStringList membersOf(const QString &archive) {
    QStringList names;
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives an empty list; the libzip error code is dropped.
    if (!zip) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0));
    // zip_discard closes the archive without writing anything back.
    zip_discard(zip);
    // Sorted so tests can compare against a fixed list whatever order the archive stores.
    names.sort();
    return names;
}

// Returns an empty array when the archive does not open, the member is not found, or fewer bytes
// are read than its stat size.
QByteArray memberOf(const QString &archive, const QString &name) {
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip) return {};
    QByteArray bytes;
    zip_stat_t stat;
    // zip_stat gives the member's uncompressed size, used to size the buffer before reading.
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
