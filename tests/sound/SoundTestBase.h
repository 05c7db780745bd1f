#pragma once

#include "RecordingMediaControl.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

// A program folder with the shipped data and catalogue, a work folder whose path holds a
// blank, the media layer on the silent device, and every box recorded.
class SoundTestBase : public ::testing::Test {
protected:
    SoundTestBase();

    // A work-folder file of voice-format samples (22050 Hz, 8-bit mono).
    QString voice(const QString &name, const QByteArray &samples) const;
    QString work(const QString &name) const { return m_work + name; }
    QByteArray samplesOf(const QString &file) const;
    static QByteArray bytesOf(const QString &file);
    // The commands sent that begin with prefix.
    QStringList sent(const QString &prefix) const;

    static constexpr int Rate = 22050;
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    RecordingMediaControl media;
    const QByteArray threeSeconds;

private:
    QTemporaryDir m_dir;
    QString m_work;
};
