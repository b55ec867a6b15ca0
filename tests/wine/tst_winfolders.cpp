// The Windows folder queries under a real Windows API (Wine): every known folder the
// locations use, the documents folder from the registry value "Personal" with its failure
// cases, and the environment that the temporary folder is taken from.
//
// The registry values changed here are restored when each case ends; the folders the cases
// create live in a scratch folder under the prefix's temporary folder.

#include "locations/zpwinfolders_win.h"
#include "zpcheck.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

const wchar_t *const shellFoldersKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const wchar_t *const userShellFoldersKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

std::string narrow(const std::wstring &text)
{
    return zpcheck::show(text);
}

bool isDirectory(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "X:\..." or "\\server\share\...", and not ending in a separator.
void checkWellFormedFolder(const std::string &what, const std::wstring &path)
{
    const bool driveAbsolute = path.size() >= 3 && iswalpha(path[0]) && path[1] == L':'
                               && path[2] == L'\\';
    const bool uncAbsolute = path.size() >= 3 && path[0] == L'\\' && path[1] == L'\\';
    ZP_CHECK_MSG(driveAbsolute || uncAbsolute, what + " is not absolute: " + narrow(path));
    ZP_CHECK_MSG(!path.empty() && path.back() != L'\\' && path.back() != L'/',
                 what + " ends in a separator: " + narrow(path));
    ZP_CHECK_MSG(isDirectory(path), what + " is no existing folder: " + narrow(path));
}

bool samePath(const std::wstring &a, const std::wstring &b)
{
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::wstring shellFolder(int csidl)
{
    wchar_t buffer[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer) != S_OK)
        return std::wstring();
    return buffer;
}

std::wstring knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        result = path;
    CoTaskMemFree(path);
    return result;
}

// One registry value, put back as it was (or removed again) when the object goes.
class ScopedRegistryValue final
{
public:
    ScopedRegistryValue(HKEY hive, const wchar_t *key, const wchar_t *name)
        : m_name(name)
    {
        m_opened = RegCreateKeyExW(hive, key, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                                   nullptr, &m_key, nullptr)
                   == ERROR_SUCCESS;
        if (!m_opened)
            return;
        DWORD size = 0;
        if (RegQueryValueExW(m_key, name, nullptr, &m_type, nullptr, &size) == ERROR_SUCCESS) {
            m_data.resize(size);
            m_existed = RegQueryValueExW(m_key, name, nullptr, &m_type, m_data.data(), &size)
                        == ERROR_SUCCESS;
            m_data.resize(size);
        }
    }
    ScopedRegistryValue(const ScopedRegistryValue &) = delete;
    ScopedRegistryValue &operator=(const ScopedRegistryValue &) = delete;
    ~ScopedRegistryValue()
    {
        if (!m_opened)
            return;
        if (m_existed)
            RegSetValueExW(m_key, m_name.c_str(), 0, m_type, m_data.data(),
                           static_cast<DWORD>(m_data.size()));
        else
            RegDeleteValueW(m_key, m_name.c_str());
        RegCloseKey(m_key);
    }

    bool opened() const { return m_opened; }

