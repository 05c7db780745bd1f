#pragma once

#include <QString>
#include <stdexcept>

// An invalid value given to a property of a class or control (error 380). The caller
// that set the property catches it; the box, if any, has been shown already.
struct InvalidPropertyValue : std::runtime_error {
    static constexpr int code = 380;

    explicit InvalidPropertyValue(const QString &reason)
        : std::runtime_error(reason.toStdString()) {}
};
