#include "shell/zpquitsignals.h"

#include <QtGlobal>

void zpQuitOnSignals(std::function<void()> beforeQuit)
{
    // A windowed Windows program is ended by its window's close or the session's end, both of
    // which the dialog and the toolkit's session management handle.
    Q_UNUSED(beforeQuit)
}
