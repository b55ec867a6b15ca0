#pragma once

#include "transmit/zpsupportarchive.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

// How far the packing of a request has come, as the GUI thread shows it.
struct SzpPackingProgress
{
    enum class EzpStage {
        Collecting, // looking for the editions' files
        Screenshot, // writing the screenshot's copy and giving it time to settle
        Archiving,  // writing the archive
    };
    EzpStage stage = EzpStage::Collecting;
    int files = 0;
    int filesDone = 0;
    // What the archive file holds, and what it is expected to hold when complete (an estimate
    // from a sample of each large file; it may come out a little smaller or larger).
    qint64 bytesWritten = 0;
    qint64 bytesExpected = 0;
    // The file of the entry under way, its size, and whether it is being compressed: the zip
    // writer takes an entry in one call, which ends only when the entry is written.
    QString entryFile;
    qint64 entryBytes = 0;
    bool compressing = false;
};

// How the packing ended: the archive's path and its problem, or that it was cancelled.
struct SzpPackingResult
{
    QString path;
    EzpArchiveProblem problem = EzpArchiveProblem::None;
    QString writeError; // what the system said of a refused write of the archive
    bool cancelled = false;
};

// Packs one request off the GUI thread, in the order a send has always taken: the editions'
// files are collected, the screenshot's copy is written and given its time to settle, the
// archive is written, and the copy is removed. The GUI thread starts it, shows its progress and
// may cancel it; it never waits for it, except when the job is destroyed while it works.
// Cancelled or failed, no partial archive is left behind.
class CzpArchiveJob final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CzpArchiveJob)

public:
    explicit CzpArchiveJob(QObject *parent = nullptr);
    // Cancels a packing under way and waits until it has cleaned up.
    ~CzpArchiveJob() override;

    // screenshot is the picture as it is sent (null for none), screenshotPrefix the group it
    // travels under. Progress comes as signalProgress, at most every progressIntervalMs, and
    // the end as signalFinished, both on the thread that started the job.
    void start(const QImage &screenshot, const QString &screenshotPrefix);
    bool isRunning() const;
    // Stops the packing as soon as it can: the settle wait at once, the archive after the
    // piece of the file it is reading (zpArchiveReadPieceBytes) or the entry it is
    // compressing. It ends in signalFinished with cancelled set; the partial archive is gone.
    void cancel();
    // Cancels and waits until the packing has cleaned up; signalFinished does not come.
    void cancelAndWait();
    // Cancels and lets the packing end on its own, for a window that goes at once: the entry
    // being compressed is finished behind it, then the partial archive is removed. Nothing
    // reaches this job any more, which may be destroyed right away.
    void abandon();
    // Waits until every abandoned packing has cleaned up; false when deadline came first. The
    // program calls it before it ends, so that no partial archive stays behind.
    static bool waitForAbandoned(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    static constexpr int progressIntervalMs = 50;

Q_SIGNALS:
    void signalProgress(const SzpPackingProgress &progress);
    void signalFinished(const SzpPackingResult &result);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

Q_DECLARE_METATYPE(SzpPackingProgress)
Q_DECLARE_METATYPE(SzpPackingResult)
