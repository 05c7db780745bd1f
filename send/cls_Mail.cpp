/*
 * Sends mail packages (".qlo" files, either one given or all in the Outbox) over SMTP or hands
 * them to the desktop mail program. of_Send gathers the packages and of_SendList runs them over
 * one shared transport. For each package, of_SendPackage loads it, splits a personal mailing into
 * one message per address and builds either an attachment mail (sendOne) or a Web-page mail
 * (sendWebPage). transmit composes each message, and deliver runs the transport on a worker thread
 * while events and progress callbacks continue. A DeliveryRecord per package notes accepted
 * recipients so a retry skips them, and fully sent Outbox packages move to Sent Items. Every step
 * writes to m_log, which of_ShowStatus shows and copies to the clipboard.
 */
#include "send/cls_Mail.h"

#include "document/cls_ProductInfo.h"
#include "document/cls_Unzip.h"
#include "html/cls_HTMLOutlook.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/IPagePicture.h"
#include "platform/AppFolder.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/PrivateFolder.h"
#include "send/cls_CheckEmail.h"
#include "send/cls_HTMLEmailTool.h"
#include "send/cls_MAPI.h"
#include "send/cls_TimeZone.h"
#include "document/DeliveryRecord.h"
#include "send/DesktopMail.h"
#include "send/frm_MailActivity.h"
#include "send/IOutgoingFile.h"
#include "send/MailMessage.h"
#include "send/PageSetFromDescriptions.h"
#include "send/SmtpTransport.h"
#include "util/FileCopy.h"
#include "util/PathNames.h"
#include "util/ScratchFolder.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool isAscii(const QString &text) {
    // Only printable ASCII from space to tilde passes; tab, newline or any non-ASCII character
    // fails, and an empty text passes.
    for (QChar c : text)
        if (c.unicode() > 0x7e || c.unicode() < 0x20) return false;
    return true;
}

// The name the attachment travels under: its own when plain ASCII, else a stamped one.
QString attachmentName(const QString &file) {
    const QFileInfo info(file);
    // A name containing a double quote is stamped as well, even when it is plain ASCII.
    if (isAscii(info.fileName()) && !info.fileName().contains(QLatin1Char('"')))
        return info.fileName();
    // Example: "résumé.pdf" travels as "qlo_" followed by fourteen digits of the local time and
    // ".pdf". A file without a suffix gets a name ending in a bare dot.
    return QStringLiteral("qlo_") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
           QLatin1Char('.') + info.suffix();
}

// Runs work on a worker thread while this thread's events are handled, calling tick every
// tenth of a second; without an event loop to run, runs it here.
void besideEvents(const std::function<void()> &work, const std::function<void()> &tick) {
    // Without an application object there is no loop to run: work runs on this thread and tick
    // never runs.
    if (!QCoreApplication::instance()) {
        work();
        return;
    }
    QEventLoop loop;
    // The unique_ptr deletes the thread object when this function returns, after the wait below.
    const std::unique_ptr<QThread> worker(QThread::create(work));
    // The connection is made before start, and quit reaches the loop as a queued event. So a
    // worker that finishes before exec begins still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    // tick runs on this thread every 100 ms while the worker runs. That is how deliver reads
    // upload progress during a send.
    QObject::connect(&timer, &QTimer::timeout, &loop, tick);
    timer.start(100);
    worker->start();
    loop.exec();
    // Waits for the thread to end fully before its object and the captured locals go away.
    worker->wait();
}

QString box(const QString &name) {
    // Ends in a slash, so callers append file names directly.
    return platform::appFolder() + QStringLiteral("User/Mail/") + name + QLatin1Char('/');
}

} // namespace

cls_Mail::cls_Mail(IOutgoingFile &outgoing) : m_outgoing(outgoing) {}
cls_Mail::~cls_Mail() = default;

QString cls_Mail::outboxFolder() {
    return box(QStringLiteral("Outbox"));
}

QString cls_Mail::sentItemsFolder() {
    return box(QStringLiteral("Sent Items"));
}

void cls_Mail::status(const QString &text) {
    // An empty text tells the listener to clear the status line.
    if (onStatus) onStatus(text);
}

