#pragma once

#include <QString>

class cls_IOExtData;

// The texts the page descriptions of a work folder keep in its extra-data file: the
// captions and messages of objects and their explore paths.
namespace pagetexts {

// Copies every text the pages of the mail address in from into to and points their items
// at the copies, so that the extra-data file can be written afresh. A text that cannot be
// read leaves its item empty. 0, or -1 when a text or an item could not be written.
int copy(const QString &workFolder, const cls_IOExtData &from, cls_IOExtData &to);

} // namespace pagetexts
