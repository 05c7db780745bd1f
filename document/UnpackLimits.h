#pragma once

#include <QtGlobal>

// How much one package may unpack to, so that a ZIP bomb is refused instead of filling
// the disk. The defaults are far above any real mail; "User/User.INI", section
// "Package", keys "MaxMembers" and "MaxMegabytes" may change them.
class UnpackLimits {
public:
    static constexpr qint64 DefaultMembers = 10000;
    static constexpr qint64 DefaultMegabytes = 2048;

    // The limits of the user settings (a missing, non-numeric or non-positive value
    // gives the default).
    static UnpackLimits fromSettings();

    qint64 members = DefaultMembers;
    qint64 bytes = DefaultMegabytes * 1024 * 1024;
};
