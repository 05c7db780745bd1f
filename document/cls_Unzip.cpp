/*
 * Unpacks a ZIP archive into a target folder only after the whole package has passed two checks.
 * plan stats every member, refuses links, special files, encrypted members, unsupported methods
 * and names that MemberName::parts rejects, and enforces the UnpackLimits counts. fitsTarget then
 * checks each planned path against the others and against the disk. unpack first extracts every
 * file member into a numbered file of a Staging folder inside the target, and only then creates
 * folders and renames each staged file into place, resolving names through one FolderIndex. An
 * empty plan is success; every failure shows msg_FailedToUnzip and returns -1.
 */
#include "document/cls_Unzip.h"

#include "document/FolderIndex.h"
#include "document/MemberName.h"
#include "document/UnpackLimits.h"
#include "platform/Messages.h"
#include "util/PathNames.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QHash>
#include <vector>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

// One entry that readMember accepted: its index in the archive, the path parts from
// MemberName::parts, the declared uncompressed size that extract must meet exactly, and whether it
// is a folder; parts is empty only for a folder.
struct Member {
    zip_uint64_t index;
    QStringList parts;
    zip_uint64_t size;
    bool isFolder;
};

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// QDir::match ignores letter case, so "*.INI" matches "setup.ini"; the first matching pattern
// decides.
bool matchesAny(const QStringList &patterns, const QString &name) {
    for (const QString &pattern : patterns) {
        // "*.*" means every name, with or without a dot.
        const QString filter = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
        if (QDir::match(filter, name)) return true;
    }
    return false;
}

// The file type bits a Unix zip tool keeps in the high half of the external attributes;
// 0 when the member came from elsewhere.
mode_t unixType(zip_t *archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
        return 0;
    // The upper 16 bits hold a Unix st_mode; the mask keeps only the type, so a stored 0100644
    // gives S_IFREG and drops the permissions.
    return mode_t(attributes >> 16) & S_IFMT;
}

// Nothing here makes plan refuse the whole package. The raw name bytes reach MemberName::parts
// unconverted, and size and method must be known because plan sums the sizes and extract compares
// against them.
std::optional<Member> readMember(zip_t *archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0 || !stat.name ||
        !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_METHOD))
        return std::nullopt;
    const QByteArray raw(stat.name);
    const std::optional<QStringList> parts = MemberName::parts(raw);
    if (!parts) return std::nullopt;
    const mode_t type = unixType(archive, index);
    if (type != 0 && type != S_IFREG && type != S_IFDIR)
        return std::nullopt; // links and special files
    // A member is a folder by its Unix type or by a trailing slash or backslash on its name.
    const bool isFolder = type == S_IFDIR || raw.endsWith('/') || raw.endsWith('\\');
    if (parts->isEmpty() && !isFolder) return std::nullopt;
    if (!isFolder &&
        ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE))
        return std::nullopt;
    // An unsupported method would otherwise fail only inside extract; checking it here keeps every
    // refusal ahead of the first write.
    if (!isFolder && !zip_compression_method_supported(stat.comp_method, 0)) return std::nullopt;
    return Member{index, *parts, stat.size, isFolder};
}

// Every member checked before anything is written; the members to unpack in order.
std::optional<std::vector<Member>> plan(zip_t *archive, const QStringList &patterns) {
    const UnpackLimits limits = UnpackLimits::fromSettings();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // A negative count is a libzip error; it and too many members both refuse the package.
    if (count < 0 || count > limits.members) return std::nullopt;
    std::vector<Member> members;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        std::optional<Member> member = readMember(archive, zip_uint64_t(i));
        // The single size is compared before the cast, so a declared size beyond the qint64 range
        // cannot wrap negative and slip past the total.
        if (!member || member->size > zip_uint64_t(limits.bytes)) return std::nullopt;
        total += qint64(member->size);
        // The total counts every member, including those the patterns leave out.
        if (total > limits.bytes) return std::nullopt;
        // With patterns only files are wanted, matched by their last part; their folders are still
        // made by makeFolders, while folder members are dropped.
        const bool wanted = patterns.isEmpty() || (!member->isFolder && !member->parts.isEmpty() &&
                                                   matchesAny(patterns, member->parts.last()));
        // A folder whose parts are empty names nothing to create and is left out.
        if (wanted && !member->parts.isEmpty()) members.push_back(std::move(*member));
    }
    return members;
}

