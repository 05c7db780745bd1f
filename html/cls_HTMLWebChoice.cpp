/*
 * Runs the online template gallery over three GalleryFetch objects. m_index reads the index, and
 * m_pictures fetches preview pictures one after another. m_package downloads first the package,
 * then its picture, each into a SafeReplace temporary, with m_step telling which of the two is
 * running. packageFetched checks each result, then starts the picture or calls keep, which commits
 * both files; stop drops them and emits failed. of_Load has to list entries before of_Download can
 * pick a row, and a running download blocks another.
 */
#include "html/cls_HTMLWebChoice.h"

#include "document/cls_IOMail.h"
#include "document/cls_Profile.h"
#include "document/SafeReplace.h"
#include "document/UnpackLimits.h"
#include "platform/AppFolder.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "util/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Size caps for each fetch: 1 MiB for the index and 4 MiB for a preview picture.
constexpr qint64 kIndexBytes = 1024 * 1024;
constexpr qint64 kPictureBytes = 4 * 1024 * 1024;

QString settingsFile() {
    return platform::appFolder() + QStringLiteral("User/User.INI");
}

// The file of that name in folder in whatever letter case it has there, else the name:
// a template replaced keeps one file, not two differing only in case.
QString pathIn(const QString &folder, const QString &name) {
    // Compared by hand: as a name filter, "[" or "*" in the name would be patterns.
    const QDir dir(folder);
    // Hidden files count too, and the first match ignoring case wins.
    for (const QString &present : dir.entryList(QDir::Files | QDir::Hidden))
        if (present.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(present);
    return dir.filePath(name);
}

// Keeps the package reader's own boxes (they would name the hidden download file) so
// that one message about the template says what happened.
class HeldBoxes final : public platform::IMessageBox {
public:
    // Installs itself as the message box while in scope and restores the previous one when
    // destroyed.
    HeldBoxes() : m_previous(platform::setMessageBox(this)) {}
    ~HeldBoxes() override { platform::setMessageBox(m_previous); }
    int show(const platform::MessageBoxRequest &request) override {
        // Each box answers with its default button without being shown.
        return platform::defaultAnswer(request.buttons, request.defaultButton);
    }

private:
    platform::IMessageBox *m_previous;
};

} // namespace

cls_HTMLWebChoice::cls_HTMLWebChoice(const QString &templateFolder, const QString &address,
                                     QObject *parent)
    : QObject(parent), m_folder(templateFolder), m_address(address.trimmed()) {
    connect(&m_index, &GalleryFetch::finished, this, &cls_HTMLWebChoice::indexFetched);
    connect(&m_pictures, &GalleryFetch::finished, this,
            [this](bool ok, const QByteArray &data) { previewFetched(ok, data); });
    connect(&m_package, &GalleryFetch::progress, this, [this](qint64 received, qint64 total) {
        if (m_step != Step::Package) return;
        // Servers that send no length leave the index's size to go by.
        emit progress(received, total > 0 ? total : m_entries.value(m_row).size);
    });
    connect(
        &m_package, &GalleryFetch::finished, this,
        [this](bool ok, const QByteArray &, const QString &error) { packageFetched(ok, error); });
}

cls_HTMLWebChoice::~cls_HTMLWebChoice() = default;

QString cls_HTMLWebChoice::address() {
    cls_Profile settings;
    settings.of_Register(settingsFile());
    // Read afresh from the settings file on each call; surrounding spaces are trimmed.
    return settings.of_Read(QStringLiteral("Gallery"), QStringLiteral("Address")).trimmed();
}

