// The executable's Windows entry point. The toolkit's own entry-point library is not linked
// (qt_no_entrypoint), and main() in main.cpp is compiled as zpApplicationMain on Windows:
// with MinGW the runtime would otherwise call main() directly and never reach WinMain, and
// C++ forbids calling main() from the program.

#include "app/zpprocessentry_win.h"

int zpApplicationMain(int argc, char *argv[]);

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return zpProcessEntry(zpApplicationMain);
}
