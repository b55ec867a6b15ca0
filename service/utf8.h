#pragma once

#include <cstddef>
#include <string>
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

// Text as a person may read it where it could otherwise steer the display or the terminal of
// whoever reads it (a mail client, a helpdesk page): C0 controls, DEL, C1 controls and the bidi
// controls (U+200E, U+200F, U+061C, U+202A to U+202E, U+2066 to U+2069) become "<U+202E>"
// escapes, and bytes that are not UTF-8 U+FFFD. With keepLineBreaks, LF and TAB stay and CR LF
// becomes LF; without, they are escaped too.
std::string visibleText(std::string_view utf8, bool keepLineBreaks);

} // namespace supportservice
