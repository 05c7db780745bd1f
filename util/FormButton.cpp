#include "util/FormButton.h"

#include <QPushButton>

QPushButton *formButton(QWidget *parent, const char *name, const QString &caption,
                        int minimumWidth) {
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setAutoDefault(false);
    if (minimumWidth > 0) made->setMinimumWidth(minimumWidth);
    return made;
}
