#pragma once

#include "service/filedrequest.h"

#include <curl/curl.h>
#include <filesystem>
#include <string>
#include <string_view>

namespace supportservice {

// Pieces of the MIME parts that the destinations build with libcurl (a mail, a helpdesk's
// upload): header values built by the encoders the standards name (RFC 5322, 2047, 2231),
// never by pasting text between quotes, and parts streamed from the archive rather than held.

// A file name as headers and the file systems of whoever saves it take it: only A-Za-z0-9 and
// "._-" (each other character one "_"), no leading dot, at most maxFileNameLength bytes with
// its extension kept; fallback where nothing of the name is left.
constexpr std::size_t maxFileNameLength = 100;
std::string safeFileName(std::string_view name, std::string_view fallback = "attachment");

// A Content-Disposition value: kind ("inline", "attachment") with filename="<safe name>", and
// the original name as filename*=UTF-8''<percent-encoded> (RFC 2231) where the two differ.
std::string
contentDisposition(std::string_view kind, std::string_view originalName, std::string_view safeName);

// Text beyond printable ASCII (or looking like an encoded word) as RFC 2047 encoded words of
// at most 75 characters, folded; other text as it is. Control characters must be gone before.
std::string encodedWords(std::string_view text);

// A mailbox as From, To and Reply-To take it (RFC 5322): "<address>" alone for an empty name,
// an ASCII name as a quoted string with "\" and '"' escaped, any other as encoded words.
// Control and bidi characters of the name are shown, not obeyed (visibleText).
std::string mailboxHeader(std::string_view displayName, std::string_view address);

// The size of bytes as libcurl's base64 encoder makes them: lines of 76 characters, CRLF
// between them.
std::uint64_t base64EncodedSize(std::uint64_t bytes);

// Makes the part's content the archive entry, read from the archive while libcurl sends it:
// the part's size is known (the entry's) and it can be sent again (a rewind reads it anew).
bool streamArchiveEntry(curl_mimepart *part,
                        const std::filesystem::path &archive,
                        const ArchivePicture &picture,
                        std::string &error);

// The entry whole, for a transfer that cannot stream it; empty (error set) when unreadable.
std::string readArchiveEntry(const std::filesystem::path &archive,
                             const ArchivePicture &picture,
                             std::string &error);

// Writes a copy of archive without the entry at index to copy (replacing it, mode 0600): the
// other entries' compressed data copied as it is, nothing inflated or packed again.
bool copyArchiveWithout(const std::filesystem::path &archive,
                        std::uint64_t index,
                        const std::filesystem::path &copy,
                        std::string &error);

} // namespace supportservice
