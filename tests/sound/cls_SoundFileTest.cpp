/*
 * Checks how cls_SoundFile turns a stored sound path into the path it plays, given a mail state
 * that answers whether restored voices are played and which folder is the work folder. Each case
 * sets that answer, stores a path, then compares the played path and the WAV check. A file built
 * without a mail state returns its stored path unchanged.
 */
#include "sound/cls_SoundFile.h"

#include "sound/ISoundMailState.h"

#include <gtest/gtest.h>

namespace {

class Mail final : public ISoundMailState {
public:
    bool of_PlaysRestoredVoices() const override { return restored; }
    QString of_GetWorkFolder() const override { return "/tmp/Quillo/ML1"; }
    bool restored = false;
};

} // namespace

TEST(SoundFile, RestoredVoicesArePlayedFromTheTestFolder) {
    Mail mail;
    const struct {
        const char *stored;
        bool restored;
        const char *played;
        bool isWav;
    } cases[] = {
        {"/tmp/Quillo/ML1/snd1.wav", false, "/tmp/Quillo/ML1/snd1.wav", true},
        {"/tmp/Quillo/ML1/snd1.wav", true, "/tmp/Quillo/ML1/Test/snd1.wav", true},
        {"snd2.WAV", true, "/tmp/Quillo/ML1/Test/snd2.WAV", true},
        {"/tmp/Quillo/ML1/tune.mid", true, "/tmp/Quillo/ML1/tune.mid", false},
        {"", true, "", false},
    };
    // Tracing the cases: with restored set, "snd2.WAV" becomes the work folder plus
    // "/Test/snd2.WAV", and the upper-case extension still counts as WAV. A ".mid" path is left as
    // stored and is not WAV. An empty path stays empty.
    for (const auto &c : cases) {
        mail.restored = c.restored;
        cls_SoundFile file(&mail);
        file.setSoundFile(c.stored);
        EXPECT_EQ(file.SoundFile(), c.played) << c.stored;
        EXPECT_EQ(file.IsWav(), c.isWav) << c.stored;
    }
    cls_SoundFile noMail;
    noMail.setSoundFile("snd3.wav");
    EXPECT_EQ(noMail.SoundFile(), "snd3.wav");
}