    bool setBytes(DWORD type, const void *data, DWORD size)
    {
        return m_opened
               && RegSetValueExW(m_key, m_name.c_str(), 0, type, static_cast<const BYTE *>(data),
                                 size)
                      == ERROR_SUCCESS;
    }
    bool setText(DWORD type, const std::wstring &text)
    {
        return setBytes(type, text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    bool remove()
    {
        if (!m_opened)
            return false;
        const LSTATUS status = RegDeleteValueW(m_key, m_name.c_str());
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }

private:
    std::wstring m_name;
    HKEY m_key = nullptr;
    bool m_opened = false;
    bool m_existed = false;
    DWORD m_type = REG_NONE;
    std::vector<BYTE> m_data;
};

// A folder of this run under the temporary folder, removed with everything below it at the
// end. Only folders the cases create end up there.
class ScratchFolder final
{
public:
    ScratchFolder()
    {
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temp);
        m_path = std::wstring(temp) + L"zp-winfolders-" + std::to_wstring(GetCurrentProcessId());
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    ~ScratchFolder() { removeTree(m_path); }

    const std::wstring &path() const { return m_path; }

private:
    static void removeTree(const std::wstring &folder)
    {
        WIN32_FIND_DATAW entry;
        const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = entry.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                const std::wstring child = folder + L"\\" + name;
                // Links are removed as links, never followed.
                if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    && !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                    removeTree(child);
                else if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveDirectoryW(child.c_str());
                else
                    DeleteFileW(child.c_str());
            } while (FindNextFileW(search, &entry));
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }

    std::wstring m_path;
};

struct SzpKnownFolder
{
    const char *name;
    int csidl;
    const KNOWNFOLDERID *id;
    HKEY hive;                  // where the folder's location is kept
    const wchar_t *valueName;
};

const SzpKnownFolder knownFolders[] = {
    {"CSIDL_APPDATA", CSIDL_APPDATA, &FOLDERID_RoamingAppData, HKEY_CURRENT_USER, L"AppData"},
    {"CSIDL_COMMON_APPDATA", CSIDL_COMMON_APPDATA, &FOLDERID_ProgramData, HKEY_LOCAL_MACHINE,
     L"Common AppData"},
    {"CSIDL_DESKTOPDIRECTORY", CSIDL_DESKTOPDIRECTORY, &FOLDERID_Desktop, HKEY_CURRENT_USER,
     L"Desktop"},
    {"CSIDL_MYPICTURES", CSIDL_MYPICTURES, &FOLDERID_Pictures, HKEY_CURRENT_USER,
     L"My Pictures"},
};

void testKnownFolders()
{
    for (const SzpKnownFolder &folder : knownFolders) {
        const std::wstring path = zpWinKnownFolder(folder.csidl);
        ZP_CHECK_MSG(!path.empty(), std::string(folder.name) + " is empty");
        checkWellFormedFolder(folder.name, path);
        // The same folder through the newer interface, which does not go through CSIDLs.
        const std::wstring expected = knownFolder(*folder.id);
        ZP_CHECK_MSG(samePath(path, expected),
                     std::string(folder.name) + " is " + narrow(path) + ", the known folder "
                         + narrow(expected));
    }
}

void testKnownFoldersAreCreated()
{
    ScratchFolder scratch;
    for (const SzpKnownFolder &folder : knownFolders) {
        // The folder moved to a place that does not exist yet, two levels deep.
        const std::wstring target = scratch.path() + L"\\" + folder.valueName + L"\\moved";
        ZP_CHECK_MSG(!isDirectory(target), std::string(folder.name) + ": left over " + narrow(target));
        ScopedRegistryValue location(folder.hive, userShellFoldersKey, folder.valueName);
        ZP_CHECK_MSG(location.setText(REG_EXPAND_SZ, target),
                     std::string(folder.name) + ": cannot move the folder");

        const std::wstring path = zpWinKnownFolder(folder.csidl);
        ZP_CHECK_MSG(samePath(path, target),
                     std::string(folder.name) + " is " + narrow(path) + ", expected " + narrow(target));
        ZP_CHECK_MSG(isDirectory(target), std::string(folder.name) + " was not created");
    }
    // Back in place after the restore.
    for (const SzpKnownFolder &folder : knownFolders)
        ZP_CHECK_MSG(samePath(zpWinKnownFolder(folder.csidl), knownFolder(*folder.id)), folder.name);
}

void testKnownFolderFailures()
{
    // An id that names no folder, and a virtual folder without a file-system path: the call
    // fails and leaves the buffer undefined, so no path may come back.
    ZP_CHECK_EQUAL(zpWinKnownFolder(0xff), std::wstring());
    ZP_CHECK_EQUAL(zpWinKnownFolder(CSIDL_INTERNET), std::wstring());

    // A folder that cannot be created, because a file stands in its way: the call has
    // written the path but reports failure, and a folder that is not there is no base.
    ScratchFolder scratch;
    ZP_CHECK(CreateDirectoryW(scratch.path().c_str(), nullptr));
    const std::wstring blocker = scratch.path() + L"\\file";
    const HANDLE file = CreateFileW(blocker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ZP_CHECK(file != INVALID_HANDLE_VALUE);
    CloseHandle(file);
    ScopedRegistryValue location(HKEY_CURRENT_USER, userShellFoldersKey, L"Desktop");
    ZP_CHECK(location.setText(REG_EXPAND_SZ, blocker + L"\\Desktop"));
    ZP_CHECK_EQUAL(zpWinKnownFolder(CSIDL_DESKTOPDIRECTORY), std::wstring());
}

void testPersonal()
{
    const std::wstring personal = zpWinPersonalFolder();
    ZP_CHECK_MSG(!personal.empty(), "\"Personal\" is empty");
    checkWellFormedFolder("\"Personal\"", personal);
    const std::wstring documents = shellFolder(CSIDL_PERSONAL);
    ZP_CHECK_MSG(samePath(personal, documents),
                 "\"Personal\" is " + narrow(personal) + ", the documents folder " + narrow(documents));
}

void testPersonalValues()
{
    wchar_t expanded[MAX_PATH] = {};
    ExpandEnvironmentStringsW(L"%USERPROFILE%\\Zp Documents", expanded, MAX_PATH);
    const std::wstring longest(MAX_PATH - 1, L'd');
    const std::wstring tooLong(MAX_PATH + 40, L'd');
    const wchar_t unterminated[] = {L'C', L':', L'\\', L'N', L'o', L'N', L'u', L'l'};
    const DWORD number = 5;

    struct Row
    {
        const char *tag;
        DWORD type;
        const void *data;       // null: the value is removed
        DWORD size;
        std::wstring expected;
    };
    const std::wstring plain = L"D:\\Data\\My Documents";
    const std::wstring withVariable = L"%USERPROFILE%\\Zp Documents";
    const Row rows[] = {
        {"text", REG_SZ, plain.c_str(), static_cast<DWORD>((plain.size() + 1) * 2), plain},
        {"text with a variable", REG_EXPAND_SZ, withVariable.c_str(),
         static_cast<DWORD>((withVariable.size() + 1) * 2), expanded},
        {"longest that fits", REG_SZ, longest.c_str(), static_cast<DWORD>((longest.size() + 1) * 2),
         longest},
        {"without terminator", REG_SZ, unterminated, sizeof unterminated, L"C:\\NoNul"},
        {"longer than the buffer", REG_SZ, tooLong.c_str(),
         static_cast<DWORD>((tooLong.size() + 1) * 2), std::wstring()},
        {"not text", REG_DWORD, &number, sizeof number, std::wstring()},
        {"missing", REG_NONE, nullptr, 0, std::wstring()},
    };
    for (const Row &row : rows) {
        ScopedRegistryValue value(HKEY_CURRENT_USER, shellFoldersKey, L"Personal");
        const bool stored = row.data ? value.setBytes(row.type, row.data, row.size) : value.remove();
        ZP_CHECK_MSG(stored, std::string(row.tag) + ": cannot store the value");
        const std::wstring result = zpWinPersonalFolder();
        ZP_CHECK_MSG(result == row.expected, std::string(row.tag) + ": got " + narrow(result)
                                                 + ", expected " + narrow(row.expected));
    }
    ZP_CHECK_MSG(samePath(zpWinPersonalFolder(), shellFolder(CSIDL_PERSONAL)),
                 "\"Personal\" was not restored");
}

// The temporary folder is read from "TEMP" as text, falling back to the system's temporary
// path. A child process is given an environment of the test's making, because Wine sets
// TEMP of a program started from Linux itself; the child reports what it sees.
struct SzpTempReport
{
    bool ran = false;
    bool tempSet = false;
    std::wstring temp;
    std::wstring systemTemp;
};

int reportTemp()
{
    std::wstring report;
    size_t size = 0;
    // The wide reader, as the toolkit uses it: the narrow one would lose characters outside
    // the code page.
    _wgetenv_s(&size, nullptr, 0, L"TEMP");
    if (size > 0) {
        std::vector<wchar_t> value(size);
        _wgetenv_s(&size, value.data(), value.size(), L"TEMP");
        report += L'1';
        report += value.data();
    } else {
        report += L'0';
    }
    report += L'\n';
    wchar_t system[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, system);
    report += system;
    report += L'\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), report.data(),
              static_cast<DWORD>(report.size() * sizeof(wchar_t)), &written, nullptr);
    return 0;
}

SzpTempReport runWithTemp(const wchar_t *temp)
{
    SzpTempReport report;
    // This process's environment without any TEMP or TMP, plus the TEMP of the case.
    std::wstring environment;
    if (wchar_t *block = GetEnvironmentStringsW()) {
        for (const wchar_t *entry = block; *entry; entry += wcslen(entry) + 1) {
            if (_wcsnicmp(entry, L"TEMP=", 5) != 0 && _wcsnicmp(entry, L"TMP=", 4) != 0) {
                environment += entry;
                environment += L'\0';
            }
        }
        FreeEnvironmentStringsW(block);
    }
    if (temp) {
        environment += std::wstring(L"TEMP=") + temp;
        environment += L'\0';
    }
    environment += L'\0';

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return report;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = std::wstring(L"\"") + self + L"\" --report-temp";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessW(self, &commandLine[0], nullptr, nullptr, TRUE,
                                        CREATE_UNICODE_ENVIRONMENT, &environment[0], nullptr,
                                        &startup, &process);
    CloseHandle(writeEnd);
    if (started) {
        std::wstring output;
        wchar_t chunk[512];
        DWORD read = 0;
        while (ReadFile(readEnd, chunk, sizeof chunk, &read, nullptr) && read > 0)
            output.append(chunk, read / sizeof(wchar_t));
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        const std::wstring::size_type firstEnd = output.find(L'\n');
        const std::wstring::size_type secondEnd = output.find(L'\n', firstEnd + 1);
        if (firstEnd != std::wstring::npos && secondEnd != std::wstring::npos && firstEnd > 0) {
            report.ran = true;
            report.tempSet = output[0] == L'1';
            report.temp = output.substr(1, firstEnd - 1);
            report.systemTemp = output.substr(firstEnd + 1, secondEnd - firstEnd - 1);
        }
    }
    CloseHandle(readEnd);
    return report;
}

void testTemp()
{
    // Outside the ANSI code page, with a space: handed over unchanged.
    const wchar_t *given = L"C:\\Zp Temp\\\u0416";
    SzpTempReport set = runWithTemp(given);
    ZP_CHECK_MSG(set.ran, "the child process did not report");
    ZP_CHECK_MSG(set.tempSet, "TEMP set: the child does not see it");
    ZP_CHECK_MSG(set.temp == given, "TEMP set: the child sees " + narrow(set.temp));
    ZP_CHECK_MSG(set.systemTemp == std::wstring(given) + L"\\",
                 "TEMP set: the system's temporary path is " + narrow(set.systemTemp));

    // Unset: nothing to read, and the fallback still names an existing absolute folder.
    SzpTempReport unset = runWithTemp(nullptr);
    ZP_CHECK_MSG(unset.ran, "the child process did not report");
    ZP_CHECK_MSG(!unset.tempSet, "TEMP unset: the child sees " + narrow(unset.temp));
    std::wstring fallback = unset.systemTemp;
    if (fallback.size() > 3 && fallback.back() == L'\\')
        fallback.pop_back();
    checkWellFormedFolder("the system's temporary path without TEMP", fallback);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::string(argv[1]) == "--report-temp")
        return reportTemp();

    testKnownFolders();
    testKnownFoldersAreCreated();
    testKnownFolderFailures();
    testPersonal();
    testPersonalValues();
    testTemp();
    return zpCheckSummary("tst_winfolders");
}
