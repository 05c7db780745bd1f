/*
 * A framed preview box with three child widgets (a picture control, a read-only text box and a
 * centred label), of which at most one is visible. show() first stops the frame timer and hides
 * all three, then passes the Preview kind to a helper that sizes its widget to the frame's
 * contents rectangle and shows it. Pictures with more than one frame are animated by a timer that
 * calls the picture control's Play.
 */
#include "picture/ChooserPreview.h"

#include "controls/lmPic.h"
#include "page/Twips.h"
#include "picture/AttachmentPicture.h"
#include "picture/DocumentIcons.h"
#include "util/FileText.h"
#include "util/RtfDocumentReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

namespace {

// The frame timer's interval in milliseconds.
constexpr int kFrameMs = 20;
// Small pictures are shown up to twice their size, never more, so they stay crisp.
constexpr double kLargestZoom = 2.0;
// The width given to AttachmentPicture::draw for the icon picture of a file that is neither a
// picture nor a message.
constexpr int kIconPictureWidth = 96;
// Enough for any message; a large file is previewed by its start.
constexpr qint64 kLongestText = 1 << 20;

// Falls back to the program's default attachment picture when the icon theme has no icon for the
// type.
QPixmap typeIcon(const QString &file) {
    const documenticons::TypeIcon type = documenticons::lookup(file);
    const QSize size(AttachmentPicture::kIconSize, AttachmentPicture::kIconSize);
    if (!type.icon.isNull()) return type.icon.pixmap(size);
    return documenticons::defaultAttachmentIcon();
}

} // namespace

ChooserPreview::ChooserPreview(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fra_Preview"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    m_picture = new lmPic(this);
    m_picture->setObjectName(QStringLiteral("pic_Picture"));
    // Same colour as the frame, so the margins around a scaled picture blend in.
    m_picture->setBackColor(palette().color(QPalette::Base));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("rtxt_Text"));
    m_text->setReadOnly(true);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("pic_Icon"));
    m_icon->setAlignment(Qt::AlignCenter);

    m_frames = new QTimer(this);
    m_frames->setObjectName(QStringLiteral("tm_Picture"));
    m_frames->setInterval(kFrameMs);
    // Each tick advances the animation; the timer is started only for pictures with several
    // frames.
    connect(m_frames, &QTimer::timeout, m_picture, &lmPic::Play);
    // Starts in the empty state, with all three children hidden.
    show(PictureChooser::Preview::None, {}, false);
}

void ChooserPreview::show(PictureChooser::Preview kind, const QString &file, bool tiled) {
    // Stopped first so the previous picture's animation does not keep ticking.
    m_frames->stop();
    m_picture->hide();
    m_text->hide();
    m_icon->hide();
    switch (kind) {
    case PictureChooser::Preview::None:
        // Clears the picture control's file so the old picture is not kept loaded.
        m_picture->setPictureFile(QString());
        break;
    case PictureChooser::Preview::Picture:
        showPicture(file, tiled);
        break;
    case PictureChooser::Preview::Message:
        showMessage(file);
        break;
    case PictureChooser::Preview::Icon:
        showIcon(file);
        break;
    }
}

void ChooserPreview::showPicture(const QString &file, bool tiled) {
    const QRect box = contentsRect();
    // QImageReader reads the size without loading the picture; when the size cannot be read, the
    // box size is used, which gives a zoom of 1.
    QSize natural = QImageReader(file).size();
    if (!natural.isValid()) natural = box.size();
    QRect place = box;
    if (!tiled) {
        // Fits the picture in the box, capped at kLargestZoom: for a 300x200 box, a 1200x400
        // picture gets min(0.25, 0.5, 2.0) = 0.25, which is 300x100; a 50x40 picture gets min(6,
        // 5, 2) = 2, which is 100x80.
        const double zoom = std::min({double(box.width()) / natural.width(),
                                      double(box.height()) / natural.height(), kLargestZoom});
        // expandedTo keeps rounding from producing a zero-size widget.
        const QSize size = (QSizeF(natural) * zoom).toSize().expandedTo(QSize(1, 1));
        place = QRect(QPoint(0, 0), size);
        place.moveCenter(box.center());
    }
    m_picture->setGeometry(place);
    // A tiled picture keeps the whole box and uses copy style 1; otherwise it uses copy style 0 in
    // the centred rectangle.
    m_picture->setCopyStyle(tiled ? 1 : 0);
    m_picture->setPictureFile(file);
    m_picture->Reset();
    m_picture->show();
    // The frame count is read after Reset, once the new file is loaded.
    if (m_picture->Frames() > 1) m_frames->start();
}

void ChooserPreview::showMessage(const QString &file) {
    m_text->setGeometry(contentsRect());
    QFile in(file);
    const QString content =
        in.open(QIODevice::ReadOnly) ? filetext::decode(in.read(kLongestText)) : QString();
    // RTF is tried first; when the reader returns false, the same text is shown as plain text.
    if (!RtfDocumentReader::read(content, *m_text->document(), twips::perPixel(this)))
        m_text->setPlainText(content);
    m_text->show();
}

void ChooserPreview::showIcon(const QString &file) {
    const AttachmentPicture picture = AttachmentPicture::draw(
        typeIcon(file), QFileInfo(file).fileName(), kIconPictureWidth, font(),
        palette().color(QPalette::Base), palette().color(QPalette::Text));
    m_icon->setPixmap(QPixmap::fromImage(picture.image));
    m_icon->setGeometry(contentsRect());
    m_icon->show();
}
