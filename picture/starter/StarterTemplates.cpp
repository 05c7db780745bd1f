// The starter mail templates: one-page mails made with the program's own mail storage,
// so they open as any saved mail does, with their page sets, each with the preview
// picture the template folder keeps for it in "Preview/".
#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_IOMail.h"
#include "document/cls_IOPage.h"
#include "document/MailParameters.h"
#include "picture/art/PictureWriters.h"
#include "send/PageSetFromDescriptions.h"
#include "StarterFile.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Page positions are stored in twips; 40 pixels become 600.
constexpr int kTwipsPerPixel = 15;

// Packs red into the lowest byte, then green, then blue. QColor(255, 248, 220) gives 255 + 248 ×
// 256 + 220 × 65536 = 14481663.
QString colourNumber(const QColor &c) {
    return QString::number(c.red() + c.green() * 256 + c.blue() * 65536);
}

// Fields of one stored value are separated by cls_IOItem::DELIMITOR.
QString join(const QStringList &parts) {
    return parts.join(cls_IOItem::DELIMITOR);
}

// One object placed on the page. Pictures carry no colour.
struct PageObject {
    enum Kind { Title, Picture, Message } kind;
    QRect place;     // pixels on the page
    QString content; // title text, picture file or message file under "Starter/"
    QColor colour;   // title text colour, message background
};

struct Template {
    const char *name;
    const char *title;
    QColor back;
    // preview paints these in reverse order, so the back object comes first.
    QList<PageObject> objects; // front to back
};

const Template kTemplates[] = {
    {"Birthday",
     "Happy Birthday",
     QColor(255, 248, 220),
     {{PageObject::Title,
       {20, 12, 560, 60},
       QStringLiteral("Happy Birthday!"),
       QColor(200, 30, 80)},
      {PageObject::Message,
       {190, 270, 360, 120},
       QStringLiteral("Message/Birthday Wishes.rtf"),
       QColor(255, 255, 255)},
      {PageObject::Picture, {40, 84, 180, 175}, QStringLiteral("Picture/Birthday Cake.gif"), {}},
      {PageObject::Picture, {360, 80, 200, 180}, QStringLiteral("Picture/Balloons.gif"), {}}}},
    {"Thank You",
     "Thank You",
     QColor(235, 245, 255),
     {{PageObject::Title, {20, 12, 560, 60}, QStringLiteral("Thank You!"), QColor(40, 60, 150)},
      {PageObject::Message,
       {200, 110, 360, 120},
       QStringLiteral("Message/Thank You.rtf"),
       QColor(255, 255, 255)},
      {PageObject::Picture, {30, 90, 160, 160}, QStringLiteral("Picture/Beating Heart.gif"), {}},
      {PageObject::Picture, {260, 250, 240, 160}, QStringLiteral("Picture/Rainbow.jpg"), {}}}},
};

// The page size in pixels; the preview is half this size.
const QSize kPageSize(600, 440);

QString twips(int pixels) {
    return QString::number(pixels * kTwipsPerPixel);
}

// The x, y, width and height in twips, followed by the type-specific fields in rest.
QString objectPlace(const QRect &place, const QStringList &rest) {
    return join(QStringList{twips(place.x()), twips(place.y()), twips(place.width()),
                            twips(place.height())} +
                rest);
}

// Writes one object section of the page description; false on a failed write.
bool writeObject(cls_IOItem &items, cls_IOExtData &texts, const QString &workFolder,
                 const QString &section, const PageObject &object, const StarterFiles &files) {
    // A title stores its text directly. A message stores the bytes of its RTF file, read as
    // Latin-1, through texts. A picture is copied into the work folder under its bare file name,
    // and only that name is recorded. A failed open or empty write returns false before any
    // picture fields are set.
    switch (object.kind) {
    case PageObject::Title:
        items.ObjType(section, QStringLiteral("lbl_ObjTitle"));
        items.Object(section, objectPlace(object.place, {QString(), QStringLiteral("0")}));
        items.Text(section, texts.of_SetData(object.content));
        items.Font(section, join({QStringLiteral("Georgia"), QStringLiteral("-1"),
                                  QStringLiteral("0"), QStringLiteral("28"), QStringLiteral("0"),
                                  QStringLiteral("0"), QString::number(int(QFont::Bold))}));
        items.Group1(section,
                     join({colourNumber(object.colour), QStringLiteral("2"), QStringLiteral("1")}));
        break;
    case PageObject::Message:
        items.ObjType(section, QStringLiteral("pic_ObjMessage"));
        items.Object(section, objectPlace(object.place, {colourNumber(object.colour)}));
        items.Text(section,
                   texts.of_SetData(QString::fromLatin1(contentsOf(files, object.content))));
        items.Group1(section, colourNumber(object.colour));
        break;
    case PageObject::Picture: {
        const QString name = QFileInfo(object.content).fileName();
        QFile picture(workFolder + name);
        if (!picture.open(QIODevice::WriteOnly) ||
            picture.write(contentsOf(files, object.content)) <= 0)
            return false;
        items.ObjType(section, QStringLiteral("pic_ObjPicture"));
        items.Object(section, objectPlace(object.place, {QString(), QStringLiteral("0")}));
        items.Picture(section, name);
        items.ImageDisplay(section, join({QStringLiteral("0"), QStringLiteral("0")}));
        break;
    }
    }
    return !items.hasWriteError();
}

