#include "locations/zpwinfolders_win.h"

// windows.h must come before the other Win32 headers.
// clang-format off
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>
// clang-format on

std::wstring zpWinKnownFolder(int csidl)
{
    wchar_t buffer[MAX_PATH] = {};
    const HRESULT result
        = SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, buffer);
    // Anything but S_OK leaves the buffer undefined.
    if (result != S_OK)
        return std::wstring();
    buffer[MAX_PATH - 1] = L'\0';
    return std::wstring(buffer);
}

std::wstring zpWinPersonalFolder()
{
    wchar_t buffer[MAX_PATH] = {};
    DWORD type = 0;
    DWORD size = sizeof(buffer); // in bytes, as the call wants it
    const LSTATUS status
        = SHGetValueW(HKEY_CURRENT_USER,
                      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                      L"Personal",
                      &type,
                      buffer,
                      &size);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::wstring();
    // A registry string need not be terminated; only the bytes the call reported are valid.
    std::wstring value(buffer, size / sizeof(wchar_t));
    const std::wstring::size_type end = value.find(L'\0');
    if (end != std::wstring::npos)
        value.resize(end);
    return value;
}
