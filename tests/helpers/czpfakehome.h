#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A home of its own for a test: a temporary folder that HOME names, with the XDG folders, TEMP
// and TMPDIR pointed into it, so that the tool can only ever read the editions' data and write
// its working folder there. Made before the application object when the toolkit is to see it
// from the start; the variables get their earlier values back when the home goes, so homes
// nest: the one made last has to go first (reset a home before making its successor).
//
//   <root>                 HOME
//   <root>/data            XDG_DATA_HOME, with the editions below "Halvern Rarodav"
//   <root>/config          XDG_CONFIG_HOME, the settings stores
//   <root>/cache           XDG_CACHE_HOME
//   <root>/temp            TEMP, with the working folder "Halvern Rarodav"
//   <root>/tmp             TMPDIR
//   <root>/sysdata         XDG_DATA_DIRS     } with Folders::UserAndSystem only: the
//   <root>/sysconfig       XDG_CONFIG_DIRS   } machine-wide folders of the editions
//
// The paths below are written out, not asked of the tool, so that a test compares the tool's
// folders with fixed ones.
class CzpFakeHome final
{
public:
    enum class Folders {
        User,          // the user's folders; the machine-wide ones stay the system's
        UserAndSystem, // also XDG_DATA_DIRS and XDG_CONFIG_DIRS
    };

    explicit CzpFakeHome(Folders folders = Folders::User);
    ~CzpFakeHome();

    bool isValid() const { return m_dir.isValid(); }
    // Points the variables into the home again, after a test changed or removed some.
    void pointEnvironment() const;

    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString dataHome() const { return path(QStringLiteral("data")); }
    QString configHome() const { return path(QStringLiteral("config")); }
    QString cacheHome() const { return path(QStringLiteral("cache")); }
    QString temp() const { return path(QStringLiteral("temp")); }
    QString tmpDir() const { return path(QStringLiteral("tmp")); }
    QString systemData() const { return path(QStringLiteral("sysdata")); }
    QString systemConfig() const { return path(QStringLiteral("sysconfig")); }

    // The data folders of the two editions, and the working folder with the archive a send
    // writes.
    QString zephaneFolder() const
    {
        return dataHome() + QStringLiteral("/Halvern Rarodav/Zephane 9");
    }
    QString vividFolder() const
    {
        return dataHome() + QStringLiteral("/Halvern Rarodav/Zephane 9 Vivid");
    }
    QString workingFolder() const { return temp() + QStringLiteral("/Halvern Rarodav"); }
    QString archivePath() const { return workingFolder() + QStringLiteral("/archive.zip"); }

    // Writes content to path, making its folders; false with a warning when it cannot.
    static bool writeFile(const QString &path, const QByteArray &content);
    // The current log of "Zephane 9", the one file a send needs to have something to pack.
    bool writeLog(const QByteArray &content) const;

private:
    Q_DISABLE_COPY_MOVE(CzpFakeHome)

    QTemporaryDir m_dir;
    Folders m_folders;
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_earlier;
};
