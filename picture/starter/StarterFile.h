#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One file of the starter library: its path under "Starter/" and its bytes.
struct StarterFile {
    QString path;
    QByteArray contents;
};

using StarterFiles = QList<StarterFile>;

// The bytes of the file at path; empty when the list has none.
inline QByteArray contentsOf(const StarterFiles &files, const QString &path) {
    for (const StarterFile &file : files)
        if (file.path == path) return file.contents;
    return {};
}

// The parts of the library, each drawn, composed or written by the project itself.
StarterFiles starterPictures();
StarterFiles starterSounds();
StarterFiles starterMusic();
StarterFiles starterMessages();
// The mail templates are real mail packages made with the mail storage; they show some
// of the pictures and messages, so they take the other parts. Empty on failure.
StarterFiles starterTemplates(const StarterFiles &pictures, const StarterFiles &messages);
