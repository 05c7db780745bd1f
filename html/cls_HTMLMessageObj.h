#pragma once

class cls_HTMLAnimation;
class cls_HTMLDiv;
class cls_HTMLPage;
struct PageObject;

// A message as one text DIV inside its frame, holding the message's rich text as HTML.
class cls_HTMLMessageObj {
public:
    static void of_Message(const PageObject &message, int number, cls_HTMLDiv &div,
                           cls_HTMLPage &page, cls_HTMLAnimation &script);
};
