#pragma once

#include <QString>

// The font name of the second language, read from the locale's settings file.
class cls_LocalDefaultFont {
public:
    // Reads AppFolder + "Locale/<name>/<name>.ini", section "Setting": key "Font", the
    // font the language is designed with, and key "OtherFonts", fonts with the same
    // characters separated by ",". The default font is the first of them installed here,
    // else "Font"; empty when the file or the key is missing.
    QString Load(const QString &localeName);
    const QString &DefaultFont() const { return m_defaultFont; }
    void setDefaultFont(const QString &font) { m_defaultFont = font; }

    static QString Japanese() { return QStringLiteral("Japanese"); }

private:
    QString m_defaultFont;
};
