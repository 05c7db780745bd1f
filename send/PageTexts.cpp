/*
 * Copies the texts that page descriptions point at from one extra-data store into another and
 * rewrites each pointer. Each listed page is handled once. Every object section's Text value, and
 * the second field of its Explore value, go through move, which reads from from, stores in to and
 * remembers the mapping, so a shared address yields one copy. Failures are collected rather than
 * stopping the work, so every page is still rewritten.
 */
#include "send/PageTexts.h"

#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_Profile.h"
#include "document/MailDescription.h"
#include "util/PathNames.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace pagetexts {

namespace {

// Only sections named Control_ followed by digits, in any case, hold objects; all other sections
// are left alone.
bool isObjectSection(const QString &name) {
    static const QRegularExpression object(QStringLiteral("^Control_\\d+$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return object.match(name).hasMatch();
}

} // namespace

int copy(const QString &workFolder, const cls_IOExtData &from, cls_IOExtData &to) {
    const QString folder = pathnames::fixPath(workFolder);
    // One text addressed twice is stored once.
    QHash<QString, QString> moved;
    const auto move = [&](const QString &address, bool &failed) {
        // A blank address maps to an empty one, so its item is written empty.
        if (address.trimmed().isEmpty()) return QString();
        const auto known = moved.constFind(address);
        // A repeated address returns the first copy's address without storing the text again.
        if (known != moved.cend()) return *known;
        const QString text = from.of_GetData(address);
        const QString stored = to.of_SetData(text);
        // Only a text that is not empty but got no stored address counts as a failure.
        failed = failed || (!text.isEmpty() && stored.isEmpty());
        moved.insert(address, stored);
        return stored;
    };
    bool failed = false;
    // A page listed twice already holds the new addresses the second time.
    QSet<QString> done;
    for (const QString &page : MailDescription::pages(folder)) {
        // A repeated page must be skipped: its items already point into to, and reading them from
        // from would fetch the wrong texts.
        if (page.isEmpty() || done.contains(page)) continue;
        done.insert(page);
        cls_Profile file;
        file.of_Register(folder + page);
        for (const QString &section : file.of_SectionNames()) {
            if (!isObjectSection(section)) continue;
            const QString text = file.of_Read(section, QStringLiteral("Text"));
            if (!text.isEmpty() &&
                file.of_Write(section, QStringLiteral("Text"), move(text, failed)) != 0)
                failed = true;
            // The explore path's address is the second field of its item.
            QStringList explore =
                file.of_Read(section, QStringLiteral("Explore")).split(cls_IOItem::DELIMITOR);
            // An Explore value with fewer than two fields, or with an empty second field, is left
            // unchanged.
            if (explore.size() < 2 || explore[1].isEmpty()) continue;
            explore[1] = move(explore[1], failed);
            if (file.of_Write(section, QStringLiteral("Explore"),
                              explore.join(cls_IOItem::DELIMITOR)) != 0)
                failed = true;
        }
    }
    return failed ? -1 : 0;
}

} // namespace pagetexts
