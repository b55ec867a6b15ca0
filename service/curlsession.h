#pragma once

#include <atomic>
#include <curl/curl.h>
#include <string>
#include <string_view>
#include <vector>

namespace supportservice {

// One libcurl handle for the transfers of one forwarder thread, set up the same way for each:
// no signals (threads), bounded waits, certificates checked (against caFile where given, else
// the system's authorities), no redirects, and the transfer cut when stop is set.
class CurlSession final
{
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession &) = delete;
    CurlSession &operator=(const CurlSession &) = delete;

    // How long a connection may take to open, and the slowest a transfer may be for a minute.
    static constexpr long connectSeconds = 15;
    static constexpr long lowSpeedBytes = 256;
    static constexpr long lowSpeedSeconds = 60;
    // The most a destination's answer may hold; more is not an answer we read.
    static constexpr std::size_t maxAnswerBytes = 1024 * 1024;

    // Starts a new transfer: the handle's earlier options are dropped. protocols as libcurl
    // names them ("http,https", "smtp,smtps").
    CURL *begin(const char *protocols, const std::string &caFile, const std::atomic<bool> &stop);
    // What went wrong, in libcurl's words.
    std::string problem(CURLcode code) const;

    // The answer collected by a transfer begun with collectAnswer().
    void collectAnswer();
    const std::string &answer() const { return m_answer; }
    bool answerTooLarge() const { return m_answerTooLarge; }

private:
    static int progress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static int abortOnClose(void *, curl_socket_t socket, curlsocktype purpose);
    static std::size_t collect(char *data, std::size_t size, std::size_t count, void *self);

    CURL *m_curl;
    char m_error[CURL_ERROR_SIZE];
    const std::atomic<bool> *m_stop = nullptr;
    std::string m_answer;
    bool m_answerTooLarge = false;
};

// A list of header lines for libcurl, freed with the object.
class CurlHeaders final
{
public:
    CurlHeaders() = default;
    ~CurlHeaders() { curl_slist_free_all(m_list); }
    CurlHeaders(const CurlHeaders &) = delete;
    CurlHeaders &operator=(const CurlHeaders &) = delete;
    void add(const std::string &line) { m_list = curl_slist_append(m_list, line.c_str()); }
    curl_slist *list() const { return m_list; }

private:
    curl_slist *m_list = nullptr;
};

std::string base64Encoded(std::string_view bytes);

} // namespace supportservice