// Checks the connection only, with a transport of its own, leaving m_transport untouched. Returns
// 0 when connected, or -1 after a message giving the code, host, address and error.
int cls_Mail::of_Connect() {
    status(platform::messageText(QStringLiteral("msg_ConnectingToMailServer")));
    SmtpTransport transport(connection);
    // The check runs on the worker thread, so trace lines are collected under the mutex and moved
    // into the log by flushTrace once it ends.
    transport.onTrace = [this](const QString &text) {
        const std::lock_guard lock(m_traceMutex);
        m_trace << text;
    };
    QString error;
    int code = 0;
    // No progress to show, so the tick does nothing.
    besideEvents([&] { code = transport.check(error); }, [] {});
    flushTrace();
    status(QString());
    if (code == 0) {
        m_log.Add(QStringLiteral("Connected to ") + transport.url());
        return 0;
    }
    m_log.Add(QStringLiteral("Error: ") + error);
    // Settings that allow no connection already say why.
    if (transport.lastFailure().kind != SendFailure::Settings)
        error +=
            CrLf + CrLf + transport.lastFailure().explanation(QUrl(transport.url()).authority());
    platform::showMessage(QStringLiteral("msg_FailedToConnect"),
                          {QString::number(code), connection.MailHost, connection.UserEMail, error},
                          platform::MsgIcon::Exclamation);
    return -1;
}

int cls_Mail::of_Send(const QString &package, bool confirm) {
    QStringList packages;
    // With an empty package, every "*.qlo" file in the Outbox is sent, in name order ignoring
    // case.
    if (!package.isEmpty()) {
        packages << package;
    } else {
        const QDir outbox(outboxFolder());
        for (const QString &name : outbox.entryList({QStringLiteral("*.qlo")}, QDir::Files,
                                                    QDir::Name | QDir::IgnoreCase))
            packages << outbox.filePath(name);
    }
    // Nothing to send and a declined confirmation both return 0, as does a batch in which every
    // package was sent.
    if (packages.isEmpty()) return 0;
    if (confirm &&
        platform::showMessage(QStringLiteral("msg_SendMailNow"), {QString::number(packages.size())},
                              platform::MsgIcon::Question,
                              platform::MsgButtons::YesNo) != platform::MsgYes)
        return 0;
    return of_SendList(packages);
}

void cls_Mail::makeTransport() {
    // Replaces any earlier transport with one built from the current connection settings.
    m_transport = std::make_unique<SmtpTransport>(connection);
    // The transport talks on the worker thread; its notes reach the log after each message.
    m_transport->onTrace = [this](const QString &text) {
        const std::lock_guard lock(m_traceMutex);
        m_trace << text;
    };
}

// Returns 0 when every package went, -2 when some recipients or packages were passed over, and -1
// when sending stopped. A later success does not clear a -2, but a -1 stops the loop at once.
int cls_Mail::of_SendList(const QStringList &packages) {
    makeTransport();
    m_cancelled = false;
    m_refused.clear();
    QStringList missing;
    int result = 0;
    for (qsizetype i = 0; i < packages.size() && !m_cancelled; ++i) {
        // Only the addresses refused while sending this package are listed under its name.
        const qsizetype refusedBefore = m_refused.size();
        // The last package is flagged so that failure does not offer to send other mails when none
        // remain.
        const int sent = of_SendPackage(packages[i], i == packages.size() - 1);
        if (sent == 0) {
            // A failed move is logged in moveToSentItems and does not change the result.
            moveToSentItems(packages[i]);
        } else if (sent == -2) {
            // Only refused addresses are the user's to check; other failures had their say.
            if (m_refused.size() > refusedBefore) {
                // Example: 25 refused addresses list the first 20 indented, then "… 5 more".
                constexpr qsizetype Shown = 20;
                const QStringList refused = m_refused.mid(refusedBefore);
                missing << QFileInfo(packages[i]).fileName() + QStringLiteral(": ") +
                               DeliveryRecord::summary(packages[i]);
                for (const QString &line : refused.mid(0, Shown))
                    missing << QStringLiteral("    ") + line;
                if (refused.size() > Shown)
                    missing << QStringLiteral("    … %1 more").arg(refused.size() - Shown);
            }
            result = -2;
        } else if (sent == -1) {
            result = -1;
            break;
        }
    }
    // The connection lasts for the batch only.
    m_transport.reset();
    if (!missing.isEmpty())
        platform::showMessage(QStringLiteral("msg_EMailAddressMissing"), {missing.join(CrLf)},
                              platform::MsgIcon::Exclamation);
    return result;
}

