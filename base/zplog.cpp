/*
 * Toolkit messages are dropped; the tool's own messages reach one global observer if set.
 */
#include "base/zplog.h"

namespace {
ZpLogObserver g_logObserver = nullptr;
}

void zpMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Q_UNUSED(type)
    Q_UNUSED(context)
    Q_UNUSED(text)
}

void zpLogMessage(const QString &message)
{
    if (g_logObserver)
        g_logObserver(message);
}

// Returns the displaced observer, so a caller can put it back afterwards.
ZpLogObserver zpSetLogObserver(ZpLogObserver observer)
{
    const ZpLogObserver previous = g_logObserver;
    g_logObserver = observer;
    return previous;
}
