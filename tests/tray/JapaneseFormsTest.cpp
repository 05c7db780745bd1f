/*
 * Builds each tray window with the message catalogue installed: the day editor, the day options,
 * the startup options and the tray menu. Each one goes to checkFormCatalogue.
 */
#include "lists/cls_List.h"
#include "locale/MessageCatalogue.h"
#include "tray/cls_SpecialDay.h"
#include "tray/cls_StartUp.h"
#include "tray/frm_DayEdit.h"
#include "tray/frm_DayOption.h"
#include "tray/frm_StartupOption.h"
#include "tray/frm_Systray.h"
#include "util/ProgramValues.h"

#include "FormCatalogueCheck.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QMenu>

TEST(JapaneseForms, EveryTrayWindowHasBothLanguages) {
    ASSERT_TRUE(localization::installMessageCatalogue());
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    home.write("_file/_internal/Holiday.day", "QLO\t1.01\r\n");

    cls_List list;
    ResetDialogExchange();
    // Through the exchange the day editor is built as a new row.
    gv_DialogResult = true;
    frm_DayEdit dayEdit(list);
    testing_support::checkFormCatalogue(&dayEdit);

    cls_SpecialDay days;
    days.Load();
    frm_DayOption dayOption(days);
    testing_support::checkFormCatalogue(&dayOption);

    // The startup options read an empty settings file written in the temporary home.
    cls_StartUp options(home.write("User/User.INI", ""));
    frm_StartupOption startup(options, QStringLiteral("/usr/bin/Quillo"));
    testing_support::checkFormCatalogue(&startup);

    frm_Systray tray({});
    testing_support::checkFormCatalogue(&tray.menu());
}
