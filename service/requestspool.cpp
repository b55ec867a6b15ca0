#include "requestspool.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool writeWholeFile(const fs::path &path, const std::string &content, std::string &error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
    if (fd < 0) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    const char *data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = "cannot write " + path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The rename that publishes the request must not overtake the data on its way to disk.
    if (::fsync(fd) != 0) {
        error = "cannot flush " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot close " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void syncDirectory(const fs::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

RequestSpool::RequestSpool(fs::path root)
    : m_root(std::move(root))
    , m_incoming(m_root / ".incoming")
{}

bool RequestSpool::prepare(std::string &error)
{
    std::error_code failure;
    fs::create_directories(m_root, failure);
    if (!failure) {
        fs::remove_all(m_incoming, failure);
        if (!failure)
            fs::create_directories(m_incoming, failure);
    }
    if (failure) {
        error = "cannot prepare the spool folder " + m_root.string() + ": " + failure.message();
        return false;
    }
    return true;
}

std::string RequestSpool::newRequestId() const
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);

    unsigned char random[6];
    if (RAND_bytes(random, sizeof random) != 1) {
        // Without the generator fall back to something that still differs between threads.
        const auto fallback = static_cast<unsigned long long>(std::clock())
                              ^ reinterpret_cast<std::uintptr_t>(&stamp);
        for (std::size_t i = 0; i < sizeof random; ++i)
            random[i] = static_cast<unsigned char>(fallback >> (8 * i));
    }
    static const char hex[] = "0123456789abcdef";
    std::string id = stamp;
    id += '-';
    for (unsigned char byte : random) {
        id += hex[byte >> 4];
        id += hex[byte & 0x0f];
    }
    return id;
}

bool RequestSpool::store(const std::string &id,
                         const std::string &requestJson,
                         const std::string &archive,
                         std::string &error) const
{
    const fs::path assembling = m_incoming / id;
    const fs::path finished = m_root / id;

    std::error_code failure;
    if (fs::exists(finished, failure)) {
        error = "request id " + id + " is taken";
        return false;
    }
    if (!fs::create_directory(assembling, failure)) {
        error = "cannot create " + assembling.string() + ": "
                + (failure ? failure.message() : std::string("it exists"));
        return false;
    }

    const bool written = writeWholeFile(assembling / "archive.zip", archive, error)
                         && writeWholeFile(assembling / "request.json", requestJson, error);
    if (written) {
        syncDirectory(assembling);
        fs::rename(assembling, finished, failure);
        if (!failure) {
            syncDirectory(m_root);
            return true;
        }
        error = "cannot move the request into the spool: " + failure.message();
    }
    fs::remove_all(assembling, failure);
    return false;
}
