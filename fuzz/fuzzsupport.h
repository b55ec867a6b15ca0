#pragma once

// Shared pieces of the fuzz targets: turning the fuzzer's bytes into texts, failing loudly
// when an invariant breaks, and the toolkit set-up the widget targets need.

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// An invariant that does not hold is a finding: print it and abort, so that the fuzzer keeps
// the input that broke it.
#define ZP_FUZZ_CHECK(condition, what)                                                             \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr,                                                                   \
                         "invariant broken: %s (%s) at %s:%d\n",                                   \
                         (what),                                                                   \
                         #condition,                                                               \
                         __FILE__,                                                                 \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace zpfuzz {

// Every pair of bytes is one UTF-16 code unit, little-endian, so any sequence of code units
// (lone surrogates, NUL, noncharacters) can be reached; an odd last byte is dropped.
inline QString utf16FromBytes(const std::uint8_t *data, std::size_t size)
{
    QString text;
    text.reserve(static_cast<qsizetype>(size / 2));
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    return text;
}

// Takes a length-prefixed piece off the front of the input: one byte of length (in bytes),
// then that many bytes, or what is left.
struct ByteReader
{
    const std::uint8_t *data;
    std::size_t size;

    bool atEnd() const { return size == 0; }

    std::uint8_t byte()
    {
        if (size == 0)
            return 0;
        const std::uint8_t value = *data;
        ++data;
        --size;
        return value;
    }

    QByteArray bytes(std::size_t count)
    {
        if (count > size)
            count = size;
        QByteArray out(reinterpret_cast<const char *>(data), static_cast<qsizetype>(count));
        data += count;
        size -= count;
        return out;
    }

    QByteArray piece() { return bytes(byte()); }
    QByteArray rest() { return bytes(size); }
};

// Makes the offscreen platform the default, keeps the standard folders away from the real
// ones and silences the toolkit's messages (the URL builder logs the system on every call);
// call before the application object is made.
inline void prepareToolkit()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "fatal: %s\n", qPrintable(text));
            std::abort();
        }
    });
}

} // namespace zpfuzz