int cls_HTMLWebChoice::of_Load() {
    if (m_address.isEmpty()) {
        platform::showMessage(QStringLiteral("msg_NoTemplateGallery"), {settingsFile()},
                              platform::MsgIcon::Information);
        return -1;
    }
    // StrictMode makes QUrl reject a malformed address instead of correcting it.
    const QUrl url(m_address, QUrl::StrictMode);
    if (!GalleryIndex::isWebAddress(url)) {
        platform::showMessage(QStringLiteral("msg_GalleryAddressInvalid"),
                              {m_address, settingsFile()}, platform::MsgIcon::Exclamation);
        return -1;
    }
    if (!m_index.start(url, kIndexBytes)) return -1;
    // Old entries and previews are cleared only once the new read has started.
    m_entries.clear();
    m_previews.clear();
    return 0;
}

void cls_HTMLWebChoice::indexFetched(bool ok, const QByteArray &data, const QString &error) {
    if (!ok) {
        platform::showMessage(QStringLiteral("msg_GalleryDownloadFailed"), {m_address, error},
                              platform::MsgIcon::Exclamation);
        emit failed();
        return;
    }
    const GalleryIndex index = GalleryIndex::parse(data, QUrl(m_address));
    // A non-empty problemKey names the message for an index that could not be used, filled with
    // its argument and the address.
    if (!index.problemKey.isEmpty()) {
        platform::showMessage(index.problemKey, {index.problemArgument, m_address},
                              platform::MsgIcon::Exclamation);
        emit failed();
        return;
    }
    m_entries = index.entries;
    // One null image per entry, so preview(row) and previewFetched can index by row.
    m_previews = QList<QImage>(m_entries.size());
    m_nextPreview = 0;
    emit listed();
    // listed comes before any preview, so rows exist when previewReady arrives.
    nextPreview();
}

void cls_HTMLWebChoice::nextPreview() {
    // One at a time: a gallery of many templates must not open many connections at once.
    while (m_nextPreview < m_entries.size()) {
        const GalleryEntry &entry = m_entries[m_nextPreview];
        // Entries without a preview address, or whose fetch does not start, are skipped.
        // m_nextPreview stays on the row being fetched.
        if (!entry.previewUrl.isEmpty() && m_pictures.start(entry.previewUrl, kPictureBytes))
            return;
        ++m_nextPreview;
    }
}

void cls_HTMLWebChoice::previewFetched(bool ok, const QByteArray &data) {
    // A missing or broken preview leaves its row without a picture; the template may be fine.
    const int row = m_nextPreview++;
    if (ok && row < m_previews.size()) {
        m_previews[row] = QImage::fromData(data);
        if (!m_previews[row].isNull()) emit previewReady(row);
    }
    nextPreview();
}

int cls_HTMLWebChoice::of_Download(int row) {
    // A running download or a row outside the list gives -1 without a message.
    if (isBusy() || row < 0 || row >= m_entries.size()) return -1;
    const GalleryEntry &entry = m_entries[row];
    const QString target = pathIn(m_folder, entry.packageFile);
    if (QFileInfo::exists(target) &&
        platform::showMessage(QStringLiteral("msg_SureToOverwriteFile"), {target},
                              platform::MsgIcon::Question, platform::MsgButtons::YesNo,
                              2) != platform::MsgYes)
        return 1;
    m_row = row;
    QDir().mkpath(m_folder);
    // The package is written to the temporary path, and target changes only when keep commits it.
    m_packageFile = std::make_unique<SafeReplace>(target);
    // A picture left from an earlier download is dropped.
    m_pictureFile.reset();
    if (!m_packageFile->begin() ||
        !m_package.start(entry.packageUrl, UnpackLimits::fromSettings().bytes,
                         m_packageFile->temporaryPath())) {
        stop(QStringLiteral("msg_FileFailedToSave"), {target});
        return -1;
    }
    m_step = Step::Package;
    return 0;
}

void cls_HTMLWebChoice::cancel() {
    m_package.cancel();
}

