/*
 * Opens the desktop's sound settings. It walks a fixed preference list of programs, starts the
 * first that is found on the path and launches, and tells the user when none does.
 */
#include "util/cls_ControlPanel.h"

#include "platform/Messages.h"
#include "platform/Shell.h"

// Built once on first call and shared by every caller; the list order is the order of preference.
const QList<cls_ControlPanel::Program> &cls_ControlPanel::soundSettingsPrograms() {
    // Mixers that work on any desktop first, then the desktops' own settings pages.
    static const QList<Program> programs = {
        {QStringLiteral("pavucontrol"), {}},
        {QStringLiteral("pwvucontrol"), {}},
        {QStringLiteral("pavucontrol-qt"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
        {QStringLiteral("mate-volume-control"), {}},
        {QStringLiteral("cinnamon-settings"), {QStringLiteral("sound")}},
    };
    return programs;
}

int cls_ControlPanel::of_Multimedia() {
    for (const Program &program : soundSettingsPrograms()) {
        const QString path = platform::findProgram(program.name);
        if (path.isEmpty()) continue;
        // A program that is found but fails to start does not end the search; the next one is
        // tried.
        if (platform::startDetached(path, program.arguments)) return 0;
    }
    platform::showMessage(QStringLiteral("msg_NoSoundSettings"), {},
                          platform::MsgIcon::Exclamation);
    return -1;
}
