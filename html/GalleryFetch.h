#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>
#include <thread>

// One HTTP or HTTPS download on a thread of its own, so that the window stays live. The
// content goes into memory or into a file; progress and the end come back as signals on
// the thread that started it. Deleting the object cancels and waits for the thread.
class GalleryFetch : public QObject {
    Q_OBJECT

public:
    explicit GalleryFetch(QObject *parent = nullptr);
    ~GalleryFetch() override;

    // Starts fetching url (http or https only; redirects stay on those) into memory, or
    // into targetFile when one is given, refusing more than maxBytes. False when a fetch
    // is still running.
    bool start(const QUrl &url, qint64 maxBytes, const QString &targetFile = QString());
    void cancel();
    bool isRunning() const { return m_running; }

    struct Job; // what the worker thread shares with the transfer's callbacks

signals:
    void progress(qint64 received, qint64 total);
    // ok false: error is the reason (empty when cancelled). data is empty for a file.
    void finished(bool ok, const QByteArray &data, const QString &error);

private:
    void join();

    std::thread m_thread;
    std::shared_ptr<Job> m_job;
    bool m_running = false;
};
