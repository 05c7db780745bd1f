#pragma once

#include "app/frm_Quillo.h"
#include "util/ProgramValues.h"

#include "AppFakes.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

// A program folder, the recording services and fakes of the parts still to come, and
// the main window loaded and shown on them.
class MainWindowFixture : public ::testing::Test {
protected:
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    FakeMailController pages;
    RecordingParts parts;
    std::unique_ptr<frm_Quillo> window;

    void SetUp() override;
    void TearDown() override;

    // Loads and shows the main window as the program starts it, and lets the work it
    // leaves for the running event loop run.
    frm_Quillo &start(const QString &commandLine = {}, bool anotherInstance = false);
    // The same with other parts than the recording ones.
    frm_Quillo &startWith(IProgramParts &programParts, const QString &commandLine = {},
                          bool anotherInstance = false);

    template <typename T> T *find(const char *name) const {
        return window->findChild<T *>(QLatin1String(name));
    }
    // Runs the window's pending events.
    static void settle();
};
