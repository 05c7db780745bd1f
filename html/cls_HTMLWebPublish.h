#pragma once

#include <QString>

// The program-wide switches of web-card mode: the page set becomes a template for the
// online card server, with its references made absolute and, for a card a visitor fills
// in, the "Your Message" title as a text box.
class cls_HTMLWebPublish {
public:
    static cls_HTMLWebPublish &instance();

    bool SaveForWeb = false;
    // A local trial of the template: references stay bare file names.
    bool IsTesting = true;
    bool ForEmail = false;
    // The card server's base address, ending in "/".
    QString ServerAddress = QStringLiteral("https://quillo.example.org/cards/");

    // Empty unless publishing for real, so an ordinary set refers to its own folder.
    QString WebRoot() const;
    QString PicturePath() const;
    QString SoundPath() const;

    // The main window turns web-card mode on around one save and off again after it.
    void of_Set(bool saveForWeb, bool forEmail, bool isTesting);
};