bool cls_Mail::moveToSentItems(const QString &package) {
    // Only the Outbox's own packages move; a package sent from elsewhere stays put.
    const QFileInfo info(package);
    // Comparing directories rather than path strings lets "a/./Outbox/x.qlo" and "a/Outbox/x.qlo"
    // count as the same place.
    if (info.absoluteDir() != QDir(outboxFolder())) return true;
    if (!QDir().mkpath(sentItemsFolder())) return false;
    QString target = sentItemsFolder() + info.fileName();
    // Names are never overwritten: "x.qlo" becomes "x (2).qlo", then "x (3).qlo", and so on up to
    // the first free one.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = sentItemsFolder() + info.completeBaseName() + QStringLiteral(" (%1).").arg(n) +
                 info.suffix();
    if (QFile::rename(package, target)) return true;
    m_log.Add(QStringLiteral("Error: ") + info.fileName() +
              QStringLiteral(" was sent but could not be moved to Sent Items."));
    return false;
}

// Returns 0 when every recipient was sent, -2 when some were passed over or the user chose to go
// on after a failure, and -1 to stop the batch. The time is read once, so every message of the
// package carries the same date.
int cls_Mail::of_SendPackage(const QString &package, bool last) {
    const QString sentTime = cls_TimeZone::of_Get();
    cls_MailParm mail;
    if (mail.of_Load(package) != 0) return -1;
    // overrideTo replaces every recipient, the copies included.
    if (!overrideTo.isEmpty()) {
        mail.parameters.SendTo = overrideTo;
        mail.parameters.CCTo.clear();
        mail.parameters.BCCTo.clear();
    }
    QStringList recipients;
    // A personal mailing sends one message per address, each address once.
    if (mail.parameters.SendPersonal) {
        recipients = cls_CheckEmail::of_Split(mail.parameters.SendTo);
        // Duplicates are dropped by exact text: if the split yields a@x, b@y and a@x, two messages
        // go.
        recipients.removeDuplicates();
    }
    // Without addresses the mail still goes once: the mail program asks for them, and the
    // SMTP sender refuses it rather than report it sent.
    if (!mail.parameters.SendPersonal || recipients.isEmpty())
        recipients = {mail.parameters.SendTo};
    // The mail program's hand-off keeps no record: what it does with a draft is its own.
    DeliveryRecord record(package);
    // The record is kept only for SMTP. A record that cannot be written is logged and sending goes
    // on.
    if (!viaMapi && !record.setTotal(int(recipients.size())))
        m_log.Add(QStringLiteral("Error: cannot write ") + DeliveryRecord::pathFor(package));
    // Any type other than attachment is built from the package's pages.
    if (mail.parameters.SendType != MailParameters::SendTypeAttachment)
        return sendWebPage(package, mail, recipients, record, sentTime, last);

    const ScratchFolder temp;
    const QString copy = temp.path() + QFileInfo(package).fileName();
    QString error;
    // An empty scratch path means no work folder could be made.
    if (temp.path().isEmpty() || !filecopy::copy(package, copy, error)) {
        m_log.Add(QStringLiteral("Error: cannot copy ") + package + QStringLiteral(": ") + error);
        // failure returns 0 when the user chose to send the other mails, which becomes -2 so the
        // batch continues.
        return failure(package, error, QString(), last, MailMessage{}) == 0 ? -2 : -1;
    }
    // The sender items are the same for every recipient, so the copy is written once. No
    // copy that leaves names the blind copies, whichever way it goes.
    if (cls_MailParm::of_SetSenderInfo(copy, connection.UserName, connection.UserEMail, sentTime,
                                       true) != 0)
        return -1;
    const QString fileName = QFileInfo(package).fileName();
    // What leaves is the same for every recipient: it is built once for the mailing.
    const QString attachment = m_outgoing.fileToAttach(copy, mail, error);
    if (attachment.isEmpty()) {
        m_log.Add(QStringLiteral("Error: ") + error);
        return -1;
    }
    // A ".run" attachment changes the download note that closes the message text.
    const bool runner = QFileInfo(attachment).suffix() == QLatin1String("run");
    // The status line comes back, and the built attachment goes, however the package ends.
    const auto restoreStatus = qScopeGuard([this, &attachment, &copy] {
        status(QString());
        // Only an attachment built apart from the copy is removed here.
        if (attachment != copy) QFile::remove(attachment);
    });
    bool passedOver = false;
    for (qsizetype i = 0; i < recipients.size(); ++i) {
        if (m_cancelled) return stopCancelled(record);
        // Recipients the record shows as accepted by an earlier run are skipped; they get no
        // progress report.
        if (!awaits(record, recipients[i], i, recipients.size())) continue;
        mail.parameters.SendTo = recipients[i];
        const QString prefix = QLatin1Char(' ') + platform::messageText(QStringLiteral("msg_To")) +
                               QLatin1Char(' ') + recipients[i];
        // mail.parameters is changed in place, so CC and BCC go only with the first recipient's
        // message. A retry that skips that recipient sends no copies again.
        if (i > 0) {
            mail.parameters.CCTo.clear();
            mail.parameters.BCCTo.clear();
        }
        status(platform::messageText(QStringLiteral("msg_Sending")) + QStringLiteral(" '") +
               fileName + QLatin1Char('\'') + prefix.left(30));
        const int sent =
            viaMapi ? sendThroughMapi(mail, attachment, runner)
                    : recordResult(record, recipients[i],
                                   sendOne(mail, attachment, runner, sentTime, prefix, last));
        // A negative result ends the package at once; a positive one (a refused recipient) counts
        // as passed over.
        if (sent < 0) return sent;
        passedOver |= sent != 0;
    }
    // The record stays, so a later run sends only to the recipients not yet accepted.
    if (passedOver) return -2;
    record.remove();
    const QFileInfo info(package);
    // Only an Outbox package is stamped with who sent it and when, before of_SendList moves it to
    // Sent Items.
    if (info.absoluteDir() == QDir(outboxFolder()))
        cls_MailParm::of_SetSenderInfo(package, connection.UserName, connection.UserEMail, sentTime,
                                       false);
    return 0;
}

