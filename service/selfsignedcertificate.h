#pragma once

#include <filesystem>
#include <string>

namespace supportservice {

// The certificate the service uses when none is given: self-signed, for the name localhost and
// the loopback addresses, kept in the data folder so clients see the same one on every start.
struct CertificateFiles
{
    std::filesystem::path certificate;
    std::filesystem::path key;
};

CertificateFiles selfSignedCertificateFiles(const std::filesystem::path &dataDir);

// Generates a new key and certificate into files (key readable by the owner only). Each file
// is written under a temporary name and renamed, so a crash leaves no torn PEM behind.
bool generateSelfSignedCertificate(const CertificateFiles &files, std::string &error);

// SHA-256 fingerprint of the first certificate in a PEM file, as colon-separated hex pairs;
// empty when the file cannot be read.
std::string certificateFingerprint(const std::filesystem::path &pemFile);

} // namespace supportservice
