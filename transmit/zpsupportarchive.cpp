#include "transmit/zpsupportarchive.h"

#include "locations/zplocations.h"
#include "locations/zplocations_platform.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <private/qzipwriter_p.h>

namespace {

// The zip writer neither reports failed writes nor keeps a file error: every successful
// seek clears it again. This file remembers a failed or short write until it is closed.
class CzpArchiveFile final : public QFile
{
public:
    explicit CzpArchiveFile(const QString &name)
        : QFile(name)
    {}

    bool hasWriteFailed() const { return m_writeFailed; }
    // What the system said of the first write that failed ("No space left on device").
    QString writeError() const { return m_writeError; }
    // What the archive holds so far: the writer never seeks back, so this is the file's size.
    qint64 bytesWritten() const { return m_bytesWritten; }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = QFile::writeData(data, length);
        if (written > 0)
            m_bytesWritten += written;
        if (written != length) {
            m_writeFailed = true;
            // A short write comes without a word; the next one tells the system's reason.
            if (m_writeError.isEmpty() && error() != QFileDevice::NoError)
                m_writeError = errorString();
        }
        return written;
    }

private:
    bool m_writeFailed = false;
    QString m_writeError;
    qint64 m_bytesWritten = 0;
};

} // namespace

namespace {

// Only regular files, looked at afresh: a log name that leads to a device or a pipe would be
// read for ever, or its opening would wait for a writer that never comes. The archive and the
// description of what it will hold both decide here, so they cannot disagree.
bool openArchivableFile(const QFileInfo &info, QFile &file)
{
    if (!QFileInfo(info.absoluteFilePath()).isFile())
        return false;
    file.setFileName(info.absoluteFilePath());
    return file.open(QIODevice::ReadOnly) && !file.isSequential();
}

} // namespace

QString zpArchiveEntryName(const SzpFileGroup &group, const QFileInfo &file)
{
    return group.prefix + group.folder + QLatin1Char('/') + file.fileName();
}

namespace {

// The content of a file, read in pieces so that a large log can be stopped half-way. Read into
// one buffer of the file's size: growing a buffer past its size would copy it, and hold the
// largest log twice. False when progress stopped it.
bool readInPieces(QFile &file,
                  QByteArray *content,
                  const SzpArchiveStep &step,
                  const ZpArchiveProgress &progress)
{
    const qint64 size = file.size();
    content->resize(size);
    qint64 read = 0;
    while (read < size) {
        const qint64 got
            = file.read(content->data() + read, qMin(size - read, zpArchiveReadPieceBytes));
        if (got <= 0)
            break;
        read += got;
        if (progress && !progress(step))
            return false;
    }
    content->resize(read);
    // A log that grew while it was read: what was added too, as a whole read would take it.
    if (read == size)
        *content += file.readAll();
    return true;
}

bool addGroupEntries(QZipWriter &writer,
                     const CzpArchiveFile &archive,
                     const SzpFileGroup &group,
                     SzpArchiveStep *step,
                     const ZpArchiveProgress &progress)
{
    for (const QFileInfo &info : group.files) {
        QFile file;
        if (!openArchivableFile(info, file))
            continue;
        step->entryFile = info.fileName();
        step->entryBytes = file.size();
        step->compressing = false;
        if (progress && !progress(*step))
            return false;
        QByteArray content;
        if (!readInPieces(file, &content, *step, progress))
            return false;
        step->entryBytes = content.size();
        step->compressing = true;
        if (progress && !progress(*step))
            return false;
        writer.setCreationPermissions(file.permissions());
        writer.addFile(zpArchiveEntryName(group, info), content);
        file.close();
        step->entryFile.clear();
        step->entryBytes = 0;
        step->compressing = false;
        step->bytesWritten = archive.bytesWritten();
        // A full disk stays full: the other files are not read for an archive that cannot be.
        if (archive.hasWriteFailed())
            return false;
        ++step->entriesDone;
        if (progress && !progress(*step))
            return false;
    }
    return true;
}

} // namespace

QList<SzpArchiveEntry> zpListArchiveEntries(const QList<SzpFileGroup> &groups)
{
    QList<SzpArchiveEntry> entries;
    for (const SzpFileGroup &group : groups) {
        for (const QFileInfo &info : group.files) {
            QFile file;
            if (!openArchivableFile(info, file))
                continue;
            entries.append({zpArchiveEntryName(group, info), info.absoluteFilePath(), file.size()});
        }
    }
    return entries;
}

namespace {

// What the zip writer adds around every entry: the local header and the central directory's
// record, each with the entry's name; and the end of the central directory, once.
constexpr qint64 localHeaderBytes = 30;
constexpr qint64 centralRecordBytes = 46;
constexpr qint64 endRecordBytes = 22;
// The writer's automatic policy stores shorter entries as they are.
constexpr qint64 smallestDeflatedEntry = 64;
// Entries up to this size are deflated whole for the account; of larger ones only the start
// is, so that a hundred megabytes of logs are told in tens of milliseconds, not in seconds.
// What the second part of the sample adds is taken for the rest: the compressor has learnt
// the text by then, as it has for the rest of the file, where the first part alone would
// overstate the rest by a third and more.
constexpr qint64 exactlyPackedBytes = 64 * 1024;
constexpr qint64 packingSampleBytes = 24 * 1024;
constexpr qint64 packingWarmUpBytes = 8 * 1024;

// qCompress wraps the raw deflate stream the writer stores in a length of 4 bytes, a zlib
// header of 2 and a checksum of 4.
qint64 deflatedSize(const QByteArray &content)
{
    return qCompress(content).size() - 10;
}

qint64 packedEntrySize(const QString &name, const QByteArray &content, qint64 size)
{
    const qint64 nameBytes = name.toUtf8().size();
    qint64 data = size;
    if (size >= smallestDeflatedEntry && !content.isEmpty()) {
        data = deflatedSize(content);
        if (content.size() < size) {
            const qint64 warmUp = deflatedSize(content.left(packingWarmUpBytes));
            const double rest = double(data - warmUp) / double(content.size() - packingWarmUpBytes);
            data += qint64(rest * double(size - content.size()));
        }
    }
    return localHeaderBytes + centralRecordBytes + 2 * nameBytes + data;
}

} // namespace

