#pragma once

#include <QString>

// What a click on a page may open. A target from a mail is a Web or e-mail address or a file
// of the page set; a script address would run inside the page, so it opens nothing.
namespace linktarget {

// The target as the page script gets it: an "http:", "https:" or "mailto:" address, or one
// without a scheme that the script completes (an e-mail address, "www."), with blanks and
// quotes percent-encoded; a bare file name of the page set as a URL reference; empty for
// anything else.
QString forPage(const QString &target);

} // namespace linktarget
