#pragma once

#include <optional>
#include <QString>
#include <Qt>

class QWidget;

// What a page window asks of the main window and of the program's choosers and dialogs.
// The main window implements it; a page without an owner does without these.
class IPageOwner {
public:
    enum class Toggle { FormatPad, AudioPad, RunPage };
    enum class AddObject { Picture, Title, Message };

    // The drag of an object button carries its name in this format; its source is the button.
    static constexpr const char *ObjectButtonFormat = "application/x-quillo-object-button";

    virtual ~IPageOwner() = default;

    // The window that takes the keyboard focus so that the next key reaches its shortcuts.
    virtual QWidget *ownerWindow() = 0;
    // The main window's keyboard table.
    virtual void of_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool inEdit) = 0;
    // Switches the Run Page toggle off (which stops the page).
    virtual void of_Stop() = 0;
    virtual int of_Save() = 0;
    virtual bool toggleValue(Toggle toggle) const = 0;
    // Flips the toggle as a click on it does.
    virtual void flipToggle(Toggle toggle) = 0;
    // The main window's Add Picture, Add Title and Add Message commands.
    virtual void addObject(AddObject kind) = 0;
    virtual void showHelp(const QString &topic) = 0;

    // The picture, attachment and media chooser: request ("Picture", "BackgroundPicture",
    // "Sound;Choose" ...) and the mail's work folder; empty when cancelled.
    virtual QString chooseMedia(const QString &request, const QString &workFolder) = 0;
    // The text input dialog: nothing when cancelled.
    virtual std::optional<QString> inputText(const QString &proposed, bool isNew) = 0;
};
