#include "transmit/zpscreencopies.h"

#include "locations/zplocations.h"
#include "locations/zplocations_platform.h"
#include "transmit/zpsupportarchive.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const char temporaryBaseName[] = "ZP_tmp_screenshot";
const char temporarySuffix[] = "jpg";
constexpr int jpegQuality = 30;

// Shared by every temporary picture of the process; it only ever moves on.
int g_tempFileCounter = 0;
// The counter and the list of copies, for the archive's copy is written off the GUI thread.
QBasicMutex g_copiesMutex;

// Copies that show the user's screen: the viewer's and the archive's JPEG files in the
// temporary folder, and pasted pictures in the working folder. Those still there when the
// program ends are removed then; those a killed run left behind, at the next start.
QStringList &pendingCopies()
{
    static QStringList copies;
    return copies;
}

void removePendingCopies()
{
    const QMutexLocker locker(&g_copiesMutex);
    for (const QString &path : std::as_const(pendingCopies()))
        QFile::remove(path);
    pendingCopies().clear();
}

void keepTrackOf(const QString &path)
{
    static const bool registered = [] {
        qAddPostRoutine(removePendingCopies);
        return true;
    }();
    Q_UNUSED(registered)
    const QMutexLocker locker(&g_copiesMutex);
    pendingCopies().append(path);
}

void forget(const QString &path)
{
    const QMutexLocker locker(&g_copiesMutex);
    pendingCopies().removeAll(path);
}

bool isPending(const QString &path)
{
    const QMutexLocker locker(&g_copiesMutex);
    return pendingCopies().contains(path);
}

// The one encoding of a screenshot, for the archive's copy, the viewer's copy and the size the
// request's preview tells.
bool encodeScreenshot(const QImage &picture, QIODevice *device)
{
    return picture.save(device, "JPG", jpegQuality);
}

const char pastedBaseName[] = "ZP_pasted_screenshot";

QString workingFolder()
{
    return stripLocationPrefix(dataLocation(TempWork, true));
}

// A copy older than this belongs to no running send or viewer: a viewer copy lives ten
// seconds and an archive copy a few, so another instance's copies in use are left alone.
constexpr qint64 staleCopySeconds = 60;

void removeStaleCopies(const QString &folder, const QString &pattern)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-staleCopySeconds);
    const QFileInfoList entries
        = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || entry.lastModified() > before)
            continue;
#ifdef Q_OS_UNIX
        // The temporary folder may be shared: only the user's own copies are theirs to remove.
        if (entry.ownerId() != ::geteuid())
            continue;
#endif
        QFile::remove(entry.filePath());
    }
}

} // namespace

QString zpWriteScreenCopy(const QPixmap &picture)
{
    return zpWriteScreenCopy(picture.toImage());
}

QString zpWriteScreenCopy(const QImage &picture)
{
    // Someone else may take a free name between the look-up and the creation; the next
    // look-up then sees it taken and moves the counter on.
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString path = zpUniqueTempFilePath(QLatin1String(temporaryBaseName),
                                                  QLatin1String(temporarySuffix));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                continue;
            return QString();
        }
        const bool saved = encodeScreenshot(picture, &file);
        file.close();
        if (saved && file.error() == QFileDevice::NoError) {
            keepTrackOf(path);
            return path;
        }
        file.remove();
        return QString();
    }
    return QString();
}

EzpPictureRead zpReadPicture(const QString &path, QPixmap *picture)
{
    // Only a regular file (or a link to one) is opened: reading a named pipe, a device or a
    // socket would wait for ever and freeze the dialog with the typed report in it.
    if (!QFileInfo(path).isFile())
        return EzpPictureRead::Unreadable;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid()
        && qint64(size.width()) * size.height() * 4 > qint64(zpPictureLimitMiB) << 20)
        return EzpPictureRead::TooLarge;
    // Read anew every time, past the toolkit's cache of pictures by file name: a file written
    // again under the same name within the same second (a pasted picture's, an edited
    // screenshot's) would otherwise come back as the picture it held before.
    const QImage image = reader.read();
    if (image.isNull())
        return EzpPictureRead::Unreadable;
    *picture = QPixmap::fromImage(image);
    return EzpPictureRead::Read;
}

