#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace supportservice {

// One request of the spool as the forwarders see it: what request.json recorded and where its
// archive lies.
struct FiledRequest
{
    std::string id;
    std::filesystem::path folder;
    // What names the request at a destination, whatever copy of it arrives there: its
    // Idempotency-Key, or its own id when it came without one.
    std::string identity;
    std::string received; // UTC, as recorded
    std::string email;
    std::string name;
    std::string subject;
    std::string problem;
    std::string ticketNumber;
    std::string language;
    std::string operatingSystem;
    std::string version;
    // Which editions' data came along, from the archive's folders: "Zephane 9", "Zephane Vivid
    // 9", both with ", " between them, or empty.
    std::string edition;
    std::filesystem::path archive;
};

// The editions whose folders hold entries of the archive (its screenshot aside).
std::string editionsOf(const std::vector<std::string> &entryNames);
// The system as a person reads it, from the tool's "os" field: "Linux12.0__64" is
// "Linux 12.0 64-bit", "Win10.0__64" "Windows 10 64-bit"; anything else as it is.
std::string readableSystem(const std::string &os);

// Reads the request in folder. False, with the reason, when the folder is not a complete
// request (no request.json that parses and names this folder, or no archive.zip).
bool loadFiledRequest(const std::filesystem::path &folder,
                      FiledRequest &request,
                      std::string &error);

// The screenshot the tool put into the archive: the first entry in a "Screenshot" folder named
// as a JPEG picture. What it is comes from its bytes, not its name: jpeg only when its header
// parses as one (jpegHeaderParses).
struct ArchivePicture
{
    std::string name;        // the entry's file name without its folders, as stored
    std::string fileName;    // a safe file name for headers (safeFileName)
    std::uint64_t index = 0; // the entry's index in the archive
    std::uint64_t size = 0;  // uncompressed bytes
    bool jpeg = false;       // its header parses as a JPEG
};
// Nothing when the archive carries no such entry. Entries larger than maxBytes are left out
// (error says so), as are unreadable archives. Reads no more than the entry's first 64 KiB.
std::optional<ArchivePicture>
screenshotOf(const std::filesystem::path &archive, std::uint64_t maxBytes, std::string &error);

// How far into a picture its frame header must be found.
constexpr std::size_t jpegHeaderWindow = 64 * 1024;
// Whether the start of a file parses as a JPEG: SOI, then marker segments walked to a frame
// header (SOF0 to SOF15 but DHT, JPG and DAC) with a height and width of 1 to 65535 and 1 to 4
// components, all within start.
bool jpegHeaderParses(std::string_view start);

// When the request was filed, read from its id (UTC time to the second, then random digits);
// nothing for a name that is not a request id.
std::optional<std::chrono::system_clock::time_point> filedAt(const std::string &id);

} // namespace supportservice
