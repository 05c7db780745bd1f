#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class cls_Explore;

// What the page set shows of one object, read from the object's stored items (the same
// items the page description keeps), so that a page window and a description give the
// same HTML.
struct PageObject {
    int kind = 0;      // cls_ObjType
    QRectF place;      // twips in the page's inner area
    QColor backColor;  // invalid: none
    int backStyle = 0; // 1 opaque
    int borderStyle = 0;
    QString fontFace;
    double fontPoints = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    QColor foreColor = Qt::black;
    QColor textBackColor = Qt::white; // message box
    int alignment = 0;                // 0 left, 1 right, 2 centre
    int font3D = 0;
    QString text;        // title caption or message rich text
    QString pictureFile; // bare name in the work folder
    int copyStyle = 0;   // 0 stretch, 1 tile, 2 centre
    QSize pictureSize;   // natural size in pixels, for the centred style
    bool clickAction = false;
    bool roam = false;
    // A recorded path: points as fractions of the page's inner size (none: no path), and
    // its pattern, repeat count and after-repeat choice as the explore object keeps them.
    QList<QPointF> explorePath;
    int explorePattern = -1;
    int exploreRepeat = 0;
    int exploreAfterRepeat = -1;
    // The click action's parts; written only with clickAction.
    QString clickSound; // bare name in the work folder, empty for none
    int clickSoundRepeat = 1;
    QString clickMessage;
    QString clickTarget; // Web or e-mail address, or an attached file's bare name

    void takeExplore(const cls_Explore &explore);
    // items: the stored `Object`, `Font`, `Group1` and `ImageDisplay` values.
    // An attached file in the work folder is named bare, beside the pages; addresses stay.
    static QString clickTargetName(const QString &workFolder, const QString &target);
    static PageObject fromItems(int kind, const QString &object, const QString &font,
                                const QString &group1, const QString &imageDisplay);
};

struct PageModel {
    int number = 1; // 1-based
    int total = 1;
    QString caption;
    double innerWidth = 0; // twips
    double innerHeight = 0;
    QColor backColor;
    QString backgroundPicture; // bare name, empty for none
    bool slideShow = false;
    QString voiceFile;       // full path, empty for none
    int voiceLength = 0;     // milliseconds, 0 when unknown
    QStringList music;       // file names
    QList<int> musicLengths; // milliseconds, one for each of music
    int musicPlayCount = 0;  // 0 for ever
    bool musicPlayRandom = false;
    QList<PageObject> objects; // front-most first
};
