// A stand-in image viewer for the tests under Wine. The test prefix registers it as the program
// that opens .jpg files:
//
//   record_viewer.exe RECORD_FOLDER FILE
//
// It copies FILE into RECORD_FOLDER as viewed-<n>.jpg and appends FILE's path, UTF-8, as one
// line to RECORD_FOLDER\opened.txt (n counts the lines already there), so the test sees which
// file the program handed over and what it held at that moment.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string toUtf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

int linesIn(const std::wstring &path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    int lines = 0;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        for (DWORD i = 0; i < read; ++i)
            lines += buffer[i] == '\n' ? 1 : 0;
    }
    CloseHandle(file);
    return lines;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 3)
        return 2;
    const std::wstring folder = arguments[1];
    const std::wstring file = arguments[2];
    LocalFree(arguments);

    const std::wstring record = folder + L"\\opened.txt";
    const int number = linesIn(record);
    const std::wstring copy = folder + L"\\viewed-" + std::to_wstring(number) + L".jpg";
    if (!CopyFileW(file.c_str(), copy.c_str(), FALSE))
        return 3;

    HANDLE out = CreateFileW(record.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return 4;
    const std::string line = toUtf8(file) + "\n";
    DWORD written = 0;
    const bool ok = WriteFile(out, line.data(), DWORD(line.size()), &written, nullptr)
                    && written == line.size();
    CloseHandle(out);
    return ok ? 0 : 5;
}
