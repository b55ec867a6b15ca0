#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace supportservice {

// A small streaming JSON writer for the request record: objects, arrays, strings and
// integers, indented two spaces. Strings are escaped per RFC 8259; bytes that are not valid
// UTF-8 become U+FFFD so the file always parses.
class JsonWriter final
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void value(std::string_view text);
    void value(const char *text) { value(std::string_view(text)); }
    void value(std::int64_t number);
    void value(std::uint64_t number);
    void value(int number) { value(static_cast<std::int64_t>(number)); }

    const std::string &text() const { return m_text; }

    static std::string quoted(std::string_view text);
    static bool isValidUtf8(std::string_view text);

private:
    void beforeValue();
    void newline();

    struct Level
    {
        bool isObject = false;
        bool empty = true;
    };
    std::string m_text;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};

} // namespace supportservice
