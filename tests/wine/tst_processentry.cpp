// The process entry under a real Windows API (Wine): splitting of the command line, conversion
// of the arguments to the ANSI code page, the argument array handed to main() and the
// result, and the refusal to start when the command line cannot be split.
//
// CTest starts this program with the arguments: plain "two words" "say \"hi\"" Grüße

#include "app/zpprocessentry_win.h"
#include "zpcheck.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct SzpCall
{
    int count = 0;
    int argc = -1;
    std::vector<std::string> argv;
    bool terminated = false;
};

SzpCall call;
int mainResult = 0;

int recordingMain(int argc, char *argv[])
{
    ++call.count;
    call.argc = argc;
    call.argv.clear();
    for (int i = 0; i < argc; ++i)
        call.argv.emplace_back(argv[i] ? argv[i] : "<null>");
    call.terminated = argv[argc] == nullptr;
    return mainResult;
}

const wchar_t *substitutedCommandLine = L"";
const wchar_t *commandLineSeen = nullptr;

// Splits a command line of the test's choosing with the real splitter, and remembers what
// it was asked to split.
LPWSTR *WINAPI substitutingSplitter(LPCWSTR commandLine, int *argumentCount)
{
    commandLineSeen = commandLine;
    return CommandLineToArgvW(substitutedCommandLine, argumentCount);
}

LPWSTR *WINAPI failingSplitter(LPCWSTR, int *argumentCount)
{
    *argumentCount = 0;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

void reset(int result)
{
    call = SzpCall();
    mainResult = result;
}

void checkArguments(const char *tag, const std::vector<std::string> &expected)
{
    const std::string where = std::string("case ") + tag;
    ZP_CHECK_MSG(call.count == 1, where);
    ZP_CHECK_MSG(call.argc == static_cast<int>(expected.size()),
                 where + ": argc " + std::to_string(call.argc));
    ZP_CHECK_MSG(call.terminated, where + ": argv[argc] is not null");
    for (std::size_t i = 0; i < expected.size() && i < call.argv.size(); ++i) {
        ZP_CHECK_MSG(call.argv[i] == expected[i], where + ": argument " + std::to_string(i)
                         + " is " + zpcheck::show(call.argv[i]) + ", expected "
                         + zpcheck::show(expected[i]));
    }
}

void testCodePage()
{
    // The expectations below are bytes of Windows-1252; the Wine wrapper runs with an
    // English UTF-8 locale, which gives that code page.
    ZP_CHECK_MSG(GetACP() == 1252, "ANSI code page is " + std::to_string(GetACP()));
}

void testProcessCommandLine()
{
    reset(0);
    ZP_CHECK(zpProcessEntry(recordingMain) == 0);
    ZP_CHECK_MSG(call.argc == 5, "run this program through CTest, which passes its arguments");
    if (call.argc != 5)
        return;
    const std::string program = call.argv[0];
    const std::string suffix = "tst_processentry.exe";
    ZP_CHECK_MSG(program.size() > suffix.size()
                     && program.compare(program.size() - suffix.size(), suffix.size(), suffix) == 0,
                 "argv[0] is " + zpcheck::show(program));
    checkArguments("process command line",
                   {program, "plain", "two words", "say \"hi\"", "Gr\xfc\xdf" "e"});
}

void testSplitAndConvert()
{
    struct Row
    {
        const char *tag;
        const wchar_t *commandLine;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"ascii", L"prog.exe plain ascii", {"prog.exe", "plain", "ascii"}},
        {"spaces and quotes",
         L"\"C:\\Program Files\\prog.exe\" \"two words\" \"say \\\"hi\\\"\" a\"b c\"d",
         {"C:\\Program Files\\prog.exe", "two words", "say \"hi\"", "ab cd"}},
        {"backslashes", L"prog.exe C:\\dir\\ \"C:\\with space\\\\\" \\\\server\\share",
         {"prog.exe", "C:\\dir\\", "C:\\with space\\", "\\\\server\\share"}},
        {"empty argument", L"prog.exe \"\" x", {"prog.exe", "", "x"}},
        {"umlauts", L"prog.exe Gr\u00fc\u00dfe \u00c4rger", {"prog.exe", "Gr\xfc\xdf" "e", "\xc4rger"}},
        // Beyond Latin-1: proves the conversion uses the code page, not a truncation.
        {"euro sign", L"prog.exe 5\u20ac", {"prog.exe", "5\x80"}},
        {"character outside the code page", L"prog.exe \u0416x", {"prog.exe", "?x"}},
    };
    for (const Row &row : rows) {
        reset(0);
        substitutedCommandLine = row.commandLine;
        commandLineSeen = nullptr;
        ZP_CHECK_MSG(zpProcessEntry(recordingMain, substitutingSplitter) == 0, row.tag);
        ZP_CHECK_MSG(commandLineSeen == GetCommandLineW(),
                     std::string(row.tag) + ": the splitter did not get the process command line");
        checkArguments(row.tag, row.expected);
    }
}

void testResultOfMain()
{
    substitutedCommandLine = L"prog.exe";
    for (int result : {0, 1, 42, -7}) {
        reset(result);
        ZP_CHECK_MSG(zpProcessEntry(recordingMain, substitutingSplitter) == result,
                     "main returned " + std::to_string(result));
        ZP_CHECK(call.count == 1);
    }
}

void testUnsplittableCommandLine()
{
    reset(0);
    ZP_CHECK(zpProcessEntry(recordingMain, failingSplitter) == -1);
    ZP_CHECK_MSG(call.count == 0, "main ran although the command line could not be split");
}

} // namespace

int main()
{
    // Checked first: the argument array of this very process is what the test looks at.
    testProcessCommandLine();
    testCodePage();
    testSplitAndConvert();
    testResultOfMain();
    testUnsplittableCommandLine();
    return zpCheckSummary("tst_processentry");
}
