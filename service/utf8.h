#pragma once

#include <string_view>

namespace supportservice {

// Whether text is well-formed UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing
// above U+10FFFF). The service files only text that is.
bool isValidUtf8(std::string_view text);

} // namespace supportservice
