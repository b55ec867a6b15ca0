#include "service/secretfile.h"

#include "service/privatefile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace supportservice {

namespace {

// What a file that is not a regular one is, for the message.
std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return " but a folder";
    if (S_ISFIFO(mode))
        return " but a FIFO (named pipe)";
    if (S_ISSOCK(mode))
        return " but a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return " but a device";
    return std::string();
}

} // namespace

bool readSecretFile(const std::filesystem::path &file, std::string &secret, std::string &error)
{
    constexpr std::size_t maxBytes = 4096;
    // Without blocking: a FIFO or a device put in the file's place would otherwise hold the
    // hand-off (and a stop) in open() until something writes to it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot read the secret file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error
            = "the secret file " + file.string() + " is not a regular file" + kindOf(info.st_mode);
        return false;
    }
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        error = "the secret file " + file.string()
                + " must belong to the service's user and be readable by it alone (chmod 600)";
        return false;
    }
    std::string content = readAtMostAndClose(fd, maxBytes);
    if (content.size() > maxBytes) {
        error = "the secret file " + file.string() + " is larger than 4 KiB";
        return false;
    }
    content = content.substr(0, content.find_first_of("\r\n"));
    if (content.empty()) {
        error = "the secret file " + file.string() + " is empty";
        return false;
    }
    secret = std::move(content);
    return true;
}

} // namespace supportservice
