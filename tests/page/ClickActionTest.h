#pragma once

#include "PageTestSupport.h"
#include "tests/sound/RecordingMediaControl.h"

#include "locale/MessageCatalogue.h"
#include "page/cls_Action.h"
#include "platform/media/PcmFormat.h"
#include "platform/media/PcmRecording.h"
#include "platform/media/WaveFile.h"
#include "sound/cls_Sound.h"

#include <functional>
#include <QFile>
#include <QTimer>

namespace page_test {

// A recording xdg-open first on PATH; the old PATH comes back at the end.
class FakeOpener {
public:
    FakeOpener() : m_oldPath(qgetenv("PATH")) {
        QFile script(m_dir.path() + QStringLiteral("/xdg-open"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> "
                                    "'%1/args'; done\nexit 0\n")
                         .arg(m_dir.path())
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_dir.path().toUtf8() + ':' + m_oldPath);
    }
    ~FakeOpener() { qputenv("PATH", m_oldPath); }

    // Every argument the opener was given, one a line.
    QString arguments() const {
        QFile file(m_dir.path() + QStringLiteral("/args"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

// Pages whose controller holds the program-wide sound on the silent device, whose clock the
// tests move on while a sound is waited for.
class ClickActionTestBase : public PageTest {
protected:
    ClickActionTestBase() {
        controller.sound = &sound;
        EXPECT_TRUE(localization::installMessageCatalogue());
    }

    // A WAVE file of silence in the voice format, ms long.
    QString wave(const QString &name, int ms) const {
        const QByteArray samples(media::voiceFormat().sampleRate * ms / 1000, char(0x80));
        EXPECT_EQ(
            wavefile::write(work() + name, media::PcmRecording(media::voiceFormat(), samples)), 0);
        return work() + name;
    }

    int plays() const {
        int count = 0;
        for (const QString &command : media.commands())
            if (command.startsWith(QLatin1String("play "))) ++count;
        return count;
    }

    // While the test waits for a sound, the clock moves on 20 ms at a time and step runs
    // after each move.
    void keepClockMoving(std::function<void()> step = {}) {
        m_clock.setInterval(1);
        QObject::connect(&m_clock, &QTimer::timeout, [this, step] {
            media.advance(20);
            if (step) step();
        });
        m_clock.start();
    }
    void stopClock() { m_clock.stop(); }

    RecordingMediaControl media;
    cls_Sound sound{&media};

private:
    QTimer m_clock;
};

} // namespace page_test
