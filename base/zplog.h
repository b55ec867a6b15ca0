#pragma once

#include <QString>
#include <QtGlobal>

// The tool writes no log: toolkit messages are dropped by zpMessageHandler and the tool's own
// diagnostics ("<signature> error: ...") end in zpLogMessage, which discards them. Tests can
// observe the diagnostics through zpSetLogObserver.

void zpMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

void zpLogMessage(const QString &message);

using ZpLogObserver = void (*)(const QString &message);
// Installs an observer of zpLogMessage (null to discard again); returns the previous one.
ZpLogObserver zpSetLogObserver(ZpLogObserver observer);

// The full signature of the enclosing function (return type, qualified name, parameter
// types), as the "%1 error: " diagnostics want it.
#define ZP_FUNCTION_SIGNATURE QString::fromLatin1(Q_FUNC_INFO)