enum class Kind { Missing, Folder, Other };

// lstat does not follow links, so a link to a folder counts as Other, which fitsTarget and
// makeFolders refuse; any lstat failure counts as Missing.
Kind kindOf(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return Kind::Missing;
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::Other;
}

// Each member must fit the folders the package and the disk already have: a folder
// part is never a file or a link, a file never takes the place of a folder.
bool fitsTarget(const std::vector<Member> &members, const QString &target) {
    // Keys are lower-case, so members differing only in letter case must agree: "A/b" makes "a" a
    // folder, and a later file member "a" is refused.
    QHash<QString, bool> planned; // lower-case relative path -> is a folder
    FolderIndex disk;
    for (const Member &member : members) {
        QString relative;
        QString onDisk = target;
        bool diskKnown = true;
        for (qsizetype i = 0; i < member.parts.size(); ++i) {
            const bool last = i + 1 == member.parts.size();
            // Every part but the last is a folder; the last is one only for a folder member.
            const bool wantFolder = !last || member.isFolder;
            relative += (i ? QStringLiteral("/") : QString()) + member.parts[i].toLower();
            const auto known = planned.constFind(relative);
            if (known != planned.cend() && *known != wantFolder) return false;
            planned.insert(relative, wantFolder);
            // Below a part missing on disk nothing can clash with the disk, so only the planned
            // map is checked there.
            if (!diskKnown) continue;
            const QString name = disk.resolve(onDisk, member.parts[i]);
            const Kind kind = kindOf(onDisk + QLatin1Char('/') + name);
            if (kind == Kind::Missing) {
                diskKnown = false; // everything below will be new
                continue;
            }
            // An existing file or link where a folder is wanted, or a folder where a file is
            // wanted, refuses the package.
            if ((kind == Kind::Folder) != wantFolder) return false;
            onDisk += QLatin1Char('/') + name;
        }
    }
    return true;
}

// A hidden folder inside the target that holds unpacked members until all are whole.
class Staging {
public:
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder; when it fails
    // m_path stays empty and ok() is false.
    explicit Staging(const QString &target) {
        QByteArray pattern = QFile::encodeName(target + QStringLiteral("/.unpack-XXXXXX"));
        if (::mkdtemp(pattern.data())) m_path = QFile::decodeName(pattern);
    }
    // Removes the staged files not yet renamed away, then the folder; staged entries are plain
    // files, so no recursion is needed.
    ~Staging() {
        if (m_path.isEmpty()) return;
        QDir dir(m_path);
        for (const QString &name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden))
            dir.remove(name);
        QDir().rmdir(m_path);
    }
    Staging(const Staging &) = delete;
    Staging &operator=(const Staging &) = delete;

    bool ok() const { return !m_path.isEmpty(); }
    // The file for the member at that plan position: 3 gives <staging>/3, which unpack later
    // renames into place.
    QString file(std::size_t number) const {
        return m_path + QLatin1Char('/') + QString::number(number);
    }

private:
    QString m_path;
};

