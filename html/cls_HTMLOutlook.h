#pragma once

#include "html/cls_HTMLResourceReference.h"
#include "html/PageModel.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// One file that travels inside a Web-page mail, addressed by its content identifier.
struct WebPageResource {
    QString path;      // the file in the work folder
    QString fileName;  // the name the part carries
    QString mediaType; // "image/gif", "audio/wav" ...
    QString contentId; // without angle brackets
};

// The first page of an unpacked mail as one HTML body whose files are addressed by content
// identifiers, and the files that travel with it. The message around it is the sender's.
class cls_HTMLOutlook {
public:
    // Builds the body of the mail unpacked in workFolder for the send type (MailParameters).
    // fillPage keeps the page's background on the window. 0, or -1 with the reason in error.
    int of_Build(const QString &workFolder, int sendType, bool fillPage, QString &error,
                 const QDateTime &stamp = QDateTime::currentDateTime());
    // The first page as it looks, shown by both bodies to readers that run no scripts; a
    // null image leaves it out. Taken by the next of_Build.
    void setPagePicture(const QImage &picture) { m_pagePicture = picture; }

    // The whole HTML text: head text then body text.
    QString html() const { return m_head + m_body; }
    const QList<WebPageResource> &resources() const { return m_resources; }

private:
    int buildPage(bool fillPage, QString &error);
    int buildWebMail(QString &error);
    void appendHead(const QString &text) { m_head += text + QLatin1Char('\n'); }
    void appendBody(const QString &text) { m_body += text + QLatin1Char('\n'); }
    QString clickDispatcher() const;
    QString soundElements() const;
    void addResource(const QString &fileName);
    QString reference(const QString &role) const;
    // Writes the page picture into the work folder as a part and gives its img element;
    // empty when there is no picture.
    QString addPagePicture(const QDateTime &stamp);
    // The first page as its description has it; none when it cannot be read.
    std::optional<PageModel> firstPage() const;
    QString altText() const;

    QString m_workFolder;
    QString m_head;
    QString m_body;
    cls_HTMLResourceReference m_refs;
    QList<WebPageResource> m_resources;
    QImage m_pagePicture;
    QString m_pictureTag;
};
