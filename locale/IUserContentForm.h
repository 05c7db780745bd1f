#pragma once

#include <QString>

class QObject;

// A form some of whose controls show the user's own content (the page window): their
// captions are never translated, and the form sets the fonts of its objects itself.
// Forms implement it beside QWidget; the locale code finds it with dynamic_cast.
class IUserContentForm {
public:
    virtual ~IUserContentForm() = default;
    virtual bool of_IsUserInput(const QObject *control) const = 0;
    virtual void of_Switchfont(int language, const QString &foreignFont) = 0;
};
