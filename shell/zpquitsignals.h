#pragma once

#include <functional>

// The requests to end the program that come from outside its windows. On Unix the signals
// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C in the terminal, the terminal closed): the
// handler only writes a byte into a pipe, and the event loop runs beforeQuit and then ends
// every event loop as a normal quit does. Windows has no such signals for a windowed program;
// its logoff reaches the program through the toolkit's session management.
void zpQuitOnSignals(std::function<void()> beforeQuit);
