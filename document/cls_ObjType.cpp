/*
 * Matches name parts in the order Picture, Title, Message; the first that matches wins.
 * BackgroundPicture is never returned.
 */
#include "document/cls_ObjType.h"

int cls_ObjType::of_GetType(const QString &controlName) {
    const auto has = [&](const char *part) {
        return controlName.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    if (has("ObjPicture")) return Picture;
    if (has("ObjTitle")) return Title;
    if (has("ObjMessage") || has("rtxt_Message")) return Message;
    return NotAnObject;
}
