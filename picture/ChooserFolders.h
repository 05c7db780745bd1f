#pragma once

#include <QList>
#include <QString>

// The chooser's folder list: the open folders from the root down to the current one,
// each indented one step more, then the current folder's subfolders one step further in.
struct ChooserFolder {
    QString name;
    QString path; // ends in "/"
    int depth = 0;
    bool open = false; // on the way to the current folder (or the current folder itself)
};

namespace chooserfolders {

// Hidden folders stay out, as in a file manager's default view.
QList<ChooserFolder> entries(const QString &folder);
// The names of the folder's visible subfolders, sorted without regard to case.
QStringList subfolders(const QString &folder);

} // namespace chooserfolders
