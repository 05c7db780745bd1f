#pragma once

#include "locale/MessageCatalogue.h"
#include "picture/ChooserPlaces.h"
#include "platform/AppFolder.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace choosertest {

// The starter library the build made.
inline QString builtStarter() {
    return QStringLiteral(QUILLO_PROGRAM_FOLDER "/Starter");
}

inline void writeFile(const QString &path, const QByteArray &contents) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

// A fresh program folder holding the shipped data, the catalogue installed, the built
// starter library in place, message boxes and dialogs answered by the test, and a work
// folder standing for the open mail's.
class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool catalogue = localization::installMessageCatalogue();
        ASSERT_TRUE(catalogue);
        ASSERT_TRUE(platform::seedFolder(builtStarter(), home.path() + "Starter"));
        // The interface pictures the chooser shows: the drop target and the default icon.
        const QDir built(QStringLiteral(QUILLO_PROGRAM_FOLDER));
        for (const QString &name :
             built.entryList({"file_dragdrop*", "DefaultAttachment*"}, QDir::Files))
            QFile::copy(built.filePath(name), home.path() + name);
        chooserplaces::forgetFolders();
        ASSERT_TRUE(work.isValid());
    }
    void TearDown() override { chooserplaces::forgetFolders(); }

    QString user(const QString &relative) const { return home.path() + "User/" + relative; }
    QString workFolder() const { return work.path() + '/'; }

    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    QTemporaryDir work;
};

} // namespace choosertest
