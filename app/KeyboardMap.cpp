/*
 * Maps a pressed key and its modifiers to one of the main window's commands, or to nothing. Plain
 * Ctrl with a letter is looked up in a table, Shift+Ctrl with F11 or F12 picks a Web publishing
 * command, and F2 or F4 count only when Ctrl is not held.
 */
#include "app/KeyboardMap.h"

#include <array>
#include <utility>

namespace {

// Searched from start to end for the first match, and no key appears twice, so the order of
// entries does not change the result.
constexpr std::array kCtrlKeys = {
    std::pair{Qt::Key_A, Command::RunMailInPlayer},
    std::pair{Qt::Key_D, Command::PageAdd},
    std::pair{Qt::Key_E, Command::Send},
    std::pair{Qt::Key_F, Command::FormatPad},
    std::pair{Qt::Key_K, Command::AddressBook},
    std::pair{Qt::Key_O, Command::PageOrder},
    std::pair{Qt::Key_P, Command::AudioPad},
    std::pair{Qt::Key_Q, Command::RunPage},
    std::pair{Qt::Key_R, Command::MailParameters},
    std::pair{Qt::Key_S, Command::MailSave},
    std::pair{Qt::Key_T, Command::PageTitle},
    std::pair{Qt::Key_W, Command::RunMailInBrowser},
    std::pair{Qt::Key_Y, Command::SpecialDays},
};

} // namespace

std::optional<Command> commandForKey(int key, Qt::KeyboardModifiers modifiers) {
    // Keys of the number pad come with their own flag; they count as the same keys.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // Exactly Ctrl: Ctrl+Alt+S fails this test and the Shift+Ctrl test, then returns nothing
    // below.
    if (held == Qt::ControlModifier) {
        for (const auto &[ctrlKey, command] : kCtrlKeys)
            if (key == ctrlKey) return command;
        return std::nullopt;
    }
    // The Web versions rewrite the package: on keys no text field uses.
    if (held == (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (key == Qt::Key_F11) return Command::PublishForWebTesting;
        if (key == Qt::Key_F12) return Command::PublishForWeb;
        return std::nullopt;
    }
    // Only Ctrl is tested here, so Shift+F2 or Alt+F4 still reach Wizard or ChangeLanguage.
    if (held & Qt::ControlModifier) return std::nullopt;
    if (key == Qt::Key_F2) return Command::Wizard;
    if (key == Qt::Key_F4) return Command::ChangeLanguage;
    return std::nullopt;
}
