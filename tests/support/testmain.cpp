#include "platform/PlainTextDefault.h"

#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for every test program, on the offscreen platform unless told otherwise.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's windows run with the same text rule as in the program.
    platform::installPlainTextDefault();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