// The work folder comes from the mail storage, and an empty folder name gives an empty result. The
// page section is followed by Control_0, Control_1 and so on. The items are flushed, the mail is
// saved into scratch and given its page set, and the packed file is read back. Any failure yields
// an empty array.
QByteArray package(const Template &mail, const StarterFiles &files, const QString &scratch) {
    cls_IOMail storage;
    const QString workFolder = storage.of_Create();
    if (workFolder.isEmpty()) return {};
    const QString pageFile = cls_IOPage().of_Create(workFolder, QString());
    cls_IOItem items;
    items.of_Register(pageFile);
    cls_IOExtData texts;
    texts.of_Register(workFolder);
    const QString page = QStringLiteral("Page");
    items.Text(page, QLatin1String(mail.title));
    items.Object(page,
                 join({twips(40), twips(40), twips(kPageSize.width()), twips(kPageSize.height()),
                       QStringLiteral("0"), colourNumber(mail.back), QStringLiteral("-1")}));
    // A missing page file skips every object write and fails the package.
    bool ok = !pageFile.isEmpty();
    // The loop stops at the first object that fails to write.
    for (int i = 0; ok && i < mail.objects.size(); ++i)
        ok = writeObject(items, texts, workFolder, QStringLiteral("Control_") + QString::number(i),
                         mail.objects[i], files);
    // The count is written even after a failure; ok already carries the result.
    items.Count(page, QString::number(mail.objects.size()));
    ok = ok && items.of_FlushCache() == 0 && !items.hasWriteError();

    QString mailFile =
        scratch + QLatin1Char('/') + QLatin1String(mail.name) + QStringLiteral(".qlo");
    ok = ok && storage.of_Save(workFolder, mailFile, MailParameters(), {pageFile}) == 0;
    // Shipped with the pages a reader opens, as any mail the program saves.
    ok = ok && pagesetfromdescriptions::addToPackage(mailFile) == 0;
    // The work folder is closed whether or not the save succeeded.
    storage.of_Close(workFolder);
    QFile packed(mailFile);
    return ok && packed.open(QIODevice::ReadOnly) ? packed.readAll() : QByteArray();
}

// The page as the template folder's preview shows it, at half size: background, pictures
// (their first frames) and the title.
QByteArray preview(const Template &mail, const StarterFiles &files) {
    // Painting at a scale of 0.5 lets the page coordinates be used unchanged on the half-size
    // image.
    QImage image(kPageSize / 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(mail.back);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(0.5, 0.5);
    for (auto it = mail.objects.crbegin(); it != mail.objects.crend(); ++it) {
        if (it->kind == PageObject::Picture) {
            // Only the first frame of an animated picture is decoded, and it is stretched to the
            // object's place.
            painter.drawImage(QRectF(it->place), QImage::fromData(contentsOf(files, it->content)));
        } else if (it->kind == PageObject::Message) {
            // A message is too small to read here: its lines are hinted at.
            painter.fillRect(it->place, it->colour);
            // The three bars sit inside a box inset 40 by 24. Each bar is indented 12 pixels more,
            // 24 pixels narrower and 28 pixels lower than the one before. The first bar is
            // rose-coloured and the others grey-blue.
            const QRect box = it->place.adjusted(40, 24, -40, -24);
            for (int line = 0; line < 3; ++line)
                painter.fillRect(QRect(box.left() + line * 12, box.top() + line * 28,
                                       box.width() - line * 24, 10),
                                 QColor(line ? 160 : 200, line ? 160 : 60, line ? 190 : 100));
        } else {
            QFont font(QStringLiteral("Georgia"), 30, QFont::Bold);
            painter.setFont(font);
            painter.setPen(it->colour);
            painter.drawText(it->place, Qt::AlignCenter, it->content);
        }
    }
    painter.end();
    // The preview is written as a single-frame GIF with zero delay and the page's background
    // colour.
    return picturewriters::gif({image}, 0, mail.back);
}

} // namespace

// Pictures and messages are joined so that objects can find their files by path. The scratch
// folder is removed when this function returns. If any template fails, the whole result is empty.
// Each template gives two files: the packed mail and its preview GIF.
StarterFiles starterTemplates(const StarterFiles &pictures, const StarterFiles &messages) {
    const StarterFiles files = pictures + messages;
    QTemporaryDir scratch;
    StarterFiles templates;
    for (const Template &mail : kTemplates) {
        const QByteArray packed = package(mail, files, scratch.path());
        if (packed.isEmpty()) return {};
        const QString name = QLatin1String(mail.name);
        templates.append(
            {QStringLiteral("Mail/Template/") + name + QStringLiteral(".qlo"), packed});
        templates.append({QStringLiteral("Mail/Template/Preview/") + name + QStringLiteral(".gif"),
                          preview(mail, files)});
    }
    return templates;
}
