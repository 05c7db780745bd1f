#pragma once

#include <memory>
#include <optional>
#include <QString>
#include <QtGlobal>

class QTemporaryFile;

// A runner mail (".run") is the runner program with the mail's package appended and a
// 24-byte trailer at the end saying how long the package is. The trailer comes with the
// mail, so it is checked against the file before any byte is read through it.
namespace runnerpackage {

struct Span {
    qint64 offset = 0;
    qint64 size = 0;
};

// Where the package lies inside file: none when the file ends in no trailer, the trailer
// names an empty package or one longer than the file before it, or what it points at
// is not a ZIP archive.
std::optional<Span> locate(const QString &file);

// Copies the package inside file to target (created or replaced). False when file holds
// no package or target cannot be written; a partly written target is removed.
bool extract(const QString &file, const QString &target);

// The package to read for a mail file: the file itself, or for a runner mail a private
// copy of the package inside it, removed with this object.
class PackageFile {
public:
    explicit PackageFile(const QString &mailFile);
    ~PackageFile();
    PackageFile(const PackageFile &) = delete;
    PackageFile &operator=(const PackageFile &) = delete;

    // Empty when the runner's package could not be copied out.
    const QString &path() const { return m_path; }

private:
    std::unique_ptr<QTemporaryFile> m_copy;
    QString m_path;
};

} // namespace runnerpackage
