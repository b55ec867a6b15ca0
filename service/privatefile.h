#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace supportservice {

// Replaces file with content: written to temporary (on the same file system), private (0600)
// whatever the file-creation mask, flushed, and renamed over file, so that a reader or a crash
// sees the old content or the new, never a part. With syncFolder the rename itself is flushed
// too. A failed write leaves no temporary behind.
bool replaceFileAside(const std::filesystem::path &file,
                      const std::filesystem::path &temporary,
                      const std::string &content,
                      bool syncFolder,
                      std::string &error);

// Reads at most limit + 1 bytes of the open descriptor fd (so that a reader sees whether there
// was more than limit) and closes it; a read error ends the reading.
std::string readAtMostAndClose(int fd, std::size_t limit);

} // namespace supportservice
