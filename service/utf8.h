#pragma once

#include <cstddef>
#include <string_view>

namespace supportservice {

// Whether text is well-formed UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing
// above U+10FFFF). The service files only text that is.
bool isValidUtf8(std::string_view text);

// The length of well-formed UTF-8 text in UTF-16 code units: how the tool counts the length of
// a field (a character beyond U+FFFF counts twice).
std::size_t utf16Length(std::string_view text);

// Whether well-formed UTF-8 text holds a control character: C0 (line breaks and tabs among
// them), DEL or C1.
bool holdsControlCharacter(std::string_view text);

} // namespace supportservice
