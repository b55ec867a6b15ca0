#pragma once

#include <QFile>
#include <QString>

// What the location resolver and the support archive need from the operating system. One
// implementation per platform: zplocations_win.cpp (Windows known folders, the registry)
// and zplocations_unix.cpp (XDG folders on Linux, Library folders on macOS, POSIX checks).

enum class EzpBaseFolder {
    Documents,
    Desktop,
    Pictures,
    AppData,     // the user's roaming application data
    ProgramData, // the machine-wide application data
};

// The folder as the platform reports it; backslashes are possible, the caller normalises them.
// Empty when the platform cannot tell.
QString zpBaseFolder(EzpBaseFolder folder);

// The tool's working folder, where the support archive is written. Windows: "%TEMP%", else
// the system's temporary folder, with "/Halvern Rarodav". Unix: "$TEMP", "$TMPDIR" or
// "$XDG_RUNTIME_DIR" (the first that is set) with "/Halvern Rarodav"; with none of them,
// "/tmp/Halvern Rarodav-<user id>", so that users sharing /tmp do not lock each other out of
// a folder that only its first creator may use.
QString zpWorkingFolder();

// Creates the working folder with any missing parents. On Unix the folder itself is created
// for its owner only, because it usually lands in a temporary folder every user can write.
bool zpMakeWorkingFolder(const QString &path);

// Whether path is a folder that may take the support archive: on Unix a real folder (not a
// symbolic link) owned by the current user, whose group and other access bits are cleared
// here if needed; on Windows every folder qualifies.
bool zpIsPrivateFolder(const QString &path);

// Whether whatever exists at path may be replaced by a new archive: on Unix nothing at all,
// or an entry owned by the current user that is not a symbolic link; on Windows anything.
bool zpIsReplaceableFile(const QString &path);

// Whether path is a regular file of the current user's: not a symbolic link, a folder or a
// device, and on Unix owned by the user.
bool zpIsOwnRegularFile(const QString &path);

// Moves whatever stands at path and is no regular file (a folder, a FIFO, a device, a socket,
// or a symbolic link to one of them) out of the way, to "<path>.aside-<time>", without opening
// it: a FIFO or a device would block whoever opens it, and a folder is not removed with what
// is in it. Nothing at path, a regular file or a link to one stays. True when nothing but a
// regular file (or nothing) is left at path.
bool zpSetAsideUnlessRegularFile(const QString &path);

// Opens file, which must not exist yet on Unix, for writing with the given extra mode flags;
// on Unix the new file is readable and writable by its owner only.
bool zpOpenNewPrivateFile(QFile &file, QIODevice::OpenMode mode);