qint64 zpPackedArchiveSize(const QList<SzpFileGroup> &groups,
                           const QString &extraName,
                           const QByteArray &extraContent,
                           bool *estimated)
{
    qint64 total = endRecordBytes;
    bool sampled = false;
    for (const SzpFileGroup &group : groups) {
        for (const QFileInfo &info : group.files) {
            QFile file;
            if (!openArchivableFile(info, file))
                continue;
            const qint64 size = file.size();
            sampled = sampled || size > exactlyPackedBytes;
            const QByteArray content
                = file.read(size <= exactlyPackedBytes ? size : packingSampleBytes);
            total += packedEntrySize(zpArchiveEntryName(group, info), content, size);
        }
    }
    if (!extraName.isEmpty()) {
        const qint64 size = extraContent.size();
        sampled = sampled || size > exactlyPackedBytes;
        total += packedEntrySize(extraName,
                                 size <= exactlyPackedBytes ? extraContent
                                                            : extraContent.left(packingSampleBytes),
                                 size);
    }
    if (estimated)
        *estimated = sampled;
    return total;
}

bool zpWriteZipArchive(const QString &path,
                       const QList<SzpFileGroup> &groups,
                       const ZpArchiveProgress &progress,
                       QString *writeError)
{
    if (!zpIsPrivateFolder(QFileInfo(path).path()) || !zpIsReplaceableFile(path))
        return false;
    if (QFileInfo::exists(path))
        QFile::remove(path);

    // Unbuffered, so that every failed write reaches writeData at once instead of being
    // lost in a flush the writer does not look at.
    CzpArchiveFile file(path);
    if (!zpOpenNewPrivateFile(file, QIODevice::Unbuffered))
        return false;

    bool written = false;
    {
        QZipWriter writer(&file);
        writer.setCompressionPolicy(QZipWriter::AutoCompress);
        SzpArchiveStep step;
        bool complete = true;
        for (const SzpFileGroup &group : groups) {
            complete = addGroupEntries(writer, file, group, &step, progress);
            if (!complete)
                break;
        }
        writer.close();
        written = complete && writer.status() == QZipWriter::NoError && !file.hasWriteFailed()
                  && file.error() == QFileDevice::NoError;
        if (writeError && file.hasWriteFailed())
            *writeError = file.writeError();
    }
    if (!written)
        file.remove();
    return written;
}

QString zpArchiveFolder()
{
    return stripLocationPrefix(dataLocation(TempWork, true));
}

SzpSupportArchive zpWriteSupportArchive(const QList<SzpFileGroup> &groups,
                                        const ZpArchiveProgress &progress)
{
    SzpSupportArchive archive;
    const bool anyFile = std::any_of(groups.cbegin(), groups.cend(), [](const SzpFileGroup &group) {
        return !group.files.isEmpty();
    });
    if (!anyFile)
        return archive;

    archive.path = zpArchiveFolder() + QLatin1Char('/') + zpArchiveFileName();
    bool stopped = false;
    archive.written
        = zpWriteZipArchive(archive.path,
                            groups,
                            progress ? ZpArchiveProgress([&](const SzpArchiveStep &step) {
                                stopped = !progress(step);
                                return !stopped;
                            })
                                     : ZpArchiveProgress(),
                            &archive.writeError);
    archive.stopped = stopped;

    // Removed whether or not the archive could be written: the picture of the user's screen
    // must not stay behind in a temporary folder.
    for (const SzpFileGroup &group : groups) {
        if (group.folder == QLatin1String("Screenshot") && !group.files.isEmpty())
            QFile::remove(group.files.first().absoluteFilePath());
    }
    return archive;
}

EzpArchiveProblem zpArchiveProblemOf(const SzpSupportArchive &archive)
{
    // Only the outcome tells an archive that could not be written from something else found
    // at its path.
    if (archive.path.isEmpty())
        return EzpArchiveProblem::NoFiles;
    if (!archive.written || !QFileInfo::exists(archive.path))
        return EzpArchiveProblem::NotWritten;
    return EzpArchiveProblem::None;
}

QFile *zpOpenSupportArchive(const QList<SzpFileGroup> &groups,
                            EzpArchiveProblem *problem,
                            QString *writeError)
{
    const SzpSupportArchive archive = zpWriteSupportArchive(groups);
    *problem = zpArchiveProblemOf(archive);
    if (writeError)
        *writeError = archive.writeError;
    if (*problem != EzpArchiveProblem::None)
        return nullptr;
    auto file = std::make_unique<QFile>(archive.path);
    if (file->open(QIODevice::ReadOnly))
        return file.release();
    *problem = EzpArchiveProblem::NotReadable;
    return nullptr;
}
