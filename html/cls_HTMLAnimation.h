#pragma once

#include <QFile>
#include <QString>

// The page's script file "$QLO$_<n>.js": the function fvAniInit with the data of the
// page's objects, and fvMusicInit. The object savers add their lines between the head and
// the end (position, text frames here; random move, path and click action come with
// their own savers). Flying is not reproduced in the browser.
class cls_HTMLAnimation {
public:
    // Creates the file and writes its head: 0, or -1 after an error box.
    int of_Open(const QString &workFolder, int pageNumber, int widthPixels, int heightPixels,
                int objects, int musicCount);
    void ControlId(int number) { m_control = number; }
    void of_DivHeader(int leftPixels, int topPixels);
    void of_DivRoam();
    // The click lines, and the click sound's element when there is a sound (bare name).
    void of_DivMouseClickAction(const QString &sound, int repeat, const QString &message,
                                const QString &target);
    // The path lines: xs and ys are the points in pixels, joined by ", ".
    void of_DivExplore(int lastIndex, const QString &xs, const QString &ys, int pattern, int repeat,
                       int afterRepeat);
    void of_DivMaster(bool hasBackground, bool has3D, int lastFrame, int frameBorderWidth);
    void of_Write(const QString &line);
    // Ends fvAniInit (starting the slideshow when slideShowPage is not 0), adds the event
    // stubs and the music text, and writes the file: 0, or -1 after an error box.
    int of_Close(int slideShowPage, const QString &musicInit);

    // The click sounds' elements for the page of current browsers and for the layer page.
    const QString &EmbededSound() const { return m_embeds; }
    const QString &EmbededAudio() const { return m_audio; }

    // The text of fvMusicInit for a page with its voice's length and its music entries'
    // lengths (milliseconds), the rounds the list plays (0 for ever) and its random order.
    static QString musicInit(int voiceLength, const QList<int> &musicLengths, int playCount,
                             bool playRandom);

private:
    QString object() const;

    QFile m_file;
    QString m_text;
    QString m_embeds;
    QString m_audio;
    int m_control = 0;
    int m_objects = 0;
};
