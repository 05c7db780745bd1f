/*
 * Tests of cls_ShellExecute, which hands a path or address to an opener program and answers 33 on
 * success and -1 on failure. FakeOpener plays the opener with a chosen exit status and records
 * what it received, RecordingMessageBox catches the warning boxes, and FakeCatalogue renders each
 * message as its key with its values, so the expected box texts can be written out in full.
 */
#include "RecordingMessageBox.h"
#include "util/cls_ShellExecute.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace util_test;

namespace {

// Blanks, a semicolon, $ and backticks must reach the opener unchanged as a single argument; the
// fake records that argument as the text followed by one line end.
TEST(ShellExecute, SuccessIsAbove32AndTheCommandIsOneArgument) {
    FakeOpener opener(0);
    testing_support::RecordingMessageBox boxes;
    cls_ShellExecute shell;
    const QString tricky = "/tmp/my mail; rm -rf $HOME `x`.qlo";
    EXPECT_EQ(shell.of_Run(tricky, true), 33);
    EXPECT_EQ(opener.arguments(), tricky.toUtf8() + "\n");
    EXPECT_EQ(shell.MainWindowHwnd(), WId(0));
    EXPECT_EQ(shell.of_RunEx("https://example.org/", true, true, false), 33);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Each opener exit status picks a reason key that is appended to the main message; statuses 1 and
// 4 share the general error reason.
TEST(ShellExecute, OpenerFailuresGiveTheirReasons) {
    const FakeCatalogue catalogue;
    const struct {
        int exitStatus;
        const char *reasonKey; // what went wrong and what to do about it
    } cases[] = {
        {2, "msg_FailedToRunMissing"},
        {3, "msg_FailedToRunNoProgram"},
        {1, "msg_FailedToRunError"},
        {4, "msg_FailedToRunError"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exitStatus);
        FakeOpener opener(c.exitStatus);
        testing_support::RecordingMessageBox boxes;
        cls_ShellExecute shell;
        // With the warning flag off a failure only returns -1; the same call with the flag on
        // shows exactly one box.
        EXPECT_EQ(shell.of_Run("/m/letter.qlo", false), -1);
        EXPECT_TRUE(boxes.shown().isEmpty()) << "no warning asked";
        EXPECT_EQ(shell.of_Run("/m/letter.qlo", true), -1);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(describe(boxes.shown()[0]),
                  box("msg_FailedToRun", platform::MsgIcon::Exclamation));
        EXPECT_EQ(boxes.shown()[0].text, QString("msg_FailedToRun(/m/letter.qlo)") + c.reasonKey);
    }
}

// PATH points at an empty temporary folder, so no opener can be found at all, and that case gives
// the same reason as exit status 3.
TEST(ShellExecute, MissingOpenerMeansNoApplication) {
    QTemporaryDir empty;
    const ScopedEnv path("PATH", empty.path());
    const FakeCatalogue catalogue;
    testing_support::RecordingMessageBox boxes;
    EXPECT_EQ(cls_ShellExecute().of_Run("/m/a.htm", true), -1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.endsWith("msg_FailedToRunNoProgram"));
}

} // namespace
