#pragma once

#include <QString>

// The fixed markers of the catalogue format.
class cls_LOCALGlobal {
public:
    // Before a key: the entry is obsolete.
    static QString ObsoleteName() { return QStringLiteral("*** "); }
    // Before a second-language text: the translation is out of date.
    static QString ObsoleteTranslation() { return QStringLiteral("*** "); }
    // After a control name: the entry holds the control's tool tip.
    static QString HelpSuffix() { return QStringLiteral(".Help"); }
    // The property names our own controls give their caption and tool tip.
    static QString CaptionIdentifier() { return QStringLiteral("Caption"); }
    static QString HelpIdentifier() { return QStringLiteral("ToolTipText"); }
};