// Writes exactly the member's declared size; more data, less data or a CRC error fail.
bool extract(zip_t *archive, const Member &member, const QString &path) {
    zip_file_t *in = zip_fopen_index(archive, member.index, 0);
    if (!in) return false;
    // O_EXCL and O_NOFOLLOW make this create a new file, never open an existing file or a link;
    // the umask further reduces the mode.
    const int out = ::open(QFile::encodeName(path).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool ok = out >= 0;
    zip_uint64_t written = 0;
    std::vector<char> buffer(1 << 16);
    while (ok) {
        const zip_int64_t got = zip_fread(in, buffer.data(), buffer.size());
        // 0 is the end of the data and a negative count a read error such as a failed CRC check;
        // ending short of the declared size also fails.
        if (got <= 0) {
            ok = got == 0 && written == member.size;
            break;
        }
        written += zip_uint64_t(got);
        // The count is checked before writing, so a chunk going past the declared size is never
        // written; a partial write also fails.
        ok = written <= member.size && ::write(out, buffer.data(), size_t(got)) == got;
    }
    // Both handles are closed whatever happened, and a failed close fails the member.
    if (zip_fclose(in) != 0) ok = false;
    if (out >= 0 && ::close(out) != 0) ok = false;
    return ok;
}

// Creates the folders of the member's path (finding existing ones in any letter case)
// and returns the folder that receives its last part.
QString makeFolders(const Member &member, const QString &target, FolderIndex &index) {
    QString folder = target;
    // For a file member the last part is the file itself, so it is not made a folder.
    const qsizetype folders = member.isFolder ? member.parts.size() : member.parts.size() - 1;
    for (qsizetype i = 0; i < folders; ++i) {
        const QString name = index.resolve(folder, member.parts[i]);
        const QString path = folder + QLatin1Char('/') + name;
        // A missing folder is created and recorded so later members find it; an existing file or
        // link there gives the empty result that unpack treats as failure.
        if (kindOf(path) == Kind::Missing) {
            if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) return {};
            index.add(folder, name);
        } else if (kindOf(path) != Kind::Folder) {
            return {};
        }
        folder = path;
    }
    return folder;
}

// Every file is extracted before the target is touched; only then are folders made and staged
// files renamed in plan order. On any return the Staging destructor deletes what is still staged.
bool unpack(zip_t *archive, const std::vector<Member> &members, const QString &target) {
    Staging staging(target);
    if (!staging.ok()) return false;
    // Folders get no staging file, but numbering by plan position keeps staging.file(i) the file
    // of members[i].
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!members[i].isFolder && !extract(archive, members[i], staging.file(i))) return false;
    FolderIndex index;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member &member = members[i];
        const QString folder = makeFolders(member, target, index);
        if (folder.isEmpty()) return false;
        if (member.isFolder) continue;
        // The name the folder already has is used, so the rename overwrites that file.
        const QString name = index.resolve(folder, member.parts.last());
        // rename() replaces a link of that name itself, never what it points to.
        if (::rename(QFile::encodeName(staging.file(i)).constData(),
                     QFile::encodeName(folder + QLatin1Char('/') + name).constData()) != 0)
            return false;
        index.add(folder, name);
    }
    return true;
}

int unzipMembers(const QString &archiveFile, const QString &targetFolder,
                 const QStringList &patterns) {
    // Without the trailing slash, target + "/" + name never doubles the separator.
    const QString target = pathnames::withoutTrailingSlash(targetFolder);
    int error = 0;
    // ZIP_CHECKCONS makes zip_open run stricter consistency checks and fail when they do not hold;
    // Archive closes it on every return.
    const Archive archive(
        zip_open(QFile::encodeName(archiveFile).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    std::optional<std::vector<Member>> members;
    if (archive) members = plan(archive.get(), patterns);
    // A plan with nothing to unpack is success even without a target, and no folder is created.
    if (members && members->empty()) return 0;
    if (members && !target.isEmpty() && fitsTarget(*members, target)) {
        // created is true only when this call made the folder (with any missing parents); a
        // failure then tries to remove only the target itself, which rmdir leaves if anything is
        // inside.
        const bool created = kindOf(target) == Kind::Missing && QDir().mkpath(target);
        if (unpack(archive.get(), *members, target)) return 0;
        if (created) QDir().rmdir(target);
    }
    platform::showMessage(QStringLiteral("msg_FailedToUnzip"), {archiveFile},
                          platform::MsgIcon::Exclamation);
    return -1;
}

} // namespace

// An empty pattern list selects every member.
int cls_Unzip::of_Unzip(const QString &archive, const QString &targetFolder) {
    return unzipMembers(archive, targetFolder, {});
}

int cls_Unzip::of_UnzipExt(const QString &archive, const QString &targetFolder,
                           const QStringList &patterns) {
    return unzipMembers(archive, targetFolder, patterns);
}
