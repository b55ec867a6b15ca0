#pragma once

// A minimal check harness for the Win32 test programs, which run under Wine without the
// toolkit: ZP_CHECK records a failure with its place and goes on; zpCheckSummary prints the
// "N passed, N failed" line and gives the process exit code.

#include <cstdio>
#include <string>

namespace zpcheck {

inline int &passed()
{
    static int count = 0;
    return count;
}

inline int &failed()
{
    static int count = 0;
    return count;
}

inline bool record(bool ok, const char *expression, const std::string &detail, const char *file,
                   int line)
{
    if (ok) {
        ++passed();
    } else {
        ++failed();
        std::printf("FAIL %s:%d: %s%s%s\n", file, line, expression, detail.empty() ? "" : " -- ",
                    detail.c_str());
    }
    return ok;
}

// Readable form of a wide string for failure messages: ASCII as is, the rest as \uXXXX.
inline std::string show(const std::wstring &text)
{
    std::string out = "\"";
    for (wchar_t c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out + "\"";
}

inline std::string show(const std::string &bytes)
{
    std::string out = "\"";
    for (char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f) {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", u);
            out += escape;
        }
    }
    return out + "\"";
}

} // namespace zpcheck

#define ZP_CHECK(condition) zpcheck::record((condition), #condition, std::string(), __FILE__, __LINE__)
#define ZP_CHECK_MSG(condition, detail) \
    zpcheck::record((condition), #condition, (detail), __FILE__, __LINE__)
#define ZP_CHECK_EQUAL(actual, expected) \
    zpcheck::record((actual) == (expected), #actual " == " #expected, \
                    "got " + zpcheck::show(actual) + ", expected " + zpcheck::show(expected), \
                    __FILE__, __LINE__)

inline int zpCheckSummary(const char *program)
{
    std::printf("%s: %d passed, %d failed\n", program, zpcheck::passed(), zpcheck::failed());
    return zpcheck::failed() == 0 && zpcheck::passed() > 0 ? 0 : 1;
}