// Progress counts from 1: the third of five recipients reports 3 of 5, with the byte counts reset
// to 0.
bool cls_Mail::awaits(const DeliveryRecord &record, const QString &recipient, qsizetype index,
                      qsizetype count) {
    if (!viaMapi && record.accepted(recipient)) return false;
    m_progress = {int(index + 1), int(count), 0, 0};
    reportProgress();
    return true;
}

int cls_Mail::recordResult(DeliveryRecord &record, const QString &recipient, int sent) {
    // A failure stores m_lastError, set by transmit, as the recipient's error note. The result is
    // returned unchanged, whatever the record write does.
    const bool written = sent == 0 ? record.markAccepted(recipient) : record.noteError(m_lastError);
    if (!written)
        m_log.Add(QStringLiteral("Error: the delivery record could not be written; a retry may "
                                 "send to ") +
                  recipient + QStringLiteral(" again."));
    return sent;
}

int cls_Mail::stopCancelled(DeliveryRecord &record) {
    m_log.Add(QStringLiteral("Sending cancelled."));
    // Through the mail program no record is kept, so there is nothing to note.
    if (!viaMapi) record.noteError(QStringLiteral("cancelled"));
    return -1;
}

void cls_Mail::reportProgress() {
    if (onProgress) onProgress(m_progress);
}

