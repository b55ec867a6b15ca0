/*
 * Windows side of the location functions: base folders come from the shell through
 * zpWinKnownFolder and zpWinPersonalFolder, and the working folder sits under TEMP or Qt's
 * temporary location. Both privacy checks return true, and a private file is opened by truncating
 * rather than by refusing an existing one.
 */
#include "locations/zplocations_platform.h"
#include "locations/zpwinfolders_win.h"

#include <QDir>
#include <QStandardPaths>

// windows.h must come before the other Win32 headers.
// clang-format off
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shlobj.h>
// clang-format on

QString zpBaseFolder(EzpBaseFolder folder)
{
    std::wstring path;
    switch (folder) {
    case EzpBaseFolder::Documents:
        path = zpWinPersonalFolder();
        break;
    case EzpBaseFolder::Desktop:
        path = zpWinKnownFolder(CSIDL_DESKTOPDIRECTORY);
        break;
    case EzpBaseFolder::Pictures:
        path = zpWinKnownFolder(CSIDL_MYPICTURES);
        break;
    case EzpBaseFolder::AppData:
        path = zpWinKnownFolder(CSIDL_APPDATA);
        break;
    case EzpBaseFolder::ProgramData:
        path = zpWinKnownFolder(CSIDL_COMMON_APPDATA);
        break;
    }
    // A shell failure leaves path empty, so the result is an empty QString.
    return QString::fromStdWString(path);
}

QString zpWorkingFolder()
{
    QString temp = qEnvironmentVariable("TEMP");
    if (temp.isEmpty())
        temp = QStandardPaths::standardLocations(QStandardPaths::TempLocation).value(0);
    return temp + QStringLiteral("/Halvern Rarodav");
}

bool zpMakeWorkingFolder(const QString &path)
{
    return QDir().mkpath(path);
}

// The per-user temporary folder on Windows is private to its user already.
bool zpIsPrivateFolder(const QString &path)
{
    Q_UNUSED(path)
    return true;
}

bool zpIsReplaceableFile(const QString &path)
{
    Q_UNUSED(path)
    return true;
}

bool zpOpenNewPrivateFile(QFile &file, QIODevice::OpenMode mode)
{
    // Truncate empties an existing file instead of failing as NewOnly would.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | mode);
}
