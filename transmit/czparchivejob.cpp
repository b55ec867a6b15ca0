#include "transmit/czparchivejob.h"

#include "transmit/zpfilecollection.h"
#include "transmit/zpscreencopies.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// What the packing of an entry freed goes back to the system before the next one: glibc keeps
// freed memory of a thread's pool resident, and the logs of a large home would otherwise add
// tens of megabytes to what the largest entry needs.
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The packing's thread: it runs the work it was made with.
class CzpPackingThread final : public QThread
{
public:
    explicit CzpPackingThread(std::function<void()> work)
        : m_work(std::move(work))
    {}

protected:
    void run() override { m_work(); }

private:
    std::function<void()> m_work;
};

} // namespace

// What the GUI thread and the packing thread share. The packing thread only writes the latest
// progress and posts one event at a time to fetch it, so a fast archive of many small files
// cannot flood the GUI thread's queue.
struct CzpArchiveJob::Shared
{
    std::atomic<bool> cancelled{false};
    QMutex mutex;
    QWaitCondition wake;
    SzpPackingProgress latest;
    bool progressPosted = false;
    QElapsedTimer sincePosted;
    QThread *thread = nullptr;
    // Every start gets a number; what a cancelled packing still posts is recognised by it.
    int run = 0;
};

CzpArchiveJob::CzpArchiveJob(QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{}

CzpArchiveJob::~CzpArchiveJob()
{
    cancelAndWait();
}

bool CzpArchiveJob::isRunning() const
{
    return m_shared->thread != nullptr;
}

void CzpArchiveJob::cancel()
{
    const QMutexLocker locker(&m_shared->mutex);
    m_shared->cancelled = true;
    m_shared->wake.wakeAll();
}

void CzpArchiveJob::cancelAndWait()
{
    if (!m_shared->thread)
        return;
    cancel();
    m_shared->thread->wait();
    delete m_shared->thread;
    m_shared->thread = nullptr;
    // Whatever the packing posted before it ended is of no interest any more.
    ++m_shared->run;
}

void CzpArchiveJob::start(const QImage &screenshot, const QString &screenshotPrefix)
{
    if (m_shared->thread)
        return;
    const std::shared_ptr<Shared> shared = m_shared;
    const int run = ++shared->run;
    shared->cancelled = false;
    shared->latest = SzpPackingProgress();
    shared->progressPosted = false;
    shared->sincePosted.start();
    const QPointer<CzpArchiveJob> job(this);

    // Called on the GUI thread through the posted event.
    const auto deliverProgress = [job, shared, run] {
        if (!job || shared->run != run)
            return;
        SzpPackingProgress progress;
        {
            const QMutexLocker locker(&shared->mutex);
            progress = shared->latest;
            shared->progressPosted = false;
            shared->sincePosted.restart();
        }
        Q_EMIT job->signalProgress(progress);
    };
    // Called on the packing thread.
    const auto tell = [job, shared, deliverProgress](const SzpPackingProgress &progress) {
        const QMutexLocker locker(&shared->mutex);
        const bool newStage = progress.stage != shared->latest.stage;
        shared->latest = progress;
        if (shared->progressPosted
            || (!newStage && shared->sincePosted.elapsed() < progressIntervalMs))
            return;
        shared->progressPosted = true;
        QMetaObject::invokeMethod(job, deliverProgress, Qt::QueuedConnection);
    };
    const auto finish = [job, shared, run](const SzpPackingResult &result) {
        QMetaObject::invokeMethod(
            job,
            [job, shared, run, result] {
                if (!job || shared->run != run)
                    return;
                shared->thread->wait();
                delete shared->thread;
                shared->thread = nullptr;
                Q_EMIT job->signalFinished(result);
            },
            Qt::QueuedConnection);
    };

    shared->thread = new CzpPackingThread([shared, tell, finish, screenshot, screenshotPrefix] {
        SzpPackingResult result;
        SzpPackingProgress progress;
        tell(progress);
        QList<SzpFileGroup> groups = zpCollectEditionFiles();

        if (!screenshot.isNull() && !shared->cancelled) {
            progress.stage = SzpPackingProgress::EzpStage::Screenshot;
            tell(progress);
            const QString copy = zpWriteScreenCopy(screenshot);
            if (!copy.isEmpty()) {
                // The copy gets its time to settle; a cancel ends the wait at once.
                const QDeadlineTimer settled(zpScreenCopySettleMs, Qt::PreciseTimer);
                QMutexLocker locker(&shared->mutex);
                while (!shared->cancelled && !settled.hasExpired())
                    shared->wake.wait(&shared->mutex, settled);
            }
            if (shared->cancelled) {
                if (!copy.isEmpty())
                    zpRemoveScreenCopy(copy);
            } else {
                groups.append(zpScreenCopyGroup(copy, screenshotPrefix));
            }
        }
        if (shared->cancelled) {
            result.cancelled = true;
            finish(result);
            return;
        }

        const QList<SzpArchiveEntry> entries = zpListArchiveEntries(groups);
        progress.stage = SzpPackingProgress::EzpStage::Archiving;
        progress.files = int(entries.size());
        for (const SzpArchiveEntry &entry : entries)
            progress.bytes += entry.size;
        tell(progress);
        const SzpSupportArchive archive
            = zpWriteSupportArchive(groups, [&](int entriesDone, qint64 bytesDone) {
                  if (entriesDone != progress.filesDone)
                      returnFreedMemory();
                  progress.filesDone = entriesDone;
                  progress.bytesDone = bytesDone;
                  tell(progress);
                  return !shared->cancelled;
              });
        zpForgetRemovedScreenCopies();

        result.path = archive.path;
        result.cancelled = archive.stopped;
        if (!archive.stopped) {
            result.problem = zpArchiveProblemOf(archive);
            result.writeError = archive.writeError;
        }
        finish(result);
    });
    shared->thread->setObjectName(QStringLiteral("request packing"));
    shared->thread->start();
}
