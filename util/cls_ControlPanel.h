#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The desktop's own settings windows that the program sends the user to.
class cls_ControlPanel {
public:
    // A settings program and what it is started with.
    struct Program {
        QString name; // looked for on PATH
        QStringList arguments;
    };

    // The sound settings programs of the common desktops, the first found is used.
    static const QList<Program> &soundSettingsPrograms();

    // Starts the first sound settings program found that starts, 0. Without one the user
    // is told so and the result is -1.
    int of_Multimedia();
};
