#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The two page files of one page: "$QLO$_ie<n>.htm", the page every current browser shows,
// and "$QLO$_nc<n>.htm" for browsers with layers. The text is kept in memory and written
// when the page closes.
class cls_HTMLPage {
public:
    cls_HTMLPage() = default;
    ~cls_HTMLPage();
    cls_HTMLPage(const cls_HTMLPage &) = delete;
    cls_HTMLPage &operator=(const cls_HTMLPage &) = delete;

    // Creates both files and writes the head and the title frames: 0, or -1 after an
    // error box when a file cannot be created.
    int of_Open(const QString &workFolder, int number, int total, const QString &caption,
                bool slideShow);
    void of_Write(const QString &text);
    void of_WriteEx(const QString &text, bool isIE);
    void of_AddButtons(int frameHeight);
    void of_AddSoundDiv(int frameWidth, int frameHeight);
    // voiceFile: full path, empty for none; music: file names as the page keeps them.
    // workFolder: where the music files are, for the MIDI data a browser's own player needs.
    void of_AddSoundEmbeds(const QString &voiceFile, const QStringList &music,
                           const QString &workFolder = QString());
    // Ends both files and writes them out: 0, or -1 after an error box.
    int of_Close();

    // True when the file exists and holds at least 1000 bytes.
    static bool of_IsSound(const QString &file);

private:
    void writeHead(const QString &caption);
    QString buttonBar() const;
    static QString midiData(const QString &workFolder, const QString &name);

    int m_number = 0;
    int m_total = 0;
    bool m_slideShow = false;
    QFile m_ie;
    QFile m_layer;
    QString m_ieText;
    QString m_layerText;
};
