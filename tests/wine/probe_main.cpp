// Stands in for the program's main() in an executable that is put together like the real one:
// Windows subsystem, the WinMain of app/zpwinmain_win.cpp, main() renamed exactly as the
// program's is, and the program's resource script. Run under Wine it checks what reaches
// main() and reads the resources back through the Windows API; check_resources.py reads the
// same file without Windows.
//
// CTest starts it with the arguments: first "second one" Grüße

#include "zpcheck.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <vector>

// Without the rename, the runtime would call this main() itself and WinMain would go untested.
#ifndef main
#error "main() must be compiled as zpApplicationMain here, as the program's main.cpp is"
#endif

namespace {

void checkArguments(int argc, char *argv[])
{
    ZP_CHECK_MSG(argc == 4, "argc is " + std::to_string(argc));
    if (argc != 4)
        return;
    ZP_CHECK(argv[argc] == nullptr);
    ZP_CHECK_EQUAL(std::string(argv[1]), std::string("first"));
    ZP_CHECK_EQUAL(std::string(argv[2]), std::string("second one"));
    ZP_CHECK_EQUAL(std::string(argv[3]), std::string("Gr\xfc\xdf" "e"));
}

std::wstring versionText(const std::vector<BYTE> &info, const wchar_t *name)
{
    void *value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || !value)
        return std::wstring();
    return std::wstring(static_cast<const wchar_t *>(value));
}

void checkVersion()
{
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(self, &handle);
    ZP_CHECK_MSG(size > 0, "no version information");
    if (size == 0)
        return;
    std::vector<BYTE> info(size);
    ZP_CHECK(GetFileVersionInfoW(self, 0, size, info.data()));

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ZP_CHECK(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    if (fixed) {
        ZP_CHECK(fixed->dwSignature == 0xFEEF04BD);
        ZP_CHECK(fixed->dwFileVersionMS == MAKELONG(1, 9) && fixed->dwFileVersionLS == MAKELONG(0, 7));
        ZP_CHECK(fixed->dwProductVersionMS == MAKELONG(1, 9)
                 && fixed->dwProductVersionLS == MAKELONG(0, 7));
        ZP_CHECK(fixed->dwFileType == VFT_APP);
    }
    ZP_CHECK_EQUAL(versionText(info, L"CompanyName"), std::wstring(L"Halvern Rarodav"));
    ZP_CHECK_EQUAL(versionText(info, L"ProductName"), std::wstring(L"SupportCourier"));
    ZP_CHECK_EQUAL(versionText(info, L"FileVersion"), std::wstring(L"9.1.7.0"));
    ZP_CHECK_EQUAL(versionText(info, L"ProductVersion"), std::wstring(L"9.1.7.0"));
}

void checkIconAndManifest()
{
    const HINSTANCE self = GetModuleHandleW(nullptr);
    for (int size : {16, 32, 48, 256}) {
        HICON icon = static_cast<HICON>(LoadImageW(self, L"IDI_ICON1", IMAGE_ICON, size,
                                                  size, LR_DEFAULTCOLOR));
        ZP_CHECK_MSG(icon != nullptr, "no icon of " + std::to_string(size) + " px");
        ICONINFO info = {};
        if (icon && GetIconInfo(icon, &info)) {
            BITMAP bitmap = {};
            GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
            ZP_CHECK_MSG(bitmap.bmWidth == size,
                         "icon of " + std::to_string(size) + " px is " + std::to_string(bitmap.bmWidth));
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
        if (icon)
            DestroyIcon(icon);
    }

    const HRSRC manifest = FindResourceW(self, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ZP_CHECK_MSG(manifest != nullptr, "no manifest");
    if (!manifest)
        return;
    const char *text = static_cast<const char *>(LockResource(LoadResource(self, manifest)));
    const std::string xml(text, SizeofResource(self, manifest));
    ZP_CHECK(xml.find("level=\"asInvoker\"") != std::string::npos);
    ZP_CHECK(xml.find("Microsoft.Windows.Common-Controls") != std::string::npos);
}

} // namespace

int main(int argc, char *argv[])
{
    checkArguments(argc, argv);
    checkVersion();
    checkIconAndManifest();
    return zpCheckSummary("supportcourier_probe");
}
