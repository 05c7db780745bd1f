#pragma once

// Screen readers learn what each object of a page window is and what a click on it does:
// "Title: Happy Birthday", "Picture: cake.gif" with "click: shows a message", in the
// language shown (the message catalogue's words).
namespace pageaccessible {

// Installs the page objects' interfaces once, after those of the picture buttons, so that
// a page's picture is an object of the page and not a button; needs the application object.
void install();

} // namespace pageaccessible
