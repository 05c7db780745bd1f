#pragma once

#include "html/GalleryFetch.h"
#include "html/GalleryIndex.h"

#include <memory>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class SafeReplace;

// The online template gallery: reads the gallery's index, fetches the preview pictures
// and downloads a chosen template package with its picture into the template folder.
// Nothing it fetches is kept before it passed the same check as a package being opened
// (and the picture as a picture); a refused or cancelled download leaves the folder as it
// was. Failures are told through the program's message boxes.
class cls_HTMLWebChoice : public QObject {
    Q_OBJECT

public:
    // address: the index file's http or https address (see address()).
    cls_HTMLWebChoice(const QString &templateFolder, const QString &address,
                      QObject *parent = nullptr);
    ~cls_HTMLWebChoice() override;

    // The gallery's address: "User/User.INI", section "Gallery", key "Address"; empty
    // when none is set.
    static QString address();

    // Starts reading the index. 0, or -1 after the message (no address set, not a Web
    // address, a read still running).
    int of_Load();
    // Starts downloading the template of the list's row. 0; 1 when the user declined to
    // replace the template already there; -1 when nothing can start now.
    int of_Download(int row);
    // Stops a running download; what it had written is removed.
    void cancel();

    const QList<GalleryEntry> &entries() const { return m_entries; }
    QImage preview(int row) const { return m_previews.value(row); }
    bool isBusy() const { return m_step != Step::Idle; }

signals:
    void listed();
    void previewReady(int row);
    void progress(qint64 received, qint64 total);
    // The template kept: the package's full path.
    void downloaded(const QString &packageFile);
    // Reading the index or a download ended without a result (the message was shown;
    // cancelled: no message).
    void failed();

private:
    enum class Step { Idle, Package, Picture };

    void indexFetched(bool ok, const QByteArray &data, const QString &error);
    void nextPreview();
    void previewFetched(bool ok, const QByteArray &data);
    void packageFetched(bool ok, const QString &error);
    bool packageIsSound();
    bool pictureIsSound();
    void keep();
    void stop(const QString &messageKey, const QStringList &values);
    QString localPictureName() const;

    QString m_folder;
    QString m_address;
    QList<GalleryEntry> m_entries;
    QList<QImage> m_previews;
    int m_nextPreview = 0;
    GalleryFetch m_index;
    GalleryFetch m_pictures;
    GalleryFetch m_package;
    Step m_step = Step::Idle;
    int m_row = -1;
    std::unique_ptr<SafeReplace> m_packageFile;
    std::unique_ptr<SafeReplace> m_pictureFile;
};
