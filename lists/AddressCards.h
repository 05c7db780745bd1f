#pragma once

#include "lists/ImportResult.h"
#include "lists/VCard.h"

#include <optional>

#include <QString>
#include <QStringList>

class cls_List;

// The address book to and from vCard files, so that contacts come from and go to the
// desktop's address book and phones. Several addresses of one contact share the e-mail
// field, joined by ";" as in the To box.
namespace addresscards {

// The address-book row of a contact, picture markers taken out of its texts; empty when
// it has no e-mail address.
QString rowOf(const vcard::Contact &contact);
vcard::Contact contactOf(const QString &row);

// Adds the file's contacts whose names are not yet in the list; those left out (already
// there, or without an e-mail address) are named in the result. Nothing (told to the
// user) when the file cannot be read.
std::optional<ImportResult> importFile(const QString &file, cls_List &list);
// Writes every row of the list as a card; 0, or -1 told to the user.
int exportFile(const QString &file, const cls_List &list);

} // namespace addresscards
