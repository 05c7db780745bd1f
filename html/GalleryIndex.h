#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// One template the gallery offers. The files are bare names in the index's own folder on
// the server; they keep those names in the template folder.
struct GalleryEntry {
    QString name;        // shown in the list
    QString packageFile; // "<name>.qlo"
    QString previewFile; // "<name>.gif", ".jpg" or ".png"; may be empty
    qint64 size = 0;     // the package's bytes as the index gives them; 0 when unknown
    QUrl packageUrl;
    QUrl previewUrl;
};

// The gallery's index file: UTF-8 JSON, {"templates": [{"name", "package", "preview",
// "size"}, ...]} (the README's "Template gallery" gives the whole form).
struct GalleryIndex {
    QList<GalleryEntry> entries;
    // Empty when the index can be used; else the catalogue key of the reason and its
    // argument. One refused name refuses the whole index: a server that sends it is not
    // trusted for the others.
    QString problemKey;
    QString problemArgument;

    static GalleryIndex parse(const QByteArray &json, const QUrl &indexUrl);
    // True for a bare file name that stays inside the folder it is put in.
    static bool isBareName(const QString &name);
    // Only these reach the server: no local files, no other protocols.
    static bool isWebAddress(const QUrl &url);
};