QString zpWritePastedPicture(const QImage &image)
{
    const QString folder = workingFolder();
    if (!zpIsPrivateFolder(folder))
        return QString();
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    constexpr int attempts = 100;
    for (int counter = 0; counter < attempts; ++counter) {
        const QString path = QStringLiteral("%1/%2_%3_%4.png")
                                 .arg(folder, QLatin1String(pastedBaseName))
                                 .arg(counter)
                                 .arg(date);
        QFile file(path);
        if (!zpOpenNewPrivateFile(file, QIODevice::NotOpen)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                continue;
            return QString();
        }
        const bool saved = image.save(&file, "PNG");
        file.close();
        if (saved && file.error() == QFileDevice::NoError) {
            keepTrackOf(path);
            return path;
        }
        file.remove();
        return QString();
    }
    return QString();
}

void zpRemoveScreenCopy(const QString &path)
{
    QFile::remove(path);
    forget(path);
}

void zpDropPastedCopy(const QString &path)
{
    // A pasted picture's file is ours alone, and of no use once another picture replaced it
    // (the draft keeps a copy of its own): left until the program ends, a user who pastes
    // often would use up its names.
    if (path.isEmpty() || !QFileInfo(path).fileName().startsWith(QLatin1String(pastedBaseName))
        || !isPending(path))
        return;
    zpRemoveScreenCopy(path);
}

void zpRemoveLeftScreenCopies()
{
    removeStaleCopies(QDir::tempPath(),
                      QStringLiteral("%1_*_*.%2")
                          .arg(QLatin1String(temporaryBaseName), QLatin1String(temporarySuffix)));
    // Looked at where it would be, without making the folder at every start.
    removeStaleCopies(QDir::fromNativeSeparators(zpWorkingFolder()),
                      QStringLiteral("%1_*.png").arg(QLatin1String(pastedBaseName)));
}

QString zpUniqueTempFilePath(const QString &baseName, const QString &suffix)
{
    const QMutexLocker locker(&g_copiesMutex);
    const QString stem = QDir::tempPath() + QLatin1Char('/') + baseName;
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const auto name = [&] {
        return QStringLiteral("%1_%2_%3.%4")
            .arg(stem, QString::number(g_tempFileCounter), date, suffix);
    };
    QString path = name();
    // A dangling link counts as taken too: nothing is ever written through it.
    while (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        ++g_tempFileCounter;
        path = name();
    }
    return path;
}

QString zpDescribeScreenCopy(const QPixmap &picture, const QString &prefix, QByteArray *content)
{
    if (picture.isNull())
        return QString();
    // Encoded in memory exactly as the file of a send would be, and named as that file will
    // be: the name is only looked up, nothing is created.
    QBuffer encoded(content);
    encoded.open(QIODevice::WriteOnly);
    if (!encodeScreenshot(picture.toImage(), &encoded))
        return QString();
    const QFileInfo file(
        zpUniqueTempFilePath(QLatin1String(temporaryBaseName), QLatin1String(temporarySuffix)));
    const SzpFileGroup group{prefix, {}, QStringLiteral("Screenshot")};
    return zpArchiveEntryName(group, file);
}

void zpForgetRemovedScreenCopies()
{
    // A name once ours may be another program's file by the time this program ends (the
    // copy of another instance's viewer): only what is still there now stays on the list.
    const QMutexLocker locker(&g_copiesMutex);
    QStringList &copies = pendingCopies();
    copies.erase(std::remove_if(copies.begin(),
                                copies.end(),
                                [](const QString &path) {
                                    const QFileInfo info(path);
                                    return !info.exists() && !info.isSymLink();
                                }),
                 copies.end());
}

SzpFileGroup zpCollectScreenCopy(const QPixmap &picture, const QString &prefix)
{
    if (picture.isNull())
        return SzpFileGroup();

    const QString path = zpWriteScreenCopy(picture);
    if (path.isEmpty())
        return SzpFileGroup();
    QThread::msleep(zpScreenCopySettleMs);
    return zpScreenCopyGroup(path, prefix);
}

SzpFileGroup zpScreenCopyGroup(const QString &path, const QString &prefix)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return SzpFileGroup();
    return SzpFileGroup{prefix, {QFileInfo(path)}, QStringLiteral("Screenshot")};
}
