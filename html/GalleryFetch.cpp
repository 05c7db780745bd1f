/*
 * Runs one libcurl download on a worker thread for a GalleryFetch. start creates a Job that the
 * object, the thread and curl's callbacks share; writeBody stores each chunk in memory or the
 * target file under the maxBytes cap, and transferInfo posts progress to the object's thread and
 * aborts once cancel has set the flag. When curl_easy_perform returns, transfer turns the flags
 * into an error text, and a queued lambda clears m_running and emits finished on the object's
 * thread. The destructor cancels and joins.
 */
#include "html/GalleryFetch.h"

#include <curl/curl.h>
#include <mutex>
#include <QFile>
#include <QMetaObject>

struct GalleryFetch::Job {
    QUrl url;
    qint64 maxBytes = 0;
    QString targetFile;
    // Set by cancel() on the owner's thread and read by transferInfo on the worker, hence atomic.
    std::atomic<bool> cancelled{false};
    QByteArray data;
    QFile file;
    qint64 received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    GalleryFetch *owner = nullptr; // outlives the thread: its destructor joins it
    // -1 so the first callback, even at 0 bytes, is reported.
    qint64 lastReported = -1;
};

namespace {

// Returning less than the given length makes curl abort with a write error, and the flags tell
// transfer why. With maxBytes 1000 and 900 received, a 200-byte chunk sets tooLarge and none of it
// is kept.
size_t writeBody(char *bytes, size_t size, size_t count, void *user) {
    auto *job = static_cast<GalleryFetch::Job *>(user);
    const qint64 length = qint64(size * count);
    if (job->received + length > job->maxBytes) {
        job->tooLarge = true;
        return 0;
    }
    job->received += length;
    if (job->targetFile.isEmpty())
        job->data.append(bytes, length);
    else if (job->file.write(bytes, length) != length) {
        job->writeFailed = true;
        return 0;
    }
    return size_t(length);
}

// curl calls this often, also without new data, so only a changed byte count is posted to the
// owner's thread; a nonzero return aborts the transfer, which is how cancel takes effect.
int transferInfo(void *user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto *job = static_cast<GalleryFetch::Job *>(user);
    if (job->cancelled) return 1;
    if (now != job->lastReported) {
        job->lastReported = now;
        GalleryFetch *owner = job->owner;
        QMetaObject::invokeMethod(
            owner,
            [owner, now = qint64(now), total = qint64(total)] { emit owner->progress(now, total); },
            Qt::QueuedConnection);
    }
    return 0;
}

// The whole transfer, on the worker thread. error stays empty when it was cancelled.
bool transfer(GalleryFetch::Job &job, QString &error) {
    // The target file is opened and truncated on the worker thread, before any connection.
    if (!job.targetFile.isEmpty()) {
        job.file.setFileName(job.targetFile);
        if (!job.file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error = job.file.errorString();
            return false;
        }
    }
    CURL *curl = curl_easy_init();
    if (!curl) {
        error = QStringLiteral("no transfer could be set up");
        return false;
    }
    // curl writes its message here, so the buffer must outlive curl_easy_perform.
    char detail[CURL_ERROR_SIZE] = {};
    const QByteArray address = job.url.toEncoded();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // An HTTP status of 400 or more fails the transfer instead of keeping an error page.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // Less than 1 byte per second for 30 seconds aborts a stalled connection.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    // Keeps curl from using signals for its timeouts, which a worker thread needs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job);
    // Turns on transferInfo, the only place a cancel is seen.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, transferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &job);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (job.file.isOpen()) job.file.close();
    if (result != CURLE_OK) {
        // Cancel is checked first, because a cancelled transfer also ends in an error result; with
        // no flag set the text comes from curl.
        if (job.cancelled)
            error.clear();
        else if (job.tooLarge)
            error = QStringLiteral("more than %1 bytes").arg(job.maxBytes);
        else if (job.writeFailed)
            error = job.file.errorString();
        else
            error = QString::fromUtf8(detail[0] ? detail : curl_easy_strerror(result));
        return false;
    }
    // A write failure that only showed while closing the file still fails the fetch.
    if (job.file.error() != QFileDevice::NoError) {
        error = job.file.errorString();
        return false;
    }
    return true;
}

} // namespace

GalleryFetch::GalleryFetch(QObject *parent) : QObject(parent) {
    // curl_global_init is not thread-safe, so it runs once per process, from the first object.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

GalleryFetch::~GalleryFetch() {
    cancel();
    join();
}

void GalleryFetch::cancel() {
    if (m_job) m_job->cancelled = true;
}

void GalleryFetch::join() {
    if (m_thread.joinable()) m_thread.join();
}

bool GalleryFetch::start(const QUrl &url, qint64 maxBytes, const QString &targetFile) {
    // m_running clears only in the queued lambda, so a new start waits until finished was
    // delivered.
    if (m_running) return false;
    // The previous thread has already posted its result; joining it is required, as assigning to a
    // joinable std::thread terminates the program.
    join();
    // A fresh Job for every fetch; the thread and the queued lambda hold their own references, so
    // replacing m_job never frees data in use.
    auto job = std::make_shared<Job>();
    job->url = url;
    job->maxBytes = maxBytes;
    job->targetFile = targetFile;
    job->owner = this;
    m_job = job;
    m_running = true;
    m_thread = std::thread([this, job] {
        QString error;
        const bool ok = transfer(*job, error);
        // Posts the end to this object's thread; the captured job keeps data alive until finished
        // is emitted.
        QMetaObject::invokeMethod(
            this,
            [this, job, ok, error] {
                m_running = false;
                emit finished(ok, job->data, error);
            },
            Qt::QueuedConnection);
    });
    return true;
}
