#include "transmit/czparchivejob.h"

#include "transmit/zpfilecollection.h"
#include "transmit/zpscreencopies.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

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
    // Set under the mutex when the job lets go of the packing: from then on the packing thread
    // posts nothing to the job, which may be gone.
    bool abandoned = false;
};

namespace {

// Packings whose job let go of them, until they have ended. Only the GUI thread uses the list.
// One still running when the program ends is waited for: it ends after its current entry, and
// a thread object must not be destroyed while its thread runs.
struct SzpAbandonedPackings
{
    std::vector<std::unique_ptr<QThread>> threads;
    ~SzpAbandonedPackings()
    {
        for (const std::unique_ptr<QThread> &thread : threads)
            thread->wait();
    }
};

std::vector<std::unique_ptr<QThread>> &abandonedPackings()
{
    static SzpAbandonedPackings packings;
    return packings.threads;
}

void forgetEndedPackings()
{
    auto &threads = abandonedPackings();
    threads.erase(
        std::remove_if(threads.begin(),
                       threads.end(),
                       [](const std::unique_ptr<QThread> &thread) { return thread->isFinished(); }),
        threads.end());
}

} // namespace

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

void CzpArchiveJob::abandon()
{
    if (!m_shared->thread)
        return;
    {
        const QMutexLocker locker(&m_shared->mutex);
        m_shared->cancelled = true;
        m_shared->abandoned = true;
        m_shared->wake.wakeAll();
    }
    forgetEndedPackings();
    abandonedPackings().emplace_back(m_shared->thread);
    m_shared->thread = nullptr;
    ++m_shared->run;
    // The next start shares nothing with the packing that goes on alone.
    m_shared = std::make_shared<Shared>();
}

bool CzpArchiveJob::waitForAbandoned(QDeadlineTimer deadline)
{
    for (const std::unique_ptr<QThread> &thread : abandonedPackings()) {
        if (!thread->wait(deadline))
            return false;
    }
    abandonedPackings().clear();
    return true;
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
        // A new stage, and an entry whose compression begins or ends, go out at once: the
        // compression of a large log may be the only news for many seconds.
        const bool news = progress.stage != shared->latest.stage
                          || progress.compressing != shared->latest.compressing
                          || progress.filesDone != shared->latest.filesDone;
        shared->latest = progress;
        if (shared->abandoned || shared->progressPosted
            || (!news && shared->sincePosted.elapsed() < progressIntervalMs))
            return;
        shared->progressPosted = true;
        QMetaObject::invokeMethod(job, deliverProgress, Qt::QueuedConnection);
    };
    const auto finish = [job, shared, run](const SzpPackingResult &result) {
        const QMutexLocker locker(&shared->mutex);
        if (shared->abandoned)
            return;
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

        progress.stage = SzpPackingProgress::EzpStage::Archiving;
        progress.files = int(zpListArchiveEntries(groups).size());
        progress.bytesExpected = zpPackedArchiveSize(groups);
        tell(progress);
        const SzpSupportArchive archive
            = zpWriteSupportArchive(groups, [&](const SzpArchiveStep &step) {
                  if (step.entriesDone != progress.filesDone)
                      returnFreedMemory();
                  progress.filesDone = step.entriesDone;
                  progress.bytesWritten = step.bytesWritten;
                  progress.entryFile = step.entryFile;
                  progress.entryBytes = step.entryBytes;
                  progress.compressing = step.compressing;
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
