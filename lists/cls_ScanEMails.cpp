/*
 * Gathers e-mail addresses from the clipboard, the primary selection or a drop into one sorted
 * list, m_found. Every entry point hands its text to of_ScanText. That method splits the text at
 * separators and keeps each word with an '@' and a later '.'. A word is skipped when Search finds
 * its lower-cased form. Each method returns m_found.ItemUBound(), which is the last index and not
 * a count.
 */
#include "lists/cls_ScanEMails.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include "util/PlainText.h"

int cls_ScanEMails::of_Scan() {
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        of_ScanText(clipboard->text(QClipboard::Clipboard));
        // The selection is read after the main clipboard text, and only where the clipboard
        // supports one.
        if (clipboard->supportsSelection()) of_ScanText(clipboard->text(QClipboard::Selection));
    }
    return m_found.ItemUBound();
}

int cls_ScanEMails::of_ScanText(const QString &text) {
    // Besides the separators of addresses in mail headers, brackets and colons part an
    // address from its name or from a "smtp:" or "mailto:" in front of it.
    static const QRegularExpression separators(
        QStringLiteral("smtp:|[\\n\\r\\t;,\\[\\]<>():\"\\x00]"),
        QRegularExpression::CaseInsensitiveOption);
    QString spaced = text;
    spaced.replace(separators, QStringLiteral(" "));
    for (const QString &part : spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype at = part.indexOf(QLatin1Char('@'));
        if (at < 0 || part.indexOf(QLatin1Char('.'), at + 1) < 0) continue;
        const QString address = part.trimmed();
        if (m_found.Search(address.toLower()) >= 0) continue;
        const int position = m_found.Add(address);
        m_found.setTag(position, address);
    }
    return m_found.ItemUBound();
}

int cls_ScanEMails::of_ScanDrop(const QMimeData &data) {
    if (data.hasUrls()) {
        for (const QUrl &url : data.urls()) {
            if (url.scheme() == QLatin1String("mailto")) {
                of_ScanText(url.path());
                continue;
            }
            if (!url.isLocalFile()) continue;
            const QFileInfo info(url.toLocalFile());
            // Directories, missing paths and files larger than MaxDroppedFileSize are skipped.
            if (!info.isFile() || info.size() > MaxDroppedFileSize) continue;
            QFile file(info.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly)) of_ScanText(plaintext::decode(file.readAll()));
        }
    } else if (data.hasText()) {
        // Plain text is scanned only when the drop carries no URLs.
        of_ScanText(data.text());
    }
    return m_found.ItemUBound();
}

QString cls_ScanEMails::Email(int index) const {
    return m_found.Tag(index);
}

QString cls_ScanEMails::AllEmails(const QString &delimiter) const {
    QStringList all;
    for (int i = 0; i <= m_found.ItemUBound(); ++i)
        all << m_found.Tag(i);
    // An empty delimiter falls back to ";".
    return all.join(delimiter.isEmpty() ? QStringLiteral(";") : delimiter);
}
