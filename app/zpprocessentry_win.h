#pragma once

// The Windows process entry, written against Win32 alone so that it can be built and checked
// without the toolkit. WinMain (zpwinmain_win.cpp) hands it the program's main().

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

using ZpMainFunction = int (*)(int argc, char *argv[]);
using ZpCommandLineSplitter = LPWSTR *(WINAPI *)(LPCWSTR commandLine, int *argumentCount);

// Splits the process's wide command line with split, converts every argument to the
// system ANSI code page, and runs mainFunction with the converted, null-terminated argument
// array; returns its result. Returns -1 without running mainFunction when the command line
// cannot be split or an argument cannot be converted.
int zpProcessEntry(ZpMainFunction mainFunction, ZpCommandLineSplitter split = CommandLineToArgvW);