int cls_Mail::sendThroughMapi(const cls_MailParm &mail, const QString &attachment, bool runner) {
    const MailParameters &p = mail.parameters;
    // The body is the user's message, a "* * *" line and the download note. It goes to cls_MAPI as
    // the header text, which adds its own trailing line breaks.
    const QString body =
        p.Message + CrLf + CrLf + QStringLiteral("* * *") + CrLf + CrLf +
        cls_ProductInfo::DownLoadInfoEx(runner, QFileInfo(attachment).fileName());
    const int sent = cls_MAPI().of_Send(p.Subject, body, p.SendTo, p.CCTo, p.BCCTo, attachment,
                                        QFileInfo(attachment).fileName());
    m_log.Add((sent == 0 ? QStringLiteral("Handed to the mail program: ")
                         : QStringLiteral("Error: the mail program did not take ")) +
              QFileInfo(attachment).fileName());
    return sent;
}

MailMessage cls_Mail::messageFor(const MailParameters &p, const QString &sentTime) const {
    MailMessage message;
    message.fromName = connection.UserName;
    message.fromAddress = connection.UserEMail;
    // The address lists are split here, so a whole SendTo text becomes several To entries.
    message.to = cls_CheckEmail::of_Split(p.SendTo);
    message.cc = cls_CheckEmail::of_Split(p.CCTo);
    message.bcc = cls_CheckEmail::of_Split(p.BCCTo);
    message.subject = p.Subject;
    message.date = sentTime;
    message.charset = localization::localeMaster().LocaleCharacterSet();
    if (p.ConfirmReceived)
        message.extraHeaders.append({QStringLiteral("Return-receipt-to"), connection.UserEMail});
    if (p.ConfirmRead)
        message.extraHeaders.append({QStringLiteral("X-Confirm-Reading-To"), connection.UserEMail});
    // The boundary is a random number below 1000000 followed by "_Boundary", for example
    // "482113_Boundary".
    message.boundary =
        QString::number(QRandomGenerator::global()->bounded(1000000)) + QStringLiteral("_Boundary");
    return message;
}

int cls_Mail::sendOne(cls_MailParm &mail, const QString &attachment, bool runner,
                      const QString &sentTime, const QString &prefix, bool last) {
    const MailParameters &p = mail.parameters;
    MailMessage message = messageFor(p, sentTime);
    message.attachmentPath = attachment;
    message.attachmentName = attachmentName(attachment);
    // Without a message, the text begins directly with the download note.
    if (!p.Message.isEmpty())
        message.text = p.Message + CrLf + CrLf + QStringLiteral("* * *") + CrLf + CrLf;
    // The note names the attachment by the name it travels under, which may be the stamped one.
    message.text += cls_ProductInfo::DownLoadInfoEx(runner, message.attachmentName);
    return transmit(message, QFileInfo(attachment).fileName(), prefix, last);
}

int cls_Mail::transmit(const MailMessage &message, const QString &what, const QString &prefix,
                       bool last) {
    QString error;
    const QByteArray bytes = message.compose(error);
    // An empty composition is a failure: the user is told to reopen the mail, and m_lastError
    // keeps the reason for the record.
    if (bytes.isEmpty()) {
        m_lastError = error;
        return failure(what, error, platform::messageText(QStringLiteral("msg_ReOpenEMail")), last,
                       message) == 0
                   ? -2
                   : -1;
    }
    m_log.Add(QStringLiteral("Sending ") + what + prefix);
    // Creates a transport when none is open, which happens when this runs outside of_SendList.
    if (!m_transport) makeTransport();
    // A dropped connection is sent again once only; a second drop is treated like any other
    // failure.
    bool sent = deliver(message.recipients(), bytes, error);
    // One new connection per message when the old one dropped: servers close idle or long
    // conversations, and the record keeps a resend to this recipient only.
    if (!sent && m_transport->lastFailure().kind == SendFailure::ConnectionDropped) {
        m_log.Add(QStringLiteral("The connection dropped; sending again over a new one."));
        sent = deliver(message.recipients(), bytes, error);
    }
    if (sent) {
        m_log.Add(QStringLiteral("Sent ") + what + prefix);
        return 0;
    }
    const SendFailure &failed = m_transport->lastFailure();
    const QString advice = failed.explanation(QUrl(m_transport->url()).authority());
    m_lastError = advice;
    // A refusal of only this recipient returns 1, so the caller passes over the recipient and goes
    // on with the next.
    if (failed.recipientOnly()) {
        // The next recipient may still be sent; the batch's end names every refused one.
        m_log.Add(QStringLiteral("Error: ") + advice);
        // Each refused entry reads "address (server reply)".
        m_refused << failed.address + QStringLiteral(" (") + failed.reply + QLatin1Char(')');
        return 1;
    }
    // Example of what is named: "To a@x (report.qlo)".
    return failure(prefix.trimmed() + QStringLiteral(" (") + what + QLatin1Char(')'), error, advice,
                   last, message) == 0
               ? -2
               : -1;
}

