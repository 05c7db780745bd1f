#pragma once

#include <QStringList>

class cls_HTMLAnimation;
class cls_HTMLDiv;
class cls_HTMLPage;
struct PageObject;

// A title's caption frames as text DIVs: one per frame, only the first visible at load,
// and for 3-D text a white (raised) or black copy under the coloured text, which stands
// one pixel right and down. On a card a visitor fills in, the title marked by the DIV's
// IsForTextFrame is a flat text box holding the caption instead.
class cls_HTMLTitleObj {
public:
    // The caption's frames as HTML: "~t" separates frames, "~n" lines; the list ends at the
    // first empty frame.
    static QStringList frames(const QString &caption);
    static void of_Title(const PageObject &title, int number, cls_HTMLDiv &div, cls_HTMLPage &page,
                         cls_HTMLAnimation &script);
};
