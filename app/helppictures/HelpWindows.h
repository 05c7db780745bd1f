#pragma once

#include <functional>
#include <memory>
#include <QList>
#include <QString>

class QWidget;

namespace helppictures {

// One window the help describes, made as the program makes it, in the language the
// catalogue is set to when make runs.
struct HelpWindow {
    struct Made {
        std::shared_ptr<void> owner; // the window and whatever must outlive it
        QWidget *window;
    };
    // The picture's name: the window's object name (its catalogue's name), followed by
    // "-" and the use when one window serves two uses.
    QString form;
    std::function<Made()> make;
};

// Every window with a help page that shows its picture.
QList<HelpWindow> helpWindows();

} // namespace helppictures
