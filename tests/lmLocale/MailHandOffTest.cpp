/*
 * Tests how lmMAPISendMail hands a message to xdg-email. FakeMailer puts a recording script alone
 * on PATH to check the exact argument list and how exit codes map to mail results. DesktopMailer
 * runs the system's real xdg-email against a scratch desktop whose mailto: handler saves the URI
 * it receives. message() fills the message struct, and packed() builds the NUL-separated recipient
 * list, where a leading 1 gives a To address, 2 a cc, and 3 or 9 a bcc. Both helper classes change
 * environment variables and restore them in their destructors, so their lifetimes bound the
 * changes.
 */
#include "lmLocale/lmLocale.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// PATH holds only a folder with a recording xdg-email (or none) for the test's lifetime.
class FakeMailer {
public:
    // The old PATH is captured before it is replaced so the destructor can restore it.
    explicit FakeMailer(bool present, int exitCode = 0) : m_oldPath(qgetenv("PATH")) {
        if (present) {
            QFile script(m_bin.filePath("xdg-email"));
            script.open(QIODevice::WriteOnly);
            // The script appends each argument plus a NUL to args, so arguments with spaces or
            // line breaks stay apart. It exits with exitCode to drive the result mapping.
            script.write(
                QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> '%1/args'; "
                        "done\nexit %2\n")
                    .arg(m_bin.path())
                    .arg(exitCode)
                    .toUtf8());
            script.close();
            // Owner-execute permission lets the PATH lookup run it.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH then names only this folder, so no other xdg-email can be found. Without present,
        // none is found at all.
        qputenv("PATH", QFile::encodeName(m_bin.path()));
    }
    // Restores PATH even when the test stopped part-way.
    ~FakeMailer() { qputenv("PATH", m_oldPath); }

