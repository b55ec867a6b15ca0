/*
 * Creates and stores the service's fallback TLS identity, and reads certificate fingerprints back,
 * all through OpenSSL. generateSelfSignedCertificate makes a P-256 key and a version-3 certificate
 * for localhost and the loopback addresses, and signs it with SHA-256. It then writes the key and
 * the certificate to ".new" files, which are flushed, synced and renamed over the paths that
 * selfSignedCertificateFiles names. The deleter structs let unique_ptr free each OpenSSL object
 * and stdio file on every early return. certificateFingerprint reads the first certificate of a
 * PEM file and renders its SHA-256 digest as hex pairs.
 */
#include "service/selfsignedcertificate.h"

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace supportservice {

namespace {

// Deleters that let unique_ptr release OpenSSL keys, certificates, big numbers and stdio files on
// every return path, including each early error return below.
struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct X509Free
{
    void operator()(X509 *cert) const { X509_free(cert); }
};
struct BnFree
{
    void operator()(BIGNUM *bn) const { BN_free(bn); }
};
struct FileClose
{
    void operator()(FILE *file) const { std::fclose(file); }
};

// Appends the oldest queued OpenSSL error, if any, to what. It then empties the thread's error
// queue, so a later failure does not report this one's cause.
std::string opensslError(const char *what)
{
    std::string text = what;
    const unsigned long code = ERR_get_error();
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += ": ";
        text += buffer;
    }
    ERR_clear_error();
    return text;
}

// Builds one extension from its config-style text with cert as both subject and issuer, which a
// self-signed "hash" key identifier needs, and appends it at the end. The temporary extension is
// freed whether or not adding it succeeded.
bool addExtension(X509 *cert, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const int added = X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
    return added == 1;
}

// Opens path for writing with the given mode bits, replacing a leftover of an earlier try.
std::unique_ptr<FILE, FileClose> createFile(const std::filesystem::path &path, mode_t mode)
{
    ::unlink(path.c_str());
    // Because of O_EXCL, open fails rather than writing into a path that was recreated after the
    // unlink. The mode applies from creation, so the key file never exists with wider bits than
    // asked for.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return nullptr;
    // If fdopen fails, no FILE owns the descriptor, so it is closed here.
    FILE *file = ::fdopen(fd, "w");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FILE, FileClose>(file);
}

// Flush and fsync put the data on disk before the rename. On failure the deleter closes the file.
// fclose is checked separately because it can report a late write error.
bool finishFile(std::unique_ptr<FILE, FileClose> file)
{
    if (std::fflush(file.get()) != 0 || ::fsync(::fileno(file.get())) != 0)
        return false;
    return std::fclose(file.release()) == 0;
}

} // namespace

CertificateFiles selfSignedCertificateFiles(const std::filesystem::path &dataDir)
{
    return {dataDir / "localhost-cert.pem", dataDir / "localhost-key.pem"};
}

bool generateSelfSignedCertificate(const CertificateFiles &files, std::string &error)
{
    std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_EC_gen("P-256"));
    if (!key) {
        error = opensslError("cannot generate a key");
        return false;
    }

    // Below, version value 2 means X.509 v3, which extensions require. Validity starts an hour in
    // the past and ends 825 days ahead.
    std::unique_ptr<X509, X509Free> cert(X509_new());
    std::unique_ptr<BIGNUM, BnFree> serial(BN_new());
    if (!cert || !serial) {
        error = opensslError("out of memory");
        return false;
    }
    // A random serial: a browser or client that cached an earlier certificate of the same
    // name must not take the new one for it.
    if (X509_set_version(cert.get(), 2) != 1
        || BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1
        || !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get()))
        || !X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60L * 60L)
        || !X509_time_adj_ex(X509_getm_notAfter(cert.get()), 825, 0, nullptr)
        || X509_set_pubkey(cert.get(), key.get()) != 1) {
        error = opensslError("cannot fill the certificate");
        return false;
    }

    // The issuer is set to the subject name, as a self-signed certificate needs. Each -1,-1
    // appends the entry as a new RDN, and the lambda only adapts text to the unsigned-char API.
    X509_NAME *name = X509_get_subject_name(cert.get());
    const auto text
        = [](const char *value) { return reinterpret_cast<const unsigned char *>(value); };
    if (X509_NAME_add_entry_by_txt(
            name, "O", MBSTRING_ASC, text("SupportCourier local service"), -1, -1, 0)
            != 1
        || X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, text("localhost"), -1, -1, 0) != 1
        || X509_set_issuer_name(cert.get(), name) != 1) {
        error = opensslError("cannot name the certificate");
        return false;
    }

    if (!addExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE")
        || !addExtension(cert.get(), NID_key_usage, "critical,digitalSignature")
        || !addExtension(cert.get(), NID_ext_key_usage, "serverAuth")
        || !addExtension(cert.get(), NID_subject_key_identifier, "hash")
        || !addExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1")) {
        error = opensslError("cannot add the certificate extensions");
        return false;
    }
    // Signing comes after every field and extension, since any later change would invalidate the
    // signature.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) {
        error = opensslError("cannot sign the certificate");
        return false;
    }

    // Temporary names sit beside the targets, so each rename stays within one filesystem and
    // replaces its target in one step.
    const std::filesystem::path keyTemp = files.key.string() + ".new";
    const std::filesystem::path certTemp = files.certificate.string() + ".new";

    // Key 0600, owner only; the certificate below gets 0644.
    auto keyFile = createFile(keyTemp, S_IRUSR | S_IWUSR);
    if (!keyFile
        || PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)
               != 1
        || !finishFile(std::move(keyFile))) {
        error = "cannot write " + keyTemp.string();
        return false;
    }
    auto certFile = createFile(certTemp, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    if (!certFile || PEM_write_X509(certFile.get(), cert.get()) != 1
        || !finishFile(std::move(certFile))) {
        error = "cannot write " + certTemp.string();
        return false;
    }

    // Key first: a crash in between leaves a new key beside an old or missing certificate,
    // which the start-up check finds and replaces, never the other way round.
    std::error_code failure;
    // The certificate is renamed only once the key's rename succeeded. A failure leaves a ".new"
    // file, which the next run's createFile unlinks first.
    std::filesystem::rename(keyTemp, files.key, failure);
    if (!failure)
        std::filesystem::rename(certTemp, files.certificate, failure);
    if (failure) {
        error = "cannot store the certificate: " + failure.message();
        return false;
    }
    return true;
}

std::string certificateFingerprint(const std::filesystem::path &pemFile)
{
    // Returns empty when the file cannot be opened or holds no parsable certificate; the error
    // queue is cleared in the second case.
    std::unique_ptr<FILE, FileClose> file(std::fopen(pemFile.c_str(), "r"));
    if (!file)
        return {};
    std::unique_ptr<X509, X509Free> cert(PEM_read_X509(file.get(), nullptr, nullptr, nullptr));
    if (!cert) {
        ERR_clear_error();
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (X509_digest(cert.get(), EVP_sha256(), digest, &length) != 1)
        return {};
    // Uppercase hex, colon between bytes: bytes 0xAB 0x05 give "AB:05". A SHA-256 digest of 32
    // bytes gives 95 characters.
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        if (i > 0)
            text += ':';
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0f];
    }
    return text;
}

} // namespace supportservice
