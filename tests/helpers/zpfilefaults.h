#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <sys/resource.h>
#include <sys/types.h>

// Real file-system faults for the tests, which run as root on the build machines: a small
// or read-only file system of its own, the loss of root's right to ignore file permissions,
// and process limits. POSIX (and for mounts and capabilities, Linux) only.

// A tmpfs mounted over a folder for as long as the object lives. Needs the right to mount.
class CzpTmpfsMount final
{
public:
    CzpTmpfsMount() = default;
    ~CzpTmpfsMount();

    // options as for mount(8), for example "size=1m,mode=0700".
    bool mount(const QString &folder, const QByteArray &options, QString *error);
    bool remountReadOnly(QString *error);
    bool isMounted() const { return !m_folder.isEmpty(); }

private:
    Q_DISABLE_COPY_MOVE(CzpTmpfsMount)
    QByteArray m_folder;
};

// Takes from the calling thread the right to ignore read, write and search permissions
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) while the object lives. active is false when the
// thread keeps such a right; a thread that never had it (not root) counts as active.
class CzpNoPermissionOverride final
{
public:
    CzpNoPermissionOverride();
    ~CzpNoPermissionOverride();

    bool active = false;

private:
    Q_DISABLE_COPY_MOVE(CzpNoPermissionOverride)
    bool m_lowered = false;
    quint32 m_saved[6] = {}; // the kernel's two capability data records
};

// Sets the process's file-creation mask while the object lives; 0777 makes new files and
// folders come without any permission bits.
class CzpCreationMask final
{
public:
    explicit CzpCreationMask(mode_t mask);
    ~CzpCreationMask();

private:
    Q_DISABLE_COPY_MOVE(CzpCreationMask)
    mode_t m_previous;
};

// Lowers a resource limit of the process while the object lives. For RLIMIT_FSIZE a write
// beyond the limit fails instead of killing the process.
class CzpResourceLimit final
{
public:
    CzpResourceLimit(int resource, rlim_t value);
    ~CzpResourceLimit();

    bool active = false;

private:
    Q_DISABLE_COPY_MOVE(CzpResourceLimit)
    int m_resource;
    rlimit m_saved = {};
    void (*m_previousHandler)(int) = nullptr;
};

// Everything below a folder as the file system reports it, symbolic links not followed:
// kind and permission bits, size, modification and change times, owner, content hash of
// files and target of links. Two snapshots compare equal when nothing was touched.
struct SzpTreeEntry
{
    QByteArray description;
    bool operator==(const SzpTreeEntry &other) const { return description == other.description; }
    bool operator!=(const SzpTreeEntry &other) const { return !(*this == other); }
};
using SzpTreeSnapshot = QMap<QString, SzpTreeEntry>;
SzpTreeSnapshot zpSnapshotTree(const QString &folder);
// The first difference, or an empty text.
QString zpTreeDifference(const SzpTreeSnapshot &before, const SzpTreeSnapshot &after);

// Number of open file descriptors of this process.
int zpOpenFileDescriptors();
