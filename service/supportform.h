#pragma once

#include "refusal.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// What a support request says, and the rules it must keep: the query fields of its URL and
// the parts of its form, as the tool sends them.

using NameValues = std::vector<std::pair<std::string, std::string>>;

// Query fields the tool always sends; action, jp and appid have fixed values.
inline constexpr std::array<const char *, 7> queryNames
    = {"action", "jp", "os", "version", "email", "name", "appid"};
// The text parts, in the order the tool sends them; the archive, "zip", comes last.
inline constexpr std::array<const char *, 5> textPartNames
    = {"email", "ticket", "subject", "problem", "standalone"};

// The value of name, which the checks below found exactly once.
const std::string &valueOf(const NameValues &values, const char *name);

// The parts of a multipart body as they arrived: text parts in memory, the archive in a file.
struct ReceivedPart
{
    std::string name;
    std::string filename;
    std::string content; // empty for the archive, which is in the upload file
    bool inFile = false;
};

struct ReceivedForm
{
    std::vector<ReceivedPart> parts;

    std::size_t count(const char *name) const;
    // A part the checks found exactly once.
    const ReceivedPart &part(const char *name) const;
};

Verdict checkQuery(const NameValues &query);
Verdict checkForm(const ReceivedForm &form);

// The tool's own e-mail rule, so the service refuses exactly what the tool would not send.
bool isValidEmailAddress(const std::string &address);
