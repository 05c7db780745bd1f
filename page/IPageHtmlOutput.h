#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The page's HTML and script files, written in the same pass as its description: the
// page frame first, then each object front to back, then the voice and music. Results: 0
// or -1. A page saved without an HTML output writes its description alone.
class IPageHtmlOutput {
public:
    struct PageFrame {
        int orderPosition = 0;
        int lastPageIndex = 0; // number of pages - 1
        QString caption;
        QStringList music;       // file names in the work folder
        QList<int> musicLengths; // milliseconds, one for each of music
        int musicPlayCount = 0;  // rounds of the list, 0 for ever
        bool musicPlayRandom = false;
        int voiceLength = 0;   // milliseconds, 0 when unknown
        double innerWidth = 0; // twips
        double innerHeight = 0;
        QColor backColor;
        QString backgroundPicture; // full path, empty for none
        bool tiled = true;
    };

    virtual ~IPageHtmlOutput() = default;
    virtual int of_OpenPage(const QString &workFolder, const PageFrame &frame) = 0;
    // section: the object's section in the page description.
    virtual int of_WriteObject(QWidget *control, int kind, const QString &section) = 0;
    // voiceFile: full path, empty for none. firstPage: the standard files are copied too.
    virtual int of_ClosePage(const QString &voiceFile, bool firstPage) = 0;
};
