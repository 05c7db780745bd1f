#pragma once

#include "lists/VCard.h"

#include <QString>
#include <QStringList>

class cls_List;

// The address book to and from vCard files, so that contacts come from and go to the
// desktop's address book and phones. Several addresses of one contact share the e-mail
// field, joined by ";" as in the To box.
namespace addresscards {

// The address-book row of a contact; empty when it has no e-mail address.
QString rowOf(const vcard::Contact &contact);
vcard::Contact contactOf(const QString &row);

// Adds the file's contacts whose names are not yet in the list; the number added, or -1
// (told to the user) when the file cannot be read.
int importFile(const QString &file, cls_List &list);
// Writes every row of the list as a card; 0, or -1 told to the user.
int exportFile(const QString &file, const cls_List &list);

} // namespace addresscards
