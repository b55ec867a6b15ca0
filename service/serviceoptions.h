#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Command line of the service. Everything has a default, so the service starts without any.
struct ServiceOptions
{
    std::string listenAddress = "127.0.0.1";
    int port = 8443; // 0: any free port, reported on standard error
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    std::filesystem::path dataDir;  // generated certificate; default below
    std::filesystem::path spoolDir; // received requests; default <dataDir>/spool
    std::size_t maxBytes = 64 * 1024 * 1024;
    bool help = false;
};

// The per-user data folder of the service: $XDG_DATA_HOME/supportcourier-service, or
// ~/.local/share/supportcourier-service without it.
std::filesystem::path defaultDataDir();

// Parses argv; on a mistake returns nothing and sets error to a one-line explanation.
std::optional<ServiceOptions> parseServiceOptions(int argc, char **argv, std::string &error);

const char *serviceUsage();
