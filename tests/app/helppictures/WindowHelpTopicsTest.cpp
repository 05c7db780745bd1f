// The topic each window's Help button or F1 opens names a page the build ships, in both
// languages: a topic the help does not know opens nothing at all.
#include "animation/frm_ExploreParm.h"
#include "page/frm_ActionParm.h"
#include "page/frm_Print.h"
#include "page/frm_TextFormat.h"
#include "send/frm_MailParm.h"
#include "sound/frm_sound.h"
#include "util/cls_Help.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

TEST(WindowHelpTopics, EveryWindowsTopicOpensAShippedPage) {
    const struct {
        const char *window;
        QString topic;
    } windows[] = {
        {"frm_ExploreParm", frm_ExploreParm::HelpTopic},
        {"frm_ActionParm", frm_ActionParm::HelpTopic},
        {"frm_Print", frm_Print::HelpTopic},
        {"frm_TextFormat", frm_TextFormat::HelpTopic},
        {"frm_MailParm", frm_MailParm::HelpTopic},
        {"frm_sound", frm_sound::HelpTopic},
    };
    for (const auto &each : windows) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(each.window) + " in language " + std::to_string(language));
            const QString path = cls_Help(language).of_PagePath(each.topic);
            ASSERT_FALSE(path.isEmpty()) << each.topic.toStdString() << " is no help topic";
            const QString shipped = QStringLiteral(QUILLO_PROGRAM_FOLDER "/help/") +
                                    (language ? "ja/" : "en/") + QFileInfo(path).fileName();
            EXPECT_TRUE(QFileInfo(shipped).isFile()) << shipped.toStdString();
        }
    }
}

} // namespace
