/*
 * Wraps one libcurl easy handle that is reused across transfers. begin() resets it and applies the
 * same limits, certificate checks and callbacks each time, collectAnswer() optionally gathers the
 * response into memory, and problem() turns a result code into text using the state the callbacks
 * left behind. base64Encoded() encodes bytes with OpenSSL.
 */
#include "service/curlsession.h"

#include <openssl/evp.h>
#include <sys/socket.h>

namespace supportservice {

CurlSession::CurlSession()
    : m_curl(curl_easy_init())
    , m_error{}
{}

CurlSession::~CurlSession()
{
    curl_easy_cleanup(m_curl);
}

CURL *
CurlSession::begin(const char *protocols, const std::string &caFile, const std::atomic<bool> &stop)
{
    // If curl_easy_init failed, every begin() returns nullptr, so callers must check the result.
    // curl_easy_reset drops all earlier options, including a write callback set by an earlier
    // collectAnswer().
    if (!m_curl)
        return nullptr;
    curl_easy_reset(m_curl);
    // The buffer is cleared so problem() never reports an earlier transfer's text. Because it is a
    // member, it outlives every transfer that libcurl writes into it.
    m_error[0] = '\0';
    m_stop = &stop;
    m_answer.clear();
    m_answerTooLarge = false;
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, lowSpeedBytes);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        curl_easy_setopt(m_curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(m_curl, CURLOPT_SOCKOPTFUNCTION, &CurlSession::abortOnClose);
    // Progress reporting must be switched on for the transfer-info callback to run, and that
    // callback is what checks stop.
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &CurlSession::progress);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
    return m_curl;
}

void CurlSession::collectAnswer()
{
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &CurlSession::collect);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
}

std::string CurlSession::problem(CURLcode code) const
{
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return "the service is stopping";
    // When collect() takes fewer bytes than it was given, libcurl fails with a write error. The
    // flag tells that case apart from other write failures.
    if (code == CURLE_WRITE_ERROR && m_answerTooLarge)
        return "the answer was larger than " + std::to_string(maxAnswerBytes) + " bytes";
    return m_error[0] ? std::string(m_error) : std::string(curl_easy_strerror(code));
}

int CurlSession::abortOnClose(void *, curl_socket_t socket, curlsocktype purpose)
{
    // A connection closed before its transfer ended (the transfer cut, the process ended) is
    // reset, and what it had not sent yet is dropped: a half-sent request must not arrive
    // later on its own, after another attempt.
    if (purpose == CURLSOCKTYPE_IPCXN) {
        // Linger on with a zero timeout makes closing the socket reset the connection and discard
        // unsent data, instead of finishing it in the background.
        const linger abort{1, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    return CURL_SOCKOPT_OK;
}

int CurlSession::progress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *session = static_cast<CurlSession *>(self);
    // Any nonzero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK, which problem()
    // reports as the service stopping.
    return session->m_stop && session->m_stop->load() ? 1 : 0;
}

std::size_t CurlSession::collect(char *data, std::size_t size, std::size_t count, void *self)
{
    auto *session = static_cast<CurlSession *>(self);
    const std::size_t bytes = size * count;
    // The limit is checked before appending, so the answer never exceeds maxAnswerBytes. A chunk
    // that would cross the limit is dropped whole.
    if (session->m_answer.size() + bytes > maxAnswerBytes) {
        session->m_answerTooLarge = true;
        return 0;
    }
    session->m_answer.append(data, bytes);
    return bytes;
}

std::string base64Encoded(std::string_view bytes)
{
    // The size is four characters per three input bytes, rounded up, plus one for the NUL that
    // EVP_EncodeBlock writes. For 4 input bytes that is 4 × 2 + 1 = 9; 8 are written, and the
    // string is trimmed to 8. Empty input gives an empty string.
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // In pieces, as EVP_EncodeBlock takes an int length.
    constexpr std::size_t piece = 3 * 1024 * 1024;
    std::size_t written = 0;
    // Every piece but the last is a multiple of three bytes, so no padding appears mid-stream.
    // Each piece's output starts where the previous one ended, overwriting that piece's NUL.
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t length = std::min(piece, bytes.size() - at);
        written += static_cast<std::size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char *>(encoded.data() + written),
                            reinterpret_cast<const unsigned char *>(bytes.data() + at),
                            static_cast<int>(length)));
    }
    encoded.resize(written);
    return encoded;
}

} // namespace supportservice
