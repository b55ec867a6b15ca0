#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class QHttpMultiPart;

// Requests for the service built from plain bytes, for the tests that post to it without the
// tool: the text parts in the order given, then the archive as the "zip" part.
QHttpMultiPart *zpFormBody(const QList<QPair<QByteArray, QByteArray>> &texts,
                           const QByteArray &archive,
                           bool textContentType = true);

// CRC-32 as zip files record it, for archives written byte by byte.
quint32 zpCrc32(const QByteArray &data);