bool cls_Mail::deliver(const QStringList &recipients, const QByteArray &bytes, QString &error) {
    // The byte counts restart for every message, and progress is reported before, during and after
    // the send.
    m_progress.bytesSent = 0;
    m_progress.bytesTotal = bytes.size();
    reportProgress();
    bool sent = false;
    // The send runs on the worker thread and writes sent and error through the captured
    // references. It ends before besideEvents returns, so they are read only afterwards.
    besideEvents([&] { sent = m_transport->send(connection.UserEMail, recipients, bytes, error); },
                 [this] {
                     m_progress.bytesSent = m_transport->uploaded();
                     reportProgress();
                 });
    // The trace is moved into the log after each message, in the order it arrived.
    flushTrace();
    m_progress.bytesSent = m_transport->uploaded();
    reportProgress();
    return sent;
}

void cls_Mail::flushTrace() {
    const std::lock_guard lock(m_traceMutex);
    // The mutex is held because the worker's onTrace may still be appending.
    for (const QString &line : std::as_const(m_trace))
        m_log.Add(line);
    m_trace.clear();
}

// Unpacks the package into a scratch folder, writes a page set when it carries none and builds the
// HTML page once. Each recipient then gets a message made from that page and its resources.
// Unpacking or building failures are logged, shown and return -1.
int cls_Mail::sendWebPage(const QString &package, cls_MailParm &mail, const QStringList &recipients,
                          DeliveryRecord &record, const QString &sentTime, bool last) {
    const QString fileName = QFileInfo(package).fileName();
    const auto fail = [this, &fileName](const QString &why) {
        const QString text = fileName + QStringLiteral(": ") + why;
        m_log.Add(QStringLiteral("Error: ") + text);
        platform::showText(text, platform::MsgIcon::Exclamation);
        return -1;
    };
    const ScratchFolder work;
    if (work.path().isEmpty() || cls_Unzip().of_Unzip(package, work.path()) != 0)
        return fail(QStringLiteral("the mail could not be unpacked."));
    // A template or another writer's package may carry no page set to send.
    if (pagesetfromdescriptions::isMissing(work.path()) &&
        pagesetfromdescriptions::write(work.path()) != 0)
        return fail(QStringLiteral("its pages could not be written."));
    cls_HTMLOutlook page;
    // A first-page picture is passed only when a picture source was set.
    if (pagePicture) page.setPagePicture(pagePicture->firstPage(work.path()));
    QString error;
    if (page.of_Build(work.path(), mail.parameters.SendType, mail.parameters.FillPage != 0,
                      error) != 0)
        return fail(error);

    const auto restoreStatus = qScopeGuard([this] { status(QString()); });
    bool passedOver = false;
    for (qsizetype i = 0; i < recipients.size(); ++i) {
        if (m_cancelled) return stopCancelled(record);
        if (!awaits(record, recipients[i], i, recipients.size())) continue;
        // Each recipient works on a fresh copy of the parameters, so CC and BCC are cleared
        // explicitly after the first.
        MailParameters p = mail.parameters;
        p.SendTo = recipients[i];
        if (i > 0) {
            p.CCTo.clear();
            p.BCCTo.clear();
        }
        MailMessage message = messageFor(p, sentTime);
        message.html = page.html();
        for (const WebPageResource &file : page.resources())
            message.related.append({file.path, file.fileName, file.mediaType, file.contentId});
        // The header text belongs to attachment mails: the dialog leaves it out of these.
        message.text = QStringLiteral("This e-mail is a Web page. If you see only this text, "
                                      "open it in a mail reader that shows HTML.");
        // As with attachments, a personal mail is one draft per recipient.
        if (viaMapi) {
            // A failed hand-off stops the package with -1.
            if (handToMailProgram(message) != 0) return -1;
            continue;
        }
        const QString prefix = QLatin1Char(' ') + platform::messageText(QStringLiteral("msg_To")) +
                               QLatin1Char(' ') + recipients[i];
        status(platform::messageText(QStringLiteral("msg_Sending")) + QStringLiteral(" '") +
               fileName + QLatin1Char('\'') + prefix.left(30));
        const int sent =
            recordResult(record, recipients[i], transmit(message, fileName, prefix, last));
        if (sent < 0) return sent;
        passedOver |= sent != 0;
    }
    // As with attachments, any passed-over recipient keeps the record for a retry.
    if (passedOver) return -2;
    record.remove();
    // As with attachments, Sent Items keeps who sent the mail and when.
    if (QFileInfo(package).absoluteDir() == QDir(outboxFolder()))
        cls_MailParm::of_SetSenderInfo(package, connection.UserName, connection.UserEMail, sentTime,
                                       false);
    return 0;
}

