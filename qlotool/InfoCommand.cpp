/*
 * Checks a mail package as opening it does and prints its header fields and its page list. Only
 * the package's .ini and .dat files are unzipped, into a scratch folder; for a runner file, the
 * package inside it is used. The header is checked first. Then the mail parameters, the
 * description's version and each page's text are read from that folder. Blind-copy addresses are
 * counted but never printed.
 */
#include "qlotool/Commands.h"

#include "document/cls_IOItem.h"
#include "document/cls_IOMail.h"
#include "document/cls_IOPage.h"
#include "document/cls_Unzip.h"
#include "document/MailDescription.h"
#include "document/RunnerPackage.h"
#include "util/ScratchFolder.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qlotool {

namespace {

QString yesNo(int flag) {
    return flag ? QStringLiteral("yes") : QStringLiteral("no");
}

// Counts the entries of an address list that are not blank, splitting at semicolons and commas.
// For example "a@x; ,b@y" splits into "a@x", " " and "b@y", which gives 2; an empty list gives 0.
int addressCount(const QString &list) {
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    int count = 0;
    for (const QString &part : list.split(separators))
        count += part.trimmed().isEmpty() ? 0 : 1;
    return count;
}

} // namespace

int info(Console &console, const QString &mailFile) {
    if (!cls_IOMail::of_MailFileExists(mailFile)) return Failed;
    // A runner mail is read by the package inside it.
    const runnerpackage::PackageFile package(mailFile);
    const ScratchFolder scratch;
    // A missing scratch folder, an empty package path, a nonzero unzip result or a nonzero header
    // check each end with exit code 2 before anything is printed.
    if (scratch.path().isEmpty() || package.path().isEmpty() ||
        cls_Unzip().of_UnzipExt(package.path(), scratch.path(),
                                {QStringLiteral("*.ini"), QStringLiteral("*.dat")}) != 0 ||
        MailDescription::checkHeader(MailDescription::pathIn(scratch.path())) != 0)
        return Failed;

    const MailParameters mail = MailDescription::read(scratch.path());
    cls_IOItem description;
    description.of_Register(MailDescription::pathIn(scratch.path()));
    const QStringList pages = MailDescription::pages(scratch.path());

    // The sender is the name followed by the address in angle brackets, with a space only when
    // both are present; an empty name gives just "<a@b>".
    QString sender = mail.UserName;
    if (!mail.UserEMail.isEmpty())
        sender += (sender.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('<') +
                  mail.UserEMail + QLatin1Char('>');
    QTextStream &out = console.out;
    out << "File:      " << mailFile << '\n'
        << "Version:   " << description.Version(MailDescription::MailSection) << '\n'
        << "Subject:   " << mail.Subject << '\n'
        << "From:      " << sender << '\n'
        << "To:        " << mail.SendTo << '\n'
        << "CC:        " << mail.CCTo << '\n'
        << "BCC:       " << addressCount(mail.BCCTo) << " address(es), not shown\n"
        << "Sent:      " << mail.SentDateTime << '\n'
        << "Slideshow: every " << mail.SlideAutoInterval << " s, random order "
        << yesNo(mail.SlideAutoRandom) << ", starts by itself " << yesNo(mail.SlideAutoRun) << '\n'
        << "Pages:     " << pages.size() << '\n';
    cls_IOItem page;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString file = scratch.path() + pages[i];
        // page is registered to the file before the check, so Text below reads the section of this
        // page.
        page.of_Register(file);
        out << "  " << (i + 1) << ". " << pages[i];
        // A page that is missing or fails to open is still listed, marked unreadable, and the
        // command still returns success.
        if (QFileInfo::exists(file) && cls_IOPage().of_Open(file).isEmpty())
            out << "  \"" << page.Text(MailDescription::PageSection) << '"';
        else
            out << "  (missing or unreadable)";
        out << '\n';
    }
    out.flush();
    return Success;
}

} // namespace qlotool
