#pragma once

class QFont;

// The average character size of a font, for sizing the web-card text box in characters.
class cls_CharWidth {
public:
    // Average character width in pixels; height receives the character height in pixels.
    static int of_Get(const QFont &font, int &height);
};
