// The executable's Windows entry point. The toolkit's own entry-point library is not linked
// (qt_no_entrypoint), and main() in main.cpp is compiled as zpApplicationMain on Windows:
// with MinGW the runtime would otherwise call main() directly and never reach WinMain, and
// C++ forbids calling main() from the program.

#include "app/zpprocessentry_win.h"

#include <cstdio>

int zpApplicationMain(int argc, char *argv[]);

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const int result = zpProcessEntry(zpApplicationMain);
    // When main() returns, everything the program keeps is written (the draft, the list of
    // sent requests, the settings) and the toolkit has shut down. What ExitProcess would run
    // next, the libraries' detach handlers, now and then never returned from the C++ runtime's
    // under Wine once the packing thread of a send had run, and left a process without a
    // window that did not end. Nothing is left to do there, so the process ends here.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(result));
    return result;
}