QString cls_Mail::mailFileFolder() {
    // Inside the private work root: the drafts name the blind copies.
    const QString root = platform::privateFolderIn(
        platform::tempPath(), pathnames::withoutTrailingSlash(cls_ProductInfo::WorkDir));
    // Empty when either private folder cannot be made; handToMailProgram then fails, saying there
    // is no private folder for drafts.
    return root.isEmpty() ? QString()
                          : platform::privateFolderIn(root, QStringLiteral("Web Page Mail"));
}

// The message is taken by value, so marking it as a draft leaves the caller's message unchanged.
int cls_Mail::handToMailProgram(MailMessage message) {
    // An unsent draft: the mail program shows it ready to send, blind copies included.
    message.draft = true;
    message.extraHeaders.append({QStringLiteral("X-Unsent"), QStringLiteral("1")});
    QString error;
    const QByteArray bytes = message.compose(error);
    const QString folder = mailFileFolder();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString name = folder + stamp + QStringLiteral(".eml");
    // Two mails of one second must not overwrite each other, and a name is only ever
    // created anew: whatever stands there, a link included, is passed over.
    bool reserved = !bytes.isEmpty() && !folder.isEmpty();
    // Tries the stamp name, then "_2" up to "_999", 999 names in all. When every one is taken,
    // reserved ends false and the save fails.
    for (int n = 2; reserved && !platform::createFileExclusive(name); ++n) {
        reserved = n < 1000;
        name = folder + stamp + QStringLiteral("_%1.eml").arg(n);
    }
    QFile file(name);
    // A short write or failed flush counts as failure just like a failed open.
    if (!reserved || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        if (error.isEmpty())
            error = folder.isEmpty() ? QStringLiteral("no private folder for drafts")
                                     : file.errorString();
        // Only a file this call created is removed; one that could not be reserved is left alone.
        if (reserved) file.remove();
        m_log.Add(QStringLiteral("Error: ") + error);
        platform::showText(QStringLiteral("Failed to save to file '") + name +
                               QStringLiteral("': ") + error,
                           platform::MsgIcon::Critical);
        return -1;
    }
    file.close();
    // After each save, drafts older than a day are removed from the same folder.
    removeOldDrafts(name);
    // Without a program for mail files, the draft stays saved and the user is told where.
    if (!cls_HTMLEmailTool().HasOutlookExpressExtension) {
        m_log.Add(QStringLiteral("Error: no program opens mail files; kept ") + name);
        platform::showText(QStringLiteral("No program on this desktop is set to open e-mail "
                                          "files.  The e-mail was saved as '") +
                               name + QStringLiteral("'."),
                           platform::MsgIcon::Exclamation);
        return -1;
    }
    // The explanation is shown once for each cls_Mail object.
    if (!m_toldAboutMailFile) {
        m_toldAboutMailFile = true;
        platform::showText(
            QStringLiteral("This e-mail is to be sent to your Outlook Express.  Please click the "
                           "Preview tab at the bottom to view the e-mail properly.") +
                CrLf + CrLf +
                QStringLiteral("Tip: Choose menu View then Source Edit to show the tab if it's "
                               "not visible.") +
                CrLf + CrLf +
                QStringLiteral("Note that the e-mail will display properly once received without "
                               "the extra step.  This is how Outlook/Outlook Express works."),
            platform::MsgIcon::Information);
    }
    if (desktopmail::openMailFile(name) != 0) {
        m_log.Add(QStringLiteral("Error: the mail program did not open ") + name);
        return -1;
    }
    m_log.Add(QStringLiteral("Handed to the mail program: ") + name);
    return 0;
}