    QString folder() const { return m_bin.path(); }
    QList<QByteArray> args() const {
        QFile file(m_bin.filePath("args"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        // Every argument ends in a NUL, so split leaves an empty item after the last one, which
        // removeLast drops. A missing args file gives an empty list.
        QList<QByteArray> list = file.readAll().split('\0');
        list.removeLast();
        return list;
    }

private:
    QTemporaryDir m_bin;
    QByteArray m_oldPath;
};

// The desktop's own xdg-email (xdg-utils) on a scratch desktop whose mail program, the
// mailto: handler, records the URI it is started with: what a real mail program gets.
class DesktopMailer {
public:
    DesktopMailer() {
        // These folders become the XDG data and config homes, so the handler lookup sees only what
        // is written here.
        const QString data = m_home.filePath("data"), config = m_home.filePath("config");
        QDir().mkpath(data + "/applications");
        QDir().mkpath(config);
        // The handler writes to part and then renames it to uri, so uri only ever appears complete
        // to the polling reader.
        write(m_home.filePath("mailer"),
              "#!/bin/sh\nprintf '%s' \"$1\" > '" + m_home.filePath("part") + "' && mv '" +
                  m_home.filePath("part") + "' '" + m_home.filePath("uri") + "'\n");
        QFile(m_home.filePath("mailer")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        // The desktop entry declares the handler for mailto: links, and mimeapps.list makes it the
        // default.
        write(data + "/applications/quillo-test-mailer.desktop",
              "[Desktop Entry]\nType=Application\nName=Test mailer\nExec=" +
                  m_home.filePath("mailer") + " %u\nMimeType=x-scheme-handler/mailto;\n");
        write(config + "/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/mailto=quillo-test-mailer.desktop\n");
        set("XDG_DATA_HOME", data);
        set("XDG_DATA_DIRS", data);
        set("XDG_CONFIG_HOME", config);
        set("DISPLAY", ":0"); // xdg-open asks the desktop's handlers only under a display
        // Cleared so the lookup does not depend on the session the tests happen to run in.
        for (const char *name :
             {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
              "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "WAYLAND_DISPLAY", "BROWSER"})
            set(name, {});
    }
    ~DesktopMailer() {
        // A null saved value means the variable was unset before, so it is unset again.
        for (const auto &[name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
        }
    }

    // The hand-off does not wait for the mail program: its record, once it is written.
    QByteArray uri() const {
        QFile file(m_home.filePath("uri"));
        QElapsedTimer waited;
        waited.start();
        // The handler may start after the send call returns, so this polls every 50 ms for up to
        // 20 s. On timeout, the open fails and an empty array comes back.
        while (!file.exists() && waited.elapsed() < 20000)
            QThread::msleep(50);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    static void write(const QString &path, const QString &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // A null value unsets the variable.
    void set(const char *name, const QString &value) {
        // Records the earlier value before changing it, using a null array for a variable that was
        // not set.
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }

    QTemporaryDir m_home;
    std::vector<std::pair<QByteArray, QByteArray>> m_saved;
};

lmMapiMessage message(const char *subject, const char *note, uint32_t recipients, uint32_t files) {
    // Value-initialised so pointers and counts not set below start at zero.
    lmMapiMessage m{};
    m.subject = subject;
    m.note_text = note;
    m.message_type = "";
    m.date_received = "";
    m.conversation_id = "";
    // flags is 1 exactly when there are recipients.
    m.flags = recipients ? 1 : 0;
    m.recipient_count = recipients;
    m.file_count = files;
    return m;
}

// Entries each ended by a NUL, as the callers pack them.
std::string packed(std::initializer_list<std::string> entries) {
    std::string list;
    for (const std::string &entry : entries)
        list += entry + '\0';
    return list;
}

} // namespace

TEST(MailHandOff, EveryValueIsOneArgumentAndNoAddressBecomesAnOption) {
    FakeMailer mailer(true);
    QTemporaryDir dir;
    const QString attachment = dir.filePath("mail file.exe");
    QFile(attachment).open(QIODevice::WriteOnly);
    const QByteArray path = QFile::encodeName(attachment);

    // 1--attach checks that an address shaped like an option lands inside the mailto: URI, never
    // as a separate argument.
    const std::string recipients =
        packed({"1ann@example.org", "1--attach", "2cc@example.org", "3bcc@example.org",
                "9other@example.org", "1a,b?c&d@example.org"});
    // The file name contains a space to check that it travels as one argument.
    lmMapiFileDesc file{0, 0, 10, path.constData(), "mail.exe", nullptr};
    // Shell metacharacters in the subject must come out percent-encoded, never interpreted.
    const lmMapiMessage m = message("Hi; rm -rf ~ `x` $(y)", "To: Ann\r\n\r\n\r\n\r\n", 6, 1);
    ASSERT_EQ(lmMAPISendMail(0, 0, &m, recipients.c_str(), &file, 8, 0), 0);

    // Expected order: --utf8, cc and bcc options, attachments, then the URI carrying the To
    // addresses, with reserved characters in addresses encoded as %2C, %3F and %26.
    const QList<QByteArray> expected = {"--utf8",
                                        "--cc",
                                        "cc@example.org",
                                        "--bcc",
                                        "bcc@example.org",
                                        "--bcc",
                                        "other@example.org",
                                        "--attach",
                                        path,
                                        "mailto:ann@example.org,--attach,a%2Cb%3Fc%26d@example.org"
                                        "?subject=Hi%3B%20rm%20-rf%20~%20%60x%60%20%24%28y%29"
                                        "&body=To%3A%20Ann%0D%0A%0D%0A%0D%0A%0D%0A"};
    EXPECT_EQ(mailer.args(), expected);
}

TEST(MailHandOff, WithoutRecipientsTheMailProgramAsksForThem) {
    FakeMailer mailer(true);
    // An empty or null subject or body is left out of the URI entirely.
    const struct {
        const char *subject;
        const char *body;
        QByteArray mailto;
    } cases[] = {
        {"Subject", "", "mailto:?subject=Subject"},
        {"", "Body", "mailto:?body=Body"},
        {nullptr, nullptr, "mailto:"},
    };
    // All three calls append to the same args file, so the expected list is the three runs back to
    // back.
    for (const auto &c : cases) {
        const lmMapiMessage m = message(c.subject, c.body, 0, 0);
        ASSERT_EQ(lmMAPISendMail(0, 0, &m, "", nullptr, 8, 0), 0);
    }
    EXPECT_EQ(mailer.args(), (QList<QByteArray>{"--utf8", "mailto:?subject=Subject", "--utf8",
                                                "mailto:?body=Body", "--utf8", "mailto:"}));
}

TEST(MailHandOff, TheMailProgramsAnswerBecomesAMailResult) {
    // Script exit codes paired with the mail result each must give; 1 and 4 both give a general
    // failure.
    const std::pair<int, int32_t> cases[] = {
        {0, LMMAPI_SUCCESS},           {1, LMMAPI_E_FAILURE}, {2, LMMAPI_E_ATTACHMENT_NOT_FOUND},
        {3, LMMAPI_E_NO_MAIL_PROGRAM}, {4, LMMAPI_E_FAILURE}, {5, LMMAPI_E_ATTACHMENT_OPEN_FAILURE},
    };
    const lmMapiMessage m = message("s", "b", 1, 0);
    for (const auto &[exitCode, result] : cases) {
        SCOPED_TRACE(exitCode);
        // A fresh script per exit code, with PATH restored at the end of each iteration.
        FakeMailer mailer(true, exitCode);
        EXPECT_EQ(lmMAPISendMail(0, 0, &m, "1a@example.org", nullptr, 8, 0), result);
    }
}

// A mail program that was not running keeps xdg-email waiting until the user quits it: the
// hand-off answers after a moment instead, and the finished program leaves no zombie.
TEST(MailHandOff, AMailProgramThatKeepsRunningIsNotWaitedFor) {
    QTemporaryDir bin;
    QFile script(bin.filePath("xdg-email"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script records its process id, runs past the 3-second limit below, and creates quit only
    // when it finishes.
    script.write(QString("#!/bin/sh\necho $$ > '%1/pid'\nsleep 3\n: > '%1/quit'\nexit 3\n")
                     .arg(bin.path())
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Unlike FakeMailer, the system folders stay on PATH so the script's sleep can be found.
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
    const lmMapiMessage m = message("s", "b", 1, 0);
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(lmMAPISendMail(0, 0, &m, "1a@example.org", nullptr, 8, 0), LMMAPI_SUCCESS);
    // The call must return before the script's sleep ends, so quit cannot exist yet.
    EXPECT_LT(took.elapsed(), 3000);
    EXPECT_FALSE(QFile::exists(bin.filePath("quit")));
    qputenv("PATH", oldPath);

    QFile pidFile(bin.filePath("pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    // A process's /proc entry remains until it is reaped, so its disappearance shows no zombie is
    // left.
    const QString stat = "/proc/" + QString::fromLatin1(pidFile.readAll().trimmed()) + "/stat";
    QElapsedTimer waited;
    waited.start();
    while (QFile::exists(stat) && waited.elapsed() < 20000)
        QThread::msleep(50);
    // quit shows the script ran to its end instead of being cut short.
    EXPECT_TRUE(QFile::exists(bin.filePath("quit")));
    EXPECT_FALSE(QFile::exists(stat)) << "the finished mail program was never reaped";
}

TEST(MailHandOff, WithoutXdgEmailTheMailProgramIsMissing) {
    FakeMailer mailer(false);
    const lmMapiMessage m = message("s", "b", 1, 0);
    // With no xdg-email on PATH, the result is the missing-program code.
    EXPECT_EQ(lmMAPISendMail(0, 0, &m, "1a@example.org", nullptr, 8, 0), LMMAPI_E_NO_MAIL_PROGRAM);
}

TEST(MailHandOff, AProgramInTheCurrentFolderIsNotRunThroughAnEmptyPathEntry) {
    // planted holds a working xdg-email in what becomes the current folder; empty holds none.
    FakeMailer planted(true);
    FakeMailer empty(false);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(planted.folder());
    // The trailing colons add an empty PATH entry, which execvp-style lookups treat as the current
    // folder. The call must still report no mail program.
    qputenv("PATH", QFile::encodeName(empty.folder()) + "::");
    const lmMapiMessage m = message("s", "b", 1, 0);
    EXPECT_EQ(lmMAPISendMail(0, 0, &m, "1a@example.org", nullptr, 8, 0), LMMAPI_E_NO_MAIL_PROGRAM);
    QDir::setCurrent(previous);
    // The planted script must never have run.
    EXPECT_TRUE(planted.args().isEmpty());
}

TEST(MailHandOff, TheDesktopsMailProgramGetsTheWholeMessageUnchanged) {
    // Checked before DesktopMailer changes the environment, since the real xdg-email must be on
    // the system PATH.
    ASSERT_FALSE(QStandardPaths::findExecutable("xdg-email").isEmpty())
        << "xdg-utils is needed (scripts/packages.txt)";
    DesktopMailer desktop;
    QTemporaryDir dir;
    const QString attachment = dir.filePath("mail file.exe");
    QFile(attachment).open(QIODevice::WriteOnly);
    const QByteArray path = QFile::encodeName(attachment);
    lmMapiFileDesc file{0, 0, 10, path.constData(), "mail.exe", nullptr};

    // Backslashes, quotes, line breaks and non-ASCII letters all reach the mail as typed.
    const char *subject = "Gr\xc3\xbc\xc3\x9f"
                          "e & 100% \"quoted\" C:\\temp";
    const char *body = "Line one\r\nC:\\new folder\\tab\r\n\r\n\xc3\x84nd 'quote' $HOME";
    const std::string recipients =
        packed({"1ann@example.org", "1bob@example.org", "2cc@example.org", "3bcc@example.org"});
    const lmMapiMessage m = message(subject, body, 4, 1);
    ASSERT_EQ(lmMAPISendMail(0, 0, &m, recipients.c_str(), &file, 8, 0), 0);

    // Read only after the handler finishes, since the send call itself does not wait.
    const QByteArray uri = desktop.uri();
    ASSERT_TRUE(uri.startsWith("mailto:")) << uri.toStdString();
    const qsizetype query = uri.indexOf('?');
    ASSERT_GT(query, 0) << uri.toStdString();
    QList<QByteArray> to;
    // The To addresses lie between the 7 characters of mailto: and the first ?.
    for (const QByteArray &address : uri.mid(7, query - 7).split(','))
        to << QByteArray::fromPercentEncoding(address);
    std::map<QByteArray, QList<QByteArray>> fields;
    for (const QByteArray &field : uri.mid(query + 1).split('&')) {
        const qsizetype equals = field.indexOf('=');
        // Each field name collects every value it appears with, so a repeated field shows up as
        // extra list entries.
        fields[field.left(equals)] << QByteArray::fromPercentEncoding(field.mid(equals + 1));
    }
    EXPECT_EQ(to, (QList<QByteArray>{"ann@example.org", "bob@example.org"}));
    EXPECT_EQ(fields["subject"], QList<QByteArray>{subject});
    EXPECT_EQ(fields["body"], QList<QByteArray>{body});
    EXPECT_EQ(fields["cc"], QList<QByteArray>{"cc@example.org"});
    EXPECT_EQ(fields["bcc"], QList<QByteArray>{"bcc@example.org"});
    EXPECT_EQ(fields["attach"],
              QList<QByteArray>{QFile::encodeName(QFileInfo(attachment).canonicalFilePath())});
    // Exactly these five fields and no others.
    EXPECT_EQ(fields.size(), 5u) << uri.toStdString();

    // A file that is not there stops the hand-off with the mail result for it.
    const QByteArray missing = QFile::encodeName(dir.filePath("gone.exe"));
    // The same message is reused with only the attachment path changed.
    file.path_name = missing.constData();
    EXPECT_EQ(lmMAPISendMail(0, 0, &m, recipients.c_str(), &file, 8, 0),
              LMMAPI_E_ATTACHMENT_NOT_FOUND);
}