void cls_HTMLWebChoice::packageFetched(bool ok, const QString &error) {
    const GalleryEntry entry = m_entries.value(m_row);
    if (!ok) {
        // Taken before stop resets m_step to Idle, so the message names the address that failed.
        const Step step = m_step;
        // An empty error means the fetch was cancelled: stop shows no box and only emits failed.
        if (error.isEmpty())
            stop({}, {}); // cancelled
        else
            stop(QStringLiteral("msg_GalleryDownloadFailed"),
                 {(step == Step::Package ? entry.packageUrl : entry.previewUrl).toDisplayString(),
                  error});
        return;
    }
    if (m_step == Step::Package) {
        // The package is proven by unpacking it like a mail being opened. The picture then follows
        // on the same m_package, so cancel stops either step.
        if (!packageIsSound()) {
            stop(QStringLiteral("msg_GalleryTemplateDamaged"), {entry.name});
            return;
        }
        // Without a preview address the package alone is kept.
        if (!entry.previewUrl.isEmpty()) {
            const QString preview =
                pathIn(m_folder + QStringLiteral("/Preview"), localPictureName());
            QDir().mkpath(QFileInfo(preview).absolutePath());
            m_pictureFile = std::make_unique<SafeReplace>(preview);
            if (!m_pictureFile->begin() ||
                !m_package.start(entry.previewUrl, kPictureBytes, m_pictureFile->temporaryPath())) {
                stop(QStringLiteral("msg_FileFailedToSave"), {preview});
                return;
            }
            m_step = Step::Picture;
            return;
        }
    } else if (!pictureIsSound()) {
        stop(QStringLiteral("msg_GalleryPictureDamaged"), {entry.name});
        return;
    }
    keep();
}

bool cls_HTMLWebChoice::packageIsSound() {
    const ScratchFolder scratch;
    // An empty scratch path means no folder could be made, so the package counts as damaged.
    if (scratch.path().isEmpty()) return false;
    // Boxes the unpacker raises answer themselves while held is in scope, so the only message is
    // the one from stop.
    const HeldBoxes held;
    return cls_IOMail::of_Unpack(m_packageFile->temporaryPath(), scratch.path()) == 0;
}

bool cls_HTMLWebChoice::pictureIsSound() {
    QImageReader reader(m_pictureFile->temporaryPath());
    const QByteArray expected = QFileInfo(localPictureName()).suffix().toLower().toLatin1();
    // Qt calls JPEG "jpeg", so it is mapped to the suffix "jpg". Content that does not match its
    // name's suffix, such as PNG data named ".jpg", is refused.
    const QByteArray format = reader.format() == "jpeg" ? QByteArray("jpg") : reader.format();
    return format == expected && !reader.read().isNull();
}

void cls_HTMLWebChoice::keep() {
    // The picture first, so that the chooser finds it as soon as the template shows.
    const QString package = pathIn(m_folder, m_entries.value(m_row).packageFile);
    // The picture is committed first. If that fails the package is never committed, and stop drops
    // both replacements.
    if ((m_pictureFile && !m_pictureFile->commit()) || !m_packageFile->commit()) {
        stop(QStringLiteral("msg_FileFailedToSave"), {package});
        return;
    }
    m_packageFile.reset();
    m_pictureFile.reset();
    m_step = Step::Idle;
    // The path comes from pathIn, so it names the file as it now stands in the folder.
    emit downloaded(package);
}

void cls_HTMLWebChoice::stop(const QString &messageKey, const QStringList &values) {
    // Dropping the replacements removes their unfinished files.
    m_package.cancel();
    m_packageFile.reset();
    m_pictureFile.reset();
    m_step = Step::Idle;
    // An empty key, as after a cancel, shows no box, but failed is emitted either way.
    if (!messageKey.isEmpty())
        platform::showMessage(messageKey, values, platform::MsgIcon::Exclamation);
    emit failed();
}

QString cls_HTMLWebChoice::localPictureName() const {
    // m_row is the row of_Download set. A package "Card.pak" with preview "p1.PNG" gives
    // "Card.png".
    const GalleryEntry &entry = m_entries[m_row];
    return QFileInfo(entry.packageFile).completeBaseName() + QLatin1Char('.') +
           QFileInfo(entry.previewFile).suffix().toLower();
}
