/*
 * Hands every path back unchanged, since no short forms exist.
 */
#include "util/cls_ToDOSName.h"

QString cls_ToDOSName::of_ToDosName(const QString &path) {
    return path;
}
