#pragma once

// The e-mail rule written out the long way, as a reference for both the tool's check and the
// service's: a local part of atoms (ASCII letters, digits and !#$%&'*+-/=?^_`{|}~) with single
// dots between them, an '@', then ([a-zA-Z0-9_\-\.]+)\.[a-zA-Z]{2,63} to the true end of the
// text: try every length of the letter ending and every '@' before it.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace zpfuzz {

inline bool referenceEmailUnits(const std::vector<std::uint32_t> &s)
{
    const auto inClass = [](std::uint32_t c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || c == '_' || c == '-' || c == '.';
    };
    const auto isAtomChar = [](std::uint32_t c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return true;
        for (const char special : std::string("!#$%&'*+-/=?^_`{|}~")) {
            if (c == static_cast<unsigned char>(special))
                return true;
        }
        return false;
    };
    // s[0..to) as atoms with single dots between them.
    const auto isDotAtom = [&](std::size_t to) {
        bool atomStarted = false;
        for (std::size_t i = 0; i < to; ++i) {
            if (s[i] == '.') {
                if (!atomStarted)
                    return false;
                atomStarted = false;
            } else if (isAtomChar(s[i])) {
                atomStarted = true;
            } else {
                return false;
            }
        }
        return atomStarted;
    };
    const auto isLetter
        = [](std::uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const std::size_t n = s.size();
    if (n == 0)
        return false;

    // outside[i]: how many of s[0..i) lie outside the class.
    std::vector<std::size_t> outside(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        outside[i + 1] = outside[i] + (inClass(s[i]) ? 0 : 1);
    const auto allInClass
        = [&](std::size_t from, std::size_t to) { return outside[to] - outside[from] == 0; };

    const std::size_t end = n;
    for (std::size_t letters = 2; letters <= 63 && letters + 1 <= end; ++letters) {
        const std::size_t dot = end - letters - 1;
        if (s[dot] != '.')
            continue;
        bool ending = true;
        for (std::size_t i = dot + 1; i < end; ++i)
            ending = ending && isLetter(s[i]);
        if (!ending)
            continue;
        // at least one character on either side of the '@'
        for (std::size_t at = 1; at + 1 < dot; ++at) {
            if (s[at] == '@' && isDotAtom(at) && allInClass(at + 1, dot))
                return true;
        }
    }
    return false;
}

inline bool referenceEmail(const QString &text)
{
    std::vector<std::uint32_t> units;
    units.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        units.push_back(c.unicode());
    return referenceEmailUnits(units);
}

inline bool referenceEmail(const std::string &bytes)
{
    std::vector<std::uint32_t> units;
    units.reserve(bytes.size());
    for (const char c : bytes)
        units.push_back(static_cast<unsigned char>(c));
    return referenceEmailUnits(units);
}

} // namespace zpfuzz