void cls_Mail::removeOldDrafts(const QString &keep) {
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    const QDir folder(QFileInfo(keep).absolutePath());
    for (const QFileInfo &draft :
         folder.entryInfoList({QStringLiteral("*.eml")}, QDir::Files | QDir::Hidden))
        if (draft.lastModified() < dayAgo &&
            draft.absoluteFilePath() != QFileInfo(keep).absoluteFilePath())
            QFile::remove(draft.absoluteFilePath());
}

// Logs the failure with a dump of the connection and message details. For the last package it only
// informs and returns -1; otherwise it asks whether to send the other mails and returns 0 on Yes.
int cls_Mail::failure(const QString &what, const QString &error, const QString &advice, bool last,
                      const MailMessage &message) {
    const QString text =
        platform::messageText(QStringLiteral("msg_FailedToSendMail"), {what, error});
    // This transport is built only to read the port from its URL; QUrl gives -1 when the URL has
    // none.
    const SmtpTransport transport(connection);
    const QString from = message.fromName.isEmpty() ? message.fromAddress
                                                    : message.fromName + QStringLiteral(" <") +
                                                          message.fromAddress + QLatin1Char('>');
    const QStringList dump = {
        QStringLiteral("Authentication Type: ") + connection.Security,
        QStringLiteral("BCC: ") + message.bcc.join(QLatin1Char(',')),
        QStringLiteral("CC: ") + message.cc.join(QLatin1Char(',')),
        QStringLiteral("ConnectType: 0"),
        QStringLiteral("EMailAddress: ") + connection.UserEMail,
        QStringLiteral("Flags: 0"),
        QStringLiteral("From: ") + from,
        QStringLiteral("Host: ") + connection.MailHost,
        QStringLiteral("SmtpPort: ") + QString::number(QUrl(transport.url()).port()),
        QStringLiteral("Subject: ") + message.subject,
        QStringLiteral("To: ") + message.to.join(QLatin1Char(',')),
        QStringLiteral("LmSend Control Version: ") + QString::fromLatin1(curl_version())};
    const QString status = dump.join(CrLf);
    m_log.Add(QStringLiteral("Error: ") + text);
    m_log.Add(QStringLiteral("Status:  ") + status);
    using platform::messageText;
    if (last) {
        platform::showText(text + CrLf + CrLf + advice + CrLf + CrLf +
                               messageText(QStringLiteral("msg_ForMailActivityInfo")) + CrLf +
                               CrLf + status,
                           platform::MsgIcon::Exclamation);
        return -1;
    }
    const int answer = platform::showText(
        text + CrLf + CrLf + advice + CrLf + CrLf +
            messageText(QStringLiteral("msg_SendOtherMails")) + CrLf + CrLf +
            messageText(QStringLiteral("msg_Tip")) + QStringLiteral(": ") +
            messageText(QStringLiteral("msg_ForMailActivityInfo")) + CrLf + CrLf + status,
        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    return answer == platform::MsgYes ? 0 : -1;
}

void cls_Mail::of_ShowStatus() {
    const QString texts = m_log.Retrieve();
    if (texts.isEmpty()) {
        platform::showMessage(QStringLiteral("msg_NoLog"), {}, platform::MsgIcon::Information);
        return;
    }
    const QString line(60, QLatin1Char('*'));
    // The framed log goes to the clipboard only when a GUI application exists. The window is shown
    // either way.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->clipboard()->setText(line + CrLf + texts + CrLf + line);
    frm_MailActivity window(texts);
    platform::dialogs().execModal(window);
}
