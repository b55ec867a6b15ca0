#pragma once

#include <string>

// The Windows shell folders the locations are built on, straight from Win32 and free of Qt,
// so this layer can be checked on its own. Every function returns the path exactly as
// Windows delivers it (backslashes, no trailing separator), or an empty string when Windows
// could not tell it.

// A known folder by its CSIDL_* id, created by Windows if it is missing.
std::wstring zpWinKnownFolder(int csidl);

// The value "Personal" under the current user's
// "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders" key: the documents folder.
std::wstring zpWinPersonalFolder();
