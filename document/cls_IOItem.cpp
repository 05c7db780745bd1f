/*
 * Implements the item store over the one settings file held in cls_Profile. Every read goes
 * through readText and every write through write. Empty texts and zero numbers are skipped unless
 * AlwaysWrite is set. A failed write sets a flag that stays until the next of_Register or
 * clearWriteError.
 */
#include "document/cls_IOItem.h"

#include "document/Scrambler.h"
#include "util/PathNames.h"

namespace {

const QString PageSection = QStringLiteral("Page");
const QString CountKey = QStringLiteral("Count");

} // namespace

int cls_IOItem::of_Register(const QString &file) {
    m_writeError = false;
    return m_profile.of_Register(file);
}

void cls_IOItem::of_UnRegister() {
    m_profile.of_Register(QString());
}

int cls_IOItem::of_FlushCache() {
    return m_profile.of_FlushCache();
}

QString cls_IOItem::of_Encrypt(const QString &text, bool restore) {
    return restore ? Scrambler::restore(text) : Scrambler::scramble(text);
}

QString cls_IOItem::readText(const QString &section, const QString &key) const {
    return m_profile.of_Read(section, key);
}

qint16 cls_IOItem::readNumber(const QString &section, const QString &key) const {
    bool ok = false;
    const int value = readText(section, key).toInt(&ok);
    // A value outside the qint16 range, such as 40000, reads as 0 rather than wrapping. A missing
    // or non-numeric value also reads as 0.
    return ok && value >= -32768 && value <= 32767 ? qint16(value) : 0;
}

int cls_IOItem::write(const QString &section, const QString &key, const QString &value) {
    if (m_profile.of_Write(section, key, value) == 0) return 0;
    m_writeError = true;
    return -1;
}

int cls_IOItem::writeText(const QString &section, const QString &key, const QString &value) {
    // A skipped write leaves any value already stored under the key in place, and it is not
    // counted as an error.
    if (value.isEmpty() && !m_alwaysWrite) return 0;
    return write(section, key, value);
}

int cls_IOItem::writeNumber(const QString &section, const QString &key, qint16 value) {
    // Zero gets the same rule as an empty text, so a number cleared to 0 keeps its old stored
    // value unless AlwaysWrite is on.
    if (value == 0 && !m_alwaysWrite) return 0;
    return write(section, key, QString::number(value));
}

int cls_IOItem::writeFileName(const QString &section, const QString &key, const QString &path) {
    return writeText(section, key, pathnames::fileName(path));
}

QString cls_IOItem::item(const QString &section, int index) const {
    return readText(section, QStringLiteral("Item_") + QString::number(index));
}

int cls_IOItem::item(const QString &section, int index, const QString &value) {
    return writeText(section, QStringLiteral("Item_") + QString::number(index), value);
}

QString cls_IOItem::SlideAutoRun(const QString &section) const {
    bool ok = false;
    const int pages = readText(PageSection, CountKey).toInt(&ok);
    // A Count of "1", a missing Count or a non-numeric Count all give an empty result, whatever
    // the section holds.
    return ok && pages > 1 ? readText(section, QStringLiteral("SlideAutoRun")) : QString();
}
