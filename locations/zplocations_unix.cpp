#include "locations/zplocations_platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString zpBaseFolder(EzpBaseFolder folder)
{
    switch (folder) {
    case EzpBaseFolder::Documents:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case EzpBaseFolder::Desktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case EzpBaseFolder::Pictures:
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    case EzpBaseFolder::AppData:
#ifdef Q_OS_MACOS
        return QDir::homePath() + QStringLiteral("/Library/Application Support");
#else
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    case EzpBaseFolder::ProgramData: {
#ifdef Q_OS_MACOS
        return QStringLiteral("/Library/Application Support");
#else
        // The XDG base directory rules ignore relative entries and default to
        // "/usr/local/share/:/usr/share/".
        const QStringList dirs
            = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString &dir : dirs) {
            if (QDir::isAbsolutePath(dir))
                return QDir::cleanPath(dir);
        }
        return QStringLiteral("/usr/local/share");
#endif
    }
    }
    return QString();
}

QString zpWorkingFolder()
{
    const QString family = QStringLiteral("/Halvern Rarodav");
    for (const char *variable : {"TEMP", "TMPDIR", "XDG_RUNTIME_DIR"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty())
            return folder + family;
    }
    return QStringLiteral("/tmp") + family + QStringLiteral("-%1").arg(::getuid());
}

bool zpMakeWorkingFolder(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // Created with its final mode at once, so there is no moment in which others may enter.
    return QDir().mkdir(path,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
           || QFileInfo(path).isDir();
}

bool zpIsPrivateFolder(const QString &path)
{
    // O_NOFOLLOW makes a symbolic link fail to open, and the checks below then apply to the
    // very folder that was opened, not to whatever the path names a moment later.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
    if (ok && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ok = ::fchmod(fd, S_IRWXU) == 0;
    ::close(fd);
    return ok;
}

bool zpIsReplaceableFile(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return !S_ISLNK(status.st_mode) && status.st_uid == ::geteuid();
}

bool zpOpenNewPrivateFile(QFile &file, QIODevice::OpenMode mode)
{
    // NewOnly (O_EXCL) also refuses a symbolic link planted at the path in the meantime.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | mode,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
