#pragma once

#include <filesystem>
#include <string>

namespace supportservice {

// Reads a secret (a token, a password) from its file: a regular file of the service's user
// that nobody else may read or write (no group or other bits), at most 4 KiB; the first line,
// without its line end. Secrets are never taken from the command line, where every user of the
// machine can read them. error names the file and what is wrong with it, never the content.
bool readSecretFile(const std::filesystem::path &file, std::string &secret, std::string &error);

} // namespace supportservice
