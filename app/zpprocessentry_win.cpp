#include "app/zpprocessentry_win.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct LocalFreeDeleter
{
    void operator()(LPWSTR *arguments) const { LocalFree(arguments); }
};

// Characters the code page lacks become its default character, as everywhere in Windows;
// false only when the conversion itself fails, so that main() never sees a cut argument.
bool toAnsi(const wchar_t *wide, std::string &ansi)
{
    ansi.clear();
    if (!*wide)
        return true;
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return false;
    ansi.resize(static_cast<std::string::size_type>(size));
    if (WideCharToMultiByte(CP_ACP, 0, wide, -1, &ansi[0], size, nullptr, nullptr) != size)
        return false;
    ansi.resize(static_cast<std::string::size_type>(size - 1)); // the terminator counted above
    return true;
}

} // namespace

int zpProcessEntry(ZpMainFunction mainFunction, ZpCommandLineSplitter split)
{
    int argc = 0;
    std::unique_ptr<LPWSTR, LocalFreeDeleter> wideArguments(split(GetCommandLineW(), &argc));
    if (!wideArguments || argc < 0)
        return -1;

    std::vector<std::string> arguments(static_cast<std::vector<std::string>::size_type>(argc));
    for (int i = 0; i < argc; ++i) {
        if (!toAnsi(wideArguments.get()[i], arguments[static_cast<std::size_t>(i)]))
            return -1;
    }
    wideArguments.reset();

    // main() may rearrange the array (the toolkit removes the options it consumes), so it
    // gets its own array of pointers into strings that outlive the call.
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string &argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);

    return mainFunction(argc, argv.data());
}
