#pragma once

#include "transmit/szpfilegroup.h"

#include <QList>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QFile;
QT_END_NAMESPACE

// The support archive: one zip entry per collected file, named prefix + folder + "/" + file
// name, small entries stored and the others deflated, each with its source file's
// permissions. It is written as "archive.zip" into the working folder.

// The name of a file's entry: prefix + folder + "/" + file name.
QString zpArchiveEntryName(const SzpFileGroup &group, const QFileInfo &file);

// One entry of the archive as it will be written: its name, the file it is read from and the
// number of bytes it will hold.
struct SzpArchiveEntry
{
    QString name;
    QString sourcePath;
    qint64 size = 0;
};

// The entries that writing the groups would give, in archive order, with the same choice of
// files as the archive writer; reads no file's content and writes nothing.
QList<SzpArchiveEntry> zpListArchiveEntries(const QList<SzpFileGroup> &groups);

// The size of the archive that writing the groups, and then one more entry made of
// extraContent under extraName (none when extraName is empty), would give: the same choice of
// files, the writer's frame and its compression. Exact for entries up to 64 KiB; a larger one
// is told from how well its first 24 KiB compress; estimated says whether any was. Writes
// nothing.
qint64 zpPackedArchiveSize(const QList<SzpFileGroup> &groups,
                           const QString &extraName = QString(),
                           const QByteArray &extraContent = QByteArray(),
                           bool *estimated = nullptr);

// How far the writing of an archive has come. What is counted is what the archive file holds:
// the entries complete in it and the bytes written to it. The entry under way is named while its
// file is read and while it is compressed; the zip writer compresses an entry in one call, so a
// stop asked for then takes effect once that entry is written.
struct SzpArchiveStep
{
    int entriesDone = 0;
    qint64 bytesWritten = 0;  // bytes written to the archive file so far
    QString entryFile;        // the file name of the entry under way; empty between entries
    qint64 entryBytes = 0;    // the size of that file
    bool compressing = false; // the entry is being compressed and cannot be stopped
};

// It is told before and after every entry, after every piece of a large file read
// (zpArchiveReadPieceBytes) and before an entry is compressed; returning false stops the writing
// at once, or, while an entry is compressed, as soon as it is written.
using ZpArchiveProgress = std::function<bool(const SzpArchiveStep &step)>;
constexpr qint64 zpArchiveReadPieceBytes = qint64(4) << 20;

// Writes the groups into a new archive at path, replacing an earlier archive. Refuses a
// folder or an existing entry at path that is not the user's own or is a symbolic link
// (Unix). Returns false when the archive could not be written completely or progress stopped
// it; a partly written archive is removed again. A write the system refused (a full disk)
// ends the writing at once, and writeError, when given, gets what the system said of it.
bool zpWriteZipArchive(const QString &path,
                       const QList<SzpFileGroup> &groups,
                       const ZpArchiveProgress &progress = {},
                       QString *writeError = nullptr);

struct SzpSupportArchive
{
    QString path;         // empty when no group holds a file
    bool written = false; // whether a complete archive is at path
    bool stopped = false; // progress stopped the writing; nothing is at path
    QString writeError;   // what the system said of a refused write; empty for none
};

// The working folder, where the archive is written.
QString zpArchiveFolder();

// Writes the groups into "archive.zip" in the working folder and removes the screenshot file
// of the groups afterwards: it exists only to travel in the archive.
SzpSupportArchive zpWriteSupportArchive(const QList<SzpFileGroup> &groups,
                                        const ZpArchiveProgress &progress = {});

// Why no archive could be opened for the upload.
enum class EzpArchiveProblem {
    None,
    NoFiles,     // no group holds a file
    NotWritten,  // the archive could not be written completely
    NotReadable, // it was written, but cannot be opened for reading
};

// What stands in the way of sending an archive that zpWriteSupportArchive wrote: no file to
// send, or no complete archive at its path; None when it can be opened.
EzpArchiveProblem zpArchiveProblemOf(const SzpSupportArchive &archive);

// Writes the groups' archive as zpWriteSupportArchive does and opens it for reading: the file,
// which the caller owns, or null with the reason in problem.
QFile *zpOpenSupportArchive(const QList<SzpFileGroup> &groups,
                            EzpArchiveProblem *problem,
                            QString *writeError = nullptr);
