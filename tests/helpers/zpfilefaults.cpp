/*
 * Scoped helpers that put the test process into hostile file-system conditions and undo them in
 * their destructors: a tmpfs mount that can be turned read-only, dropped permission-override
 * capabilities, a file-creation mask and a lowered resource limit. Each object must live for as
 * long as its condition is wanted. zpSnapshotTree records a folder's entries with mode, size,
 * owner, times and content hash, zpTreeDifference reports the first change between two snapshots,
 * and zpOpenFileDescriptors counts the process's open descriptors to spot leaks.
 */
#include "tests/helpers/zpfilefaults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#endif

namespace {

// Reads errno, so it must be called straight after the failing call.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

CzpTmpfsMount::~CzpTmpfsMount()
{
#ifdef Q_OS_LINUX
    // A plain unmount first; if the mount is busy, a lazy detach takes it out of the tree. An
    // empty m_folder, left when mount failed, skips both.
    if (!m_folder.isEmpty() && ::umount2(m_folder.constData(), 0) != 0)
        ::umount2(m_folder.constData(), MNT_DETACH);
#endif
}

bool CzpTmpfsMount::mount(const QString &folder, const QByteArray &options, QString *error)
{
#ifdef Q_OS_LINUX
    const QByteArray path = QFile::encodeName(folder);
    // nosuid and nodev keep set-user-ID files and device nodes inert; the options go to tmpfs
    // unchanged as its mount data.
    if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        != 0) {
        *error = systemError("mount tmpfs");
        return false;
    }
    // Set only on success, so the destructor unmounts only a mount this object made.
    m_folder = path;
    return true;
#else
    Q_UNUSED(folder)
    Q_UNUSED(options)
    *error = QStringLiteral("mounting needs Linux");
    return false;
#endif
}

bool CzpTmpfsMount::remountReadOnly(QString *error)
{
#ifdef Q_OS_LINUX
    // A remount keeps the files and replaces the flags, so nosuid and nodev are passed again.
    if (::mount(nullptr,
                m_folder.constData(),
                nullptr,
                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                nullptr)
        != 0) {
        *error = systemError("remount read-only");
        return false;
    }
    return true;
#else
    *error = QStringLiteral("mounting needs Linux");
    return false;
#endif
}

CzpNoPermissionOverride::CzpNoPermissionOverride()
{
#ifdef Q_OS_LINUX
    // Version 3 capability sets are 64 bits wide, held as two 32-bit words, hence two data
    // entries.
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) == 0) {
        std::memcpy(m_saved, data, sizeof data);
        // Only the effective bits are cleared; the permitted set keeps them, so the destructor can
        // raise them again.
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &header, data) == 0;
    }
#endif
    // False only for root when lowering failed, telling tests that permission checks would still
    // be overridden.
    active = m_lowered || ::geteuid() != 0;
}

CzpNoPermissionOverride::~CzpNoPermissionOverride()
{
#ifdef Q_OS_LINUX
    if (m_lowered) {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        std::memcpy(data, m_saved, sizeof data);
        ::syscall(SYS_capset, &header, data);
    }
#endif
}

CzpCreationMask::CzpCreationMask(mode_t mask)
    : m_previous(::umask(mask))
{}

CzpCreationMask::~CzpCreationMask()
{
    ::umask(m_previous);
}

CzpResourceLimit::CzpResourceLimit(int resource, rlim_t value)
    : m_resource(resource)
{
    // If the current limit cannot be read, nothing changes and active stays false.
    if (::getrlimit(resource, &m_saved) != 0)
        return;
    if (resource == RLIMIT_FSIZE)
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = m_saved;
    // Only the soft limit drops; the hard limit stays, so the destructor can raise it back.
    lowered.rlim_cur = value;
    active = ::setrlimit(resource, &lowered) == 0;
}

CzpResourceLimit::~CzpResourceLimit()
{
    if (active)
        ::setrlimit(m_resource, &m_saved);
    if (m_resource == RLIMIT_FSIZE && m_previousHandler)
        std::signal(SIGXFSZ, m_previousHandler);
}

SzpTreeSnapshot zpSnapshotTree(const QString &folder)
{
    SzpTreeSnapshot snapshot;
    // Hidden and system entries are included and subdirectories walked, without following links.
    QDirIterator it(folder,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status = {};
        QByteArray description;
        // lstat describes a link itself, not its target; an entry removed between listing and
        // lstat is recorded as gone.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            description = "gone";
        } else {
            // Nanosecond times catch a rewrite within the same second, and ctime also catches
            // chmod and chown.
            description = QByteArray::number(status.st_mode, 8) + " size "
                          + QByteArray::number(qint64(status.st_size)) + " owner "
                          + QByteArray::number(status.st_uid) + ':'
                          + QByteArray::number(status.st_gid) + " mtime "
                          + QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.'
                          + QByteArray::number(qint64(status.st_mtim.tv_nsec)) + " ctime "
                          + QByteArray::number(qint64(status.st_ctim.tv_sec)) + '.'
                          + QByteArray::number(qint64(status.st_ctim.tv_nsec));
            if (S_ISLNK(status.st_mode)) {
                description += " -> " + QFile::encodeName(QFile::symLinkTarget(path));
            } else if (S_ISREG(status.st_mode)) {
                QFile file(path);
                QCryptographicHash hash(QCryptographicHash::Sha256);
                if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
                    description += " sha256 " + hash.result().toHex();
                else
                    description += " unreadable";
            }
        }
        // Keys are relative to the folder, so snapshots of the same tree taken at different times
        // compare entry by entry.
        snapshot.insert(QDir(folder).relativeFilePath(path), {description});
    }
    return snapshot;
}

QString zpTreeDifference(const SzpTreeSnapshot &before, const SzpTreeSnapshot &after)
{
    // Only the first difference is reported, changed or gone entries before new ones; an empty
    // string means no difference.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            return QStringLiteral("%1 is gone").arg(it.key());
        if (after.value(it.key()) != it.value()) {
            return QStringLiteral("%1 changed: %2 -> %3")
                .arg(it.key(),
                     QString::fromLatin1(it.value().description),
                     QString::fromLatin1(after.value(it.key()).description));
        }
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            return QStringLiteral("%1 is new").arg(it.key());
    }
    return QString();
}

int zpOpenFileDescriptors()
{
    // Counts entries of /proc/self/fd, which exists on Linux; compare counts taken the same way,
    // since the listing itself may hold a descriptor.
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}
