// The service's mail to the helpdesk's intake mailbox, against a small SMTP server of the test's
// own on loopback that announces a size limit and refuses what passes it: the size the mail
// announces and what it sends, the screenshot once and only as what its bytes are, the smaller
// mail that a size bound or a refusal leads to, the Reply-To and file names built rather than
// pasted, and control and bidi characters shown rather than obeyed. Also the text and JPEG
// checks below them.

#include "service/filedrequest.h"
#include "service/maildestination.h"
#include "service/mimeparts.h"
#include "service/outbox.h"
#include "service/utf8.h"
#include "tests/helpers/zpzipbuilder.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <arpa/inet.h>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

using namespace supportservice;
namespace fs = std::filesystem;

namespace {

// An SMTP server on loopback that takes one connection at a time. It advertises SIZE <limit>
// (unless told not to), answers 552 to a MAIL FROM whose SIZE passes the limit and to data that
// does, and keeps every transaction: the MAIL FROM line, the data as the client meant it (dots
// unstuffed) and its answer.
class SmtpSink final
{
public:
    struct Transaction
    {
        std::string mailFrom;
        std::optional<std::uint64_t> announced;
        std::string data;
        bool dataSent = false;
        int reply = 0; // to MAIL FROM when refused there, else to the data
    };

    // Binds to port 0 so the kernel picks a free loopback port. If any step fails the constructor
    // returns early, leaving port() at 0 and no thread running; the listener, if it was opened, is
    // still closed by the destructor.
    explicit SmtpSink(std::uint64_t limit, bool advertiseSize = true)
        : m_limit(limit)
        , m_advertiseSize(advertiseSize)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // length first sizes the address for bind, then getsockname overwrites the address and
        // length with the bound values.
        socklen_t length = sizeof address;
        // The || chain short-circuits: a failed socket() skips bind, and any failed call skips the
        // rest.
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length)
            || ::listen(m_listener, 4)
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length))
            return;
        // The port is known only after getsockname, because bind asked for port 0.
        m_port = ntohs(address.sin_port);
        // Every member is constructed before the body runs, so the mutex and transaction list
        // already exist when serve() starts on its own thread.
        m_thread = std::thread([this] { serve(); });
    }
    // Setting m_stop ends both the accept loop and any open conversation, since every wait()
    // checks the flag at least once per poll period before join.
    ~SmtpSink()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    SmtpSink(const SmtpSink &) = delete;
    SmtpSink &operator=(const SmtpSink &) = delete;

    int port() const { return m_port; }
    // Returns a copy taken under the lock. The serving thread records a transaction before it
    // answers, so a client that has seen the reply already finds its transaction here.
    std::vector<Transaction> transactions()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_transactions;
    }

private:
    // How long a poll waits before it looks at the stop flag again.
    static constexpr int pollMilliseconds = 50;

    // Returns true when the socket is readable, and false once m_stop is set or poll fails, an
    // interrupted poll included. Callers treat false as the end of the connection or of serving.
    bool wait(int socket)
    {
        pollfd ready{socket, POLLIN, 0};
        while (!m_stop) {
            const int got = ::poll(&ready, 1, pollMilliseconds);
            if (got > 0)
                return true;
            if (got < 0)
                return false;
        }
        return false;
    }

    // One line with its CRLF; empty when the connection ended.
    std::string readLine(int socket, std::string &buffer)
    {
        // buffer keeps bytes received past the returned line, so pipelined commands and the
        // following DATA lines are not lost between calls.
        for (;;) {
            const std::size_t end = buffer.find("\r\n");
            if (end != std::string::npos) {
                std::string line = buffer.substr(0, end + 2);
                buffer.erase(0, end + 2);
                return line;
            }
            char chunk[65536];
            if (!wait(socket))
                return std::string();
            const ssize_t got = ::recv(socket, chunk, sizeof chunk, 0);
            // Zero means the peer closed; the empty result then makes converse() return.
            if (got <= 0)
                return std::string();
            buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // MSG_NOSIGNAL makes a write to a peer that has gone away fail with an error instead of
    // raising SIGPIPE; the result of send is not checked.
    static void say(int socket, const std::string &text)
    {
        ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    }

    // Handles one connection at a time, to its end, before it accepts the next; a failed accept is
    // simply retried on the next readable poll.
    void serve()
    {
        while (wait(m_listener)) {
            const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0)
                continue;
            converse(socket);
            ::close(socket);
        }
    }

    // open holds the transaction from an accepted MAIL FROM until its data has been answered or
    // RSET drops it. Without an open transaction, RCPT gets 503 and DATA falls through to 502.
    void converse(int socket)
    {
        std::string buffer;
        std::optional<Transaction> open;
        say(socket, "220 sink.test ESMTP\r\n");
        for (;;) {
            const std::string line = readLine(socket, buffer);
            if (line.empty())
                return;
            // Only the first four characters are compared, upper-cased, so "MAIL FROM:" and "mail
            // from:" both give MAIL. HELO gets 502 like any other unknown verb.
            const std::string verb
                = QByteArray::fromStdString(line.substr(0, 4)).toUpper().toStdString();
            // With SIZE advertised, the answer is two lines: a "250-" continuation and a final
            // "250 SIZE <limit>".
            if (verb == "EHLO") {
                say(socket,
                    m_advertiseSize
                        ? "250-sink.test\r\n250 SIZE " + std::to_string(m_limit) + "\r\n"
                        : std::string("250 sink.test\r\n"));
            } else if (verb == "MAIL") {
                Transaction transaction;
                // Kept without its CRLF, for failure messages in the tests.
                transaction.mailFrom = line.substr(0, line.size() - 2);
                // The parameter name is matched case-sensitively, and stoull reads digits up to
                // the first non-digit: "MAIL FROM:<a@b> SIZE=812345\r\n" gives 812345.
                const std::size_t size = line.find("SIZE=");
                if (size != std::string::npos)
                    transaction.announced = std::stoull(line.substr(size + 5));
                // A refusal here is recorded with dataSent false and never becomes open, so the
                // client has to start a new MAIL transaction.
                if (transaction.announced && *transaction.announced > m_limit) {
                    transaction.reply = 552;
                    record(transaction);
                    say(socket, "552 5.3.4 Message size exceeds fixed limit\r\n");
                    continue;
                }
                // A second MAIL replaces any transaction still open without recording it.
                open = transaction;
                say(socket, "250 OK\r\n");
            } else if (verb == "RCPT") {
                say(socket, open ? "250 OK\r\n" : "503 MAIL first\r\n");
            } else if (verb == "DATA" && open) {
                say(socket, "354 go ahead\r\n");
                // Reads data lines up to the lone dot line; a closed connection in between returns
                // without recording anything.
                for (std::string data = readLine(socket, buffer); data != ".\r\n";
                     data = readLine(socket, buffer)) {
                    if (data.empty())
                        return;
                    // Dot-unstuffing: a line starting with a dot loses that dot, so "..x\r\n" is
                    // stored as ".x\r\n".
                    open->data += data[0] == '.' ? data.substr(1) : data;
                }
                open->dataSent = true;
                // Measured after unstuffing and including every CRLF. This second check refuses
                // oversized data even when SIZE was never advertised or announced, which is how
                // refusal after the data is tested.
                open->reply = open->data.size() > m_limit ? 552 : 250;
                // Recorded before the answer, which ends the client's wait.
                record(*open);
                say(socket,
                    open->reply == 552 ? "552 5.3.4 Message size exceeds fixed limit\r\n"
                                       : "250 OK queued\r\n");
                // Clearing open means the next mail needs its own MAIL FROM.
                open.reset();
            } else if (verb == "QUIT") {
                say(socket, "221 bye\r\n");
                return;
            } else if (verb == "RSET" || verb == "NOOP") {
                // RSET drops an open transaction without recording it.
                open.reset();
                say(socket, "250 OK\r\n");
            } else {
                say(socket, "502 not here\r\n");
            }
        }
    }

    void record(const Transaction &transaction)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_transactions.push_back(transaction);
    }

    // The same bound is advertised in EHLO and enforced on both the announced size and the
    // received data.
    const std::uint64_t m_limit;
    const bool m_advertiseSize;
    int m_listener = -1;
    int m_port = 0;
    // Written by the destructor's thread and read by the serving thread, hence atomic.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // Guards m_transactions only; the other members are fixed before the thread starts or are
    // atomic.
    std::mutex m_mutex;
    std::vector<Transaction> m_transactions;
};

// A journal that never reports an earlier hand-off as in doubt, reports success when asked to mark
// one, and keeps nothing. Each handOver therefore starts from a clean state without anything
// stored on disk.
class NoJournal final : public HandOffJournal
{
public:
    std::optional<std::chrono::system_clock::time_point> inDoubtSince() const override
    {
        return std::nullopt;
    }
    bool markInDoubt(std::string &) override { return true; }
    void clearInDoubt() override {}
};

// A message as the test reads it back: unfolded headers, and its parts' headers and decoded
// bodies.
struct MailPart
{
    // In message order with duplicates kept, so count() can detect a header that appears twice.
    std::vector<std::pair<std::string, std::string>> headers;
    QByteArray body;

    // Case-insensitive and first match wins; an empty string means the header is absent.
    std::string header(const std::string &name) const
    {
        for (const auto &[key, value] : headers) {
            if (QByteArray::fromStdString(key).compare(name.c_str(), Qt::CaseInsensitive) == 0)
                return value;
        }
        return std::string();
    }
    int count(const std::string &name) const
    {
        return int(std::count_if(headers.begin(), headers.end(), [&](const auto &header) {
            return QByteArray::fromStdString(header.first)
                       .compare(name.c_str(), Qt::CaseInsensitive)
                   == 0;
        }));
    }
};

// Splits at the first blank line into headers and body. The body is base64-decoded only when
// Content-Transfer-Encoding is exactly "base64"; with no blank line, everything is header and the
// body is empty.
MailPart readPart(const std::string &text)
{
    MailPart part;
    const std::size_t end = text.find("\r\n\r\n");
    std::string head = text.substr(0, end);
    // Unfolds continuation lines that begin with a space: "Subject: a\r\n b" becomes "Subject: a
    // b". The fold's leading space survives as the separator.
    for (std::size_t fold; (fold = head.find("\r\n ")) != std::string::npos;)
        head.replace(fold, 3, " ");
    for (std::size_t at = 0; at < head.size();) {
        // The last header line has no CRLF after it, so the end of the head stands in for it.
        const std::size_t next = std::min(head.find("\r\n", at), head.size());
        const std::string line = head.substr(at, next - at);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            part.headers.emplace_back(line.substr(0, colon),
                                      line.substr(line.find_first_not_of(' ', colon + 1)));
        at = next + 2;
    }
    const QByteArray body
        = end == std::string::npos ? QByteArray() : QByteArray::fromStdString(text.substr(end + 4));
    // Qt's default base64 decoding skips characters outside the alphabet, so the CRLFs between
    // encoded lines do no harm.
    part.body = part.header("Content-Transfer-Encoding") == "base64" ? QByteArray::fromBase64(body)
                                                                     : body;
    return part;
}

struct ReadMail
{
    MailPart head;
    std::vector<MailPart> parts;

    // Matches Content-Type by prefix, so "image/jpeg" also finds "image/jpeg; name=..."; the first
    // match is returned, or null.
    const MailPart *partOfType(const std::string &type) const
    {
        for (const MailPart &part : parts) {
            if (part.header("Content-Type").rfind(type, 0) == 0)
                return &part;
        }
        return nullptr;
    }
    QString text() const
    {
        const MailPart *part = partOfType("text/plain");
        return part ? QString::fromUtf8(part->body) : QString();
    }
};

// Takes the boundary from the top-level Content-Type and reads each body part between delimiters,
// stopping at the closing delimiter. A message with no boundary parameter yields the head alone
// and no parts.
ReadMail readMail(const std::string &data)
{
    ReadMail mail;
    mail.head = readPart(data);
    const std::string type = mail.head.header("Content-Type");
    const std::size_t at = type.find("boundary=");
    if (at == std::string::npos)
        return mail;
    // Everything after "boundary=" to the end of the header value is taken, quotes removed, so the
    // boundary must be the last parameter.
    std::string boundary = type.substr(at + 9);
    boundary.erase(std::remove(boundary.begin(), boundary.end(), '"'), boundary.end());
    // The delimiter includes its leading CRLF, which also keeps that CRLF out of the preceding
    // part's body.
    const std::string delimiter = "\r\n--" + boundary;
    std::size_t start = data.find(delimiter);
    // Stops at a delimiter followed by "--", the closing one, or when no further delimiter is
    // found.
    while (start != std::string::npos && data.compare(start + delimiter.size(), 2, "--") != 0) {
        // The 2 skips the CRLF that ends the delimiter line.
        const std::size_t content = start + delimiter.size() + 2;
        const std::size_t end = data.find(delimiter, content);
        mail.parts.push_back(readPart(data.substr(content, end - content)));
        start = end;
    }
    return mail;
}

// The entry names of a zip held in memory.
QStringList entriesOf(const QByteArray &archive)
{
    QStringList names;
    zip_error_t error;
    zip_error_init(&error);
    // A freep of 0 tells libzip not to free the buffer, so archive must outlive the zip. On a
    // successful open the zip owns the source and zip_discard releases it; on failure the source
    // is freed here.
    zip_source_t *source
        = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!zip) {
        zip_source_free(source);
        zip_error_fini(&error);
        // A name no test expects, so a part that does not parse as a zip fails the comparison
        // visibly.
        return {QStringLiteral("<not a zip>")};
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index)
        names << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(index), 0));
    zip_discard(zip);
    zip_error_fini(&error);
    return names;
}

// Seeded with the size, so the same size gives the same bytes on every run and failures repeat.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(size);
    for (char &byte : bytes)
        byte = char(generator.generate() & 0xFF);
    return bytes;
}

// Found through QFINDTESTDATA. An unreadable file gives an empty array, which makes the rows that
// use it fail.
QByteArray realJpeg()
{
    QFile file(QFINDTESTDATA("data/screenshot-320x200.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Used both as the request's folder name and as its id. The spool is new for each test run, so the
// fixed identity never collides.
const std::string requestIdentity = "20261214T101500Z-000000000042";

// Defaults for the fields most tests leave alone.
struct Filing
{
    std::string name = "Dana";
    std::string subject = "Scanner stops";
    std::string problem = "It stops after page 1.";
    // Each pair is a path inside the archive and that entry's bytes.
    QList<QPair<QByteArray, QByteArray>> entries;
};

// A complete request in spool, as the service files it, with a real zip of the entries.
FiledRequest fileRequest(const fs::path &spool, const Filing &filing)
{
    const fs::path folder = spool / requestIdentity;
    fs::create_directories(folder);
    nlohmann::ordered_json record;
    record["id"] = requestIdentity;
    record["received"] = "2026-12-14T10:15:00Z";
    record["language"] = "en";
    record["query"] = {{"os", "Linux12.0__64"}, {"version", "9.1.7"}, {"name", filing.name}};
    record["form"] = {{"email", "dana@example.org"},
                      {"ticket", ""},
                      {"subject", filing.subject},
                      {"problem", filing.problem}};
    // The temporary stream flushes and closes at the end of the statement, before loadFiledRequest
    // reads the file.
    std::ofstream(folder / "request.json") << record.dump(2);
    const QByteArray zip = zpStoredZip(filing.entries);
    std::ofstream(folder / "archive.zip", std::ios::binary).write(zip.constData(), zip.size());
    FiledRequest request;
    std::string problem;
    // A load failure is only warned about; the default request returned then fails the later
    // checks.
    if (!loadFiledRequest(folder, request, problem))
        qWarning("%s", problem.c_str());
    return request;
}

// The 25,000,000-byte default is far above every test mail, so parts are left out only where a
// test lowers maxBytes.
MailSettings settingsFor(const SmtpSink &sink, std::uint64_t maxBytes = 25000000)
{
    MailSettings settings;
    settings.url = "smtp://127.0.0.1:" + std::to_string(sink.port());
    settings.to = "intake@helpdesk.example";
    settings.from = "service@courier.example";
    settings.maxBytes = maxBytes;
    return settings;
}

// Builds a fresh destination and journal for every call; the stop flag is never set, so the
// hand-off runs to its end.
HandOffResult handOver(const MailSettings &settings, const FiledRequest &request)
{
    MailDestination mail(settings);
    NoJournal journal;
    const std::atomic<bool> stop{false};
    return mail.handOver(request, journal, stop);
}

// The display name and address of a mailbox header value, as a mail client reads them: a
// quoted string unescaped, or RFC 2047 words decoded.
std::pair<QString, QString> parsedMailbox(const std::string &value)
{
    // The address lies between the last '<' and a final '>'. A value not in that form gives an
    // empty pair, which no test expects.
    const std::size_t angle = value.rfind('<');
    if (angle == std::string::npos || value.back() != '>')
        return {};
    const QString address
        = QString::fromStdString(value.substr(angle + 1, value.size() - angle - 2));
    // The phrase is what precedes the angle bracket, with trailing spaces dropped.
    std::string phrase = value.substr(0, angle);
    while (!phrase.empty() && phrase.back() == ' ')
        phrase.pop_back();
    // Quoted-string form: a backslash takes the next character literally, so "\"Bob \\\\\" <x@y>"
    // yields the name Bob followed by a single backslash.
    if (!phrase.empty() && phrase.front() == '"') {
        std::string name;
        std::size_t at = 1;
        for (; at < phrase.size() && phrase[at] != '"'; ++at) {
            if (phrase[at] == '\\')
                ++at;
            if (at < phrase.size())
                name += phrase[at];
        }
        // Anything after the closing quote is a second word the quote did not hold.
        if (at != phrase.size() - 1)
            return {QStringLiteral("<broken quote>"), address};
        return {QString::fromStdString(name), address};
    }
    // Otherwise every space-separated word must be a UTF-8 base64 encoded word. Their decoded
    // bytes are joined with no space between them, and any other word is reported in the result.
    QByteArray name;
    for (const QByteArray &word : QByteArray::fromStdString(phrase).split(' ')) {
        if (word.isEmpty())
            continue;
        if (!word.startsWith("=?UTF-8?B?") || !word.endsWith("?="))
            return {QStringLiteral("<not an encoded word: %1>").arg(QString::fromUtf8(word)),
                    address};
        // Strips the 10-character "=?UTF-8?B?" prefix and the 2-character "?=" suffix before
        // decoding.
        name += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    return {QString::fromUtf8(name), address};
}

// The file name a mail client saves a part under: filename*, whole or in pieces (RFC 2231),
// else filename.
QString savedName(const std::string &disposition)
{
    // Joins every filename* value, including numbered pieces such as filename*0*= and
    // filename*1*=, in the order they appear, then percent-decodes after the required "UTF-8''"
    // prefix. For example, "filename*0*=UTF-8''a%20; filename*1*=b" gives "a b".
    const QString value = QString::fromStdString(disposition);
    QString extended;
    const QRegularExpression piece(QStringLiteral("filename\\*(?:(\\d+)\\*)?=([^;]*)"));
    for (auto match = piece.globalMatch(value); match.hasNext();)
        extended += match.next().captured(2).trimmed();
    if (!extended.isEmpty()) {
        if (!extended.startsWith(QLatin1String("UTF-8''")))
            return QStringLiteral("<no charset>");
        return QString::fromUtf8(QByteArray::fromPercentEncoding(extended.mid(7).toLatin1()));
    }
    // Without any extended parameter the quoted filename is used, or an empty string if there is
    // none.
    const QRegularExpression plain(QStringLiteral("filename=\"([^\"]*)\""));
    return plain.match(value).captured(1);
}

} // namespace

class tst_ServiceMail final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void visibleText_data();
    void visibleText();
    void jpegHeader_data();
    void jpegHeader();
    void safeFileNames_data();
    void safeFileNames();

    void screenshotGoesOnceAsWhatItIs_data();
    void screenshotGoesOnceAsWhatItIs();
    void largeMailLeavesOut_data();
    void largeMailLeavesOut();
    void refusedAsTooLargeSendsTheSmallerMail_data();
    void refusedAsTooLargeSendsTheSmallerMail();
    void replyToNamesTheRequester_data();
    void replyToNamesTheRequester();
    void controlsShownNotObeyed();

private:
    // init() replaces this before each test function and each of its data rows, and the previous
    // directory is removed along with its request folders.
    std::unique_ptr<QTemporaryDir> m_spool;
    fs::path spool() const { return m_spool->path().toStdString(); }
};

void tst_ServiceMail::init()
{
    m_spool = std::make_unique<QTemporaryDir>();
    QVERIFY(m_spool->isValid());
}

// Each row holds input bytes, whether line breaks are kept, and the exact bytes expected back.
void tst_ServiceMail::visibleText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("keepLineBreaks");
    QTest::addColumn<QByteArray>("expected");

    // Text beyond ASCII that holds no controls passes unchanged even when line breaks are not
    // kept.
    QTest::addRow("plain and beyond ASCII")
        << QByteArray("Übersicht 山田 😀") << false << QByteArray("Übersicht 山田 😀");
    QTest::addRow("right-to-left override")
        << QByteArray("invoice\xE2\x80\xAEgpj.exe") << true << QByteArray("invoice<U+202E>gpj.exe");
    QTest::addRow("every bidi control")
        << QByteArray("\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C\xE2\x80\xAA\xE2\x81\xA6\xE2\x81\xA9")
        << true << QByteArray("<U+200E><U+200F><U+061C><U+202A><U+2066><U+2069>");
    QTest::addRow("escape, bell, DEL, C1") << QByteArray("\x1B[31mred\x07\x7F\xC2\x85") << true
                                           << QByteArray("<U+001B>[31mred<U+0007><U+007F><U+0085>");
    // When line breaks are kept, CRLF becomes LF while a lone LF and a tab stay; a lone CR is
    // still shown as a mark.
    QTest::addRow("line breaks kept, CR LF to LF")
        << QByteArray("one\r\ntwo\n\tthree\rfour") << true
        << QByteArray("one\ntwo\n\tthree<U+000D>four");
    // When they are not kept, CR, LF and tab all become marks, so the value cannot start a new
    // header line such as "Bcc:".
    QTest::addRow("line breaks shown in a line")
        << QByteArray("Hello\r\nBcc: x@y\t") << false
        << QByteArray("Hello<U+000D><U+000A>Bcc: x@y<U+0009>");
    // Each rejected byte becomes its own replacement sequence, so the three bytes after "c" give
    // three of them and the single bytes after "a" and "b" give one each.
    QTest::addRow("invalid UTF-8") << QByteArray("a\xFF"
                                                 "b\xC3"
                                                 "c\xED\xA0\x80"
                                                 "d")
                                   << false
                                   << QByteArray("a\xEF\xBF\xBD"
                                                 "b\xEF\xBF\xBD"
                                                 "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                                                 "d");
    // Characters next to the controls in the code-point space pass through unchanged.
    QTest::addRow("a near neighbour of the controls stays")
        << QByteArray("\xE2\x80\x8D\xE2\x80\xAF\xC2\xA0") << false
        << QByteArray("\xE2\x80\x8D\xE2\x80\xAF\xC2\xA0");
}

void tst_ServiceMail::visibleText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, keepLineBreaks);
    QFETCH(QByteArray, expected);

    QCOMPARE(
        QByteArray::fromStdString(supportservice::visibleText(text.toStdString(), keepLineBreaks)),
        expected);
}

void tst_ServiceMail::jpegHeader_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("jpeg");

    // SOI, an APP0 segment of 16 bytes, then a frame header of the given marker.
    const auto frame = [](quint8 marker, quint16 height, quint16 width, quint8 components) {
        // The explicit length of 20 is required because the literal contains zero bytes, at which
        // a plain C-string constructor would stop.
        QByteArray bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00",
                         20);
        bytes += char(0xFF);
        bytes += char(marker);
        const quint16 length = 8 + 3 * components;
        bytes += char(length >> 8);
        bytes += char(length & 0xFF);
        bytes += char(8);
        bytes += char(height >> 8);
        bytes += char(height & 0xFF);
        bytes += char(width >> 8);
        bytes += char(width & 0xFF);
        bytes += char(components);
        bytes += QByteArray(3 * components, '\x11');
        return bytes;
    };
    QTest::addRow("a real picture") << realJpeg() << true;
    QTest::addRow("baseline") << frame(0xC0, 200, 320, 3) << true;
    QTest::addRow("progressive, grey") << frame(0xC2, 1, 1, 1) << true;
    // 65535 is the largest value the 16-bit height and width fields can hold.
    QTest::addRow("arithmetic, CMYK, largest") << frame(0xCF, 65535, 65535, 4) << true;
    QTest::addRow("DHT is no frame") << frame(0xC4, 200, 320, 3) << false;
    QTest::addRow("JPG is no frame") << frame(0xC8, 200, 320, 3) << false;
    QTest::addRow("DAC is no frame") << frame(0xCC, 200, 320, 3) << false;
    // Zero width, zero height, and component counts of 0 or 5 are all rejected.
    QTest::addRow("no width") << frame(0xC0, 200, 0, 3) << false;
    QTest::addRow("no height") << frame(0xC0, 0, 320, 3) << false;
    QTest::addRow("five components") << frame(0xC0, 200, 320, 5) << false;
    QTest::addRow("no components") << frame(0xC0, 200, 320, 0) << false;
    // A frame with 3 components is 39 bytes. Cutting at 27 keeps the 20-byte start, the marker
    // (22), the length (24), the precision (25) and the height (27), so the width is missing.
    QTest::addRow("frame header cut short") << frame(0xC0, 200, 320, 3).left(27) << false;
    QTest::addRow("three bytes") << QByteArray("\xFF\xD8\xFF", 3) << false;
    QTest::addRow("HTML after the magic")
        << QByteArray("\xFF\xD8\xFF<html><script>alert(1)</script></html>") << false;
    QTest::addRow("scan before any frame")
        << QByteArray("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 12) << false;
    // The comment segment's length field is 65535, counting its own 2 bytes (2 + 65533), so it
    // ends at offset 4 + 65535 = 65539. The frame marker from mid(20) therefore begins past offset
    // 65536.
    QTest::addRow("frame beyond the first 64 KiB")
        << QByteArray("\xFF\xD8\xFF\xFE\xFF\xFF", 6) + QByteArray(65533, 'x')
               + frame(0xC0, 200, 320, 3).mid(20)
        << false;
    // The length field announces a 16384-byte segment, but only 100 bytes follow.
    QTest::addRow("a segment length that runs past the end")
        << QByteArray("\xFF\xD8\xFF\xE1\x40\x00", 6) + QByteArray(100, 'x') << false;
}

// Input is cut to jpegHeaderWindow bytes, the same window the service judges a screenshot by, so
// rows longer than that are decided by their start alone.
void tst_ServiceMail::jpegHeader()
{
    QFETCH(QByteArray, start);
    QFETCH(bool, jpeg);

    // Only the window a screenshot is judged by.
    QCOMPARE(jpegHeaderParses(std::string_view(
                 start.constData(), std::min<std::size_t>(start.size(), jpegHeaderWindow))),
             jpeg);
}

void tst_ServiceMail::safeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");

    QTest::addRow("already safe") << "screenshot-1.jpg"
                                  << "screenshot-1.jpg";
    // Quote, semicolon, space and equals signs each become '_': the opening a plus "\"; " gives
    // "a___", and "=\"" gives "__".
    QTest::addRow("quotes and parameters") << "a\"; filename=\"evil.exe\"; x=\".jpg"
                                           << "a___filename__evil.exe___x__.jpg";
    // Each character beyond ASCII becomes one '_', not one per UTF-8 byte: two characters give
    // "__".
    QTest::addRow("a character beyond ASCII is one mark")
        << QString::fromUtf8("Bild-山田.jpg") << "Bild-__.jpg";
    // The dots and slash become underscores, so the result no longer starts with a dot.
    QTest::addRow("folders and a hidden name") << "../.profile"
                                               << "___.profile";
    // When nothing but marks would be left, the fallback name "attachment" is used.
    QTest::addRow("nothing but marks left") << QString::fromUtf8("山田") << "attachment";
    QTest::addRow("empty") << QString() << "attachment";
    QTest::addRow("dots only") << ".."
                               << "attachment";
    // 300 letters plus ".jpeg" become 95 letters plus ".jpeg", 100 characters in all, with the
    // extension kept.
    QTest::addRow("long, extension kept")
        << QString(300, QLatin1Char('a')) + QStringLiteral(".jpeg")
        << QString(95, QLatin1Char('a')) + QStringLiteral(".jpeg");
}

// Checks both the name safeFileName produces and the Content-Disposition built from both names. A
// client reading that disposition recovers the original name, or the fallback when the original is
// empty.
void tst_ServiceMail::safeFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);

    const std::string made = safeFileName(name.toStdString());
    QCOMPARE(QString::fromStdString(made), safe);
    QVERIFY(made.size() <= maxFileNameLength);
    // What a client saves the part under is the original name (its first 255 bytes), whatever
    // the safe one is.
    QCOMPARE(savedName(contentDisposition("attachment", name.toStdString(), made)),
             name.isEmpty() ? safe : QString::fromUtf8(name.toUtf8().left(255)));
}

// One row per kind of screenshot entry, with the part type, disposition and plain filename the
// mail must give it.
void tst_ServiceMail::screenshotGoesOnceAsWhatItIs_data()
{
    QTest::addColumn<QByteArray>("entry"); // in the archive's screenshot folder
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("disposition");
    QTest::addColumn<QString>("fileName"); // as the disposition's filename parameter

    const QByteArray jpeg = realJpeg();
    QTest::addRow("a real JPEG shown") << QByteArray("shot.jpg") << jpeg << "image/jpeg"
                                       << "inline"
                                       << "shot.jpg";
    // The first bytes match JPEG but the header check fails, so the bytes go as an opaque
    // attachment rather than as a picture shown inline.
    QTest::addRow("HTML behind the JPEG magic attached")
        << QByteArray("shot.jpg") << QByteArray("\xFF\xD8\xFF<html><body>hi</body></html>")
        << "application/octet-stream"
        << "attachment"
        << "shot.jpg";
    // The plain filename parameter carries the rewritten name, while savedName later recovers the
    // original through filename*.
    QTest::addRow("a name that would add parameters")
        << QByteArray("a\"; filename=\"evil.exe\"; x=\".jpg") << jpeg << "image/jpeg"
        << "inline"
        << "a___filename__evil.exe___x__.jpg";
}

// The screenshot goes once, on its own part, as what its bytes are; the archive goes without it
// and with everything else; the size libcurl announces is the size of what it sends, and the
// service's own reckoning of it is not below it.
void tst_ServiceMail::screenshotGoesOnceAsWhatItIs()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    QFETCH(QString, disposition);
    QFETCH(QString, fileName);

    Filing filing;
    // A small log, the screenshot, and 20000 random bytes that can be searched for inside the
    // archive part.
    filing.entries = {{"ZP9/LogFile.txt", "log\n"},
                      {"ZP9/Screenshot/" + entry, content},
                      {"ZP9/Settings.xml", randomBytes(20000)}};
    const FiledRequest request = fileRequest(spool(), filing);
    SmtpSink sink(10 * 1000 * 1000);
    const HandOffResult result = handOver(settingsFor(sink), request);
    QCOMPARE(int(result.outcome), int(HandOffResult::Outcome::HandedOver));
    QVERIFY2(result.problem.empty(), result.problem.c_str());

    const auto transactions = sink.transactions();
    // Exactly one transaction: the accepted mail is not sent a second time.
    QCOMPARE(transactions.size(), std::size_t(1));
    const SmtpSink::Transaction &sent = transactions.front();
    QVERIFY2(sent.announced.has_value(), sent.mailFrom.c_str());
    // The SIZE announced at MAIL FROM must equal the bytes the server received after unstuffing.
    QCOMPARE(*sent.announced, std::uint64_t(sent.data.size()));

    const ReadMail mail = readMail(sent.data);
    QCOMPARE(mail.head.header("Message-ID"), result.reference);
    // Three parts: the text, the screenshot and the archive.
    QCOMPARE(mail.parts.size(), std::size_t(3));
    const MailPart *picture = mail.partOfType(type.toStdString());
    QVERIFY(picture);
    QCOMPARE(picture->body, content);
    const std::string pictureDisposition = picture->header("Content-Disposition");
    QVERIFY2(
        QString::fromStdString(pictureDisposition).startsWith(disposition + QLatin1String("; ")),
        pictureDisposition.c_str());
    // Counts only parameter names "filename=" not preceded by '*' or a word character, so
    // filename*= pieces are not counted; exactly one plain parameter must exist.
    int plainNames = 0;
    for (auto match = QRegularExpression(QStringLiteral("(?<![*\\w])filename="))
                          .globalMatch(QString::fromStdString(pictureDisposition));
         match.hasNext();
         match.next())
        ++plainNames;
    QCOMPARE(plainNames, 1);
    QVERIFY(pictureDisposition.find("filename=\"" + fileName.toStdString() + "\"")
            != std::string::npos);
    QCOMPARE(savedName(pictureDisposition), QString::fromUtf8(entry));
    // Only the picture shown inline has a Content-ID.
    QCOMPARE(!picture->header("Content-ID").empty(), type == QLatin1String("image/jpeg"));
    // No other part contains the screenshot bytes, the archive included.
    for (const MailPart &part : mail.parts) {
        if (&part != picture)
            QVERIFY(!part.body.contains(content));
    }

    const MailPart *archive = mail.partOfType("application/zip");
    QVERIFY(archive);
    // The archive keeps every other entry, in their original order, and drops the screenshot.
    QCOMPARE(entriesOf(archive->body), (QStringList{"ZP9/LogFile.txt", "ZP9/Settings.xml"}));
    QVERIFY(archive->body.contains(filing.entries.last().second));
    // The copy without the screenshot lived only for the send.
    for (const auto &file : fs::directory_iterator(request.folder))
        QVERIFY2(file.path().filename() == "request.json"
                     || file.path().filename() == "archive.zip",
                 file.path().c_str());

    // The service's reckoning of the size, by which it leaves parts out, is never below the
    // real size and within a few hundred bytes of it.
    SmtpSink again(10 * 1000 * 1000);
    // With the real size N, a bound of N-1 must leave the archive out and a bound of N+1024 must
    // keep it. Together these hold the service's estimate between N and N+1024.
    QCOMPARE(int(handOver(settingsFor(again, sent.data.size() - 1), request).outcome),
             int(HandOffResult::Outcome::HandedOver));
    QCOMPARE(again.transactions().size(), std::size_t(1));
    QVERIFY(readMail(again.transactions().front().data).partOfType("application/zip") == nullptr);
    SmtpSink roomy(10 * 1000 * 1000);
    QCOMPARE(int(handOver(settingsFor(roomy, sent.data.size() + 1024), request).outcome),
             int(HandOffResult::Outcome::HandedOver));
    QVERIFY(readMail(roomy.transactions().front().data).partOfType("application/zip") != nullptr);
}

void tst_ServiceMail::largeMailLeavesOut_data()
{
    QTest::addColumn<bool>("ticketRecorded");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<bool>("pictureSent");
    QTest::addColumn<bool>("copyBlocked"); // the archive's copy cannot be written

    // The archive's other data: 400 KB; the picture: 200 KB; the text: about 1 KB.
    QTest::addRow("archive out, with the helpdesk") << true << 500000 << true << false;
    // A 500000-byte bound fits the 200 KB picture and the text but not the 400 KB archive data;
    // 100000 fits only the text.
    QTest::addRow("archive out, in the spool") << false << 500000 << true << false;
    QTest::addRow("archive and picture out") << false << 100000 << false << false;
    // The bound fits the whole mail here, yet the row expects the archive left out, because the
    // copy of it meant for sending cannot be written.
    QTest::addRow("no room for the archive's copy") << false << 10000000 << true << true;
}

// A mail the bound cannot hold goes without the archive, then without the picture too, its text
// saying so and where they are; the server sees that mail only.
void tst_ServiceMail::largeMailLeavesOut()
{
    QFETCH(bool, ticketRecorded);
    QFETCH(int, maxBytes);
    QFETCH(bool, pictureSent);
    QFETCH(bool, copyBlocked);

    Filing filing;
    // The random tail does not change the verdict, since only the first window of the picture is
    // judged.
    const QByteArray picture = realJpeg() + randomBytes(200000);
    filing.entries = {{"ZP9/Screenshot/shot.jpg", picture}, {"ZP9/data.bin", randomBytes(400000)}};
    const FiledRequest request = fileRequest(spool(), filing);
    if (ticketRecorded) {
        std::string error;
        // Records an earlier hand-off under ticket 12, so the mail's text names the ticket instead
        // of the archive's spool path.
        QVERIFY(recordHandOver(request.folder, "rt", HandOver{"ticket 12", "now", 1}, error));
    }
    // A folder in the copy's place stands for a disk that takes no copy: the copy's write fails.
    if (copyBlocked)
        fs::create_directories(request.folder / "mail-archive.zip" / "taken");
    SmtpSink sink(10 * 1000 * 1000);
    const HandOffResult result = handOver(settingsFor(sink, std::uint64_t(maxBytes)), request);
    QCOMPARE(int(result.outcome), int(HandOffResult::Outcome::HandedOver));
    // The outcome is still HandedOver; what was left out is reported in problem.
    QVERIFY2(QString::fromStdString(result.problem).contains(QLatin1String("without the archive")),
             result.problem.c_str());
    QCOMPARE(
        QString::fromStdString(result.problem).contains(QLatin1String("and without the screenshot")),
        !pictureSent);

    const auto transactions = sink.transactions();
    QCOMPARE(transactions.size(), std::size_t(1));
    // The mail actually sent fits within the bound.
    QVERIFY(transactions.front().data.size() <= std::size_t(maxBytes));
    const ReadMail mail = readMail(transactions.front().data);
    QVERIFY(!mail.partOfType("application/zip"));
    const MailPart *shown = mail.partOfType("image/jpeg");
    QCOMPARE(shown != nullptr, pictureSent);
    if (shown)
        QCOMPARE(shown->body, picture);
    const QString text = mail.text();
    // The text must say where the archive is: the ticket when one was recorded, otherwise the
    // archive's path in the spool.
    const QString where = ticketRecorded ? QStringLiteral("with the helpdesk's ticket 12")
                                         : QString::fromStdString(request.archive.string());
    QVERIFY2(text.contains(
                 QStringLiteral("Request %1: the archive").arg(QString::fromStdString(request.id)))
                 && text.contains(where),
             qPrintable(text));
    QCOMPARE(text.contains(QLatin1String("The screenshot shot.jpg")), !pictureSent);
    // The text mentions the failed write only in the row where the copy was blocked.
    QCOMPARE(text.contains(QLatin1String("could not be written")), copyBlocked);
}

void tst_ServiceMail::refusedAsTooLargeSendsTheSmallerMail_data()
{
    QTest::addColumn<int>("serverLimit");
    QTest::addColumn<bool>("advertiseSize");
    QTest::addColumn<QList<int>>("replies"); // to each transaction in turn
    QTest::addColumn<bool>("pictureSent");

    // The whole mail is about 800 KB, without the archive 270 KB, the text alone 2 KB.
    QTest::addRow("refused at MAIL FROM") << 500000 << true << QList<int>{552, 250} << true;
    QTest::addRow("refused after the data") << 500000 << false << QList<int>{552, 250} << true;
    // A 100000-byte limit refuses both the whole mail and the one without the archive, leaving the
    // text alone.
    QTest::addRow("twice refused, text alone taken")
        << 100000 << true << QList<int>{552, 552, 250} << false;
}

// A 552 leads to the next smaller mail within the same hand-off, never to the same mail again;
// the reference stays the Message-ID and the result says what was left out and why.
void tst_ServiceMail::refusedAsTooLargeSendsTheSmallerMail()
{
    QFETCH(int, serverLimit);
    QFETCH(bool, advertiseSize);
    QFETCH(QList<int>, replies);
    QFETCH(bool, pictureSent);

    Filing filing;
    filing.entries = {{"ZP9/Screenshot/shot.jpg", realJpeg() + randomBytes(200000)},
                      {"ZP9/data.bin", randomBytes(400000)}};
    const FiledRequest request = fileRequest(spool(), filing);
    SmtpSink sink(std::uint64_t(serverLimit), advertiseSize);
    const MailSettings settings = settingsFor(sink);
    const HandOffResult result = handOver(settings, request);
    QCOMPARE(int(result.outcome), int(HandOffResult::Outcome::HandedOver));
    // A second destination built from the same settings gives the same Message-ID, so the id
    // depends on the settings and the request rather than on the attempt.
    QCOMPARE(result.reference, MailDestination(settings).messageId(request));
    QVERIFY2(QString::fromStdString(result.problem).contains(QLatin1String("reply 552")),
             result.problem.c_str());

    const auto transactions = sink.transactions();
    QList<int> got;
    // Reply codes in transaction order, for comparison with the row.
    for (const SmtpSink::Transaction &transaction : transactions)
        got << transaction.reply;
    QCOMPARE(got, replies);
    // Announced where the server tells its limit, and then never sent beyond it.
    int withArchive = 0;
    for (const SmtpSink::Transaction &transaction : transactions) {
        // SIZE= is sent exactly when the server advertised it.
        QCOMPARE(transaction.announced.has_value(), advertiseSize);
        // When SIZE is advertised, only accepted transactions carry data; without it, every
        // transaction sent its data before being answered.
        QCOMPARE(transaction.dataSent, !advertiseSize || transaction.reply == 250);
        if (transaction.dataSent && readMail(transaction.data).partOfType("application/zip"))
            ++withArchive;
    }
    // When advertised, no mail with the archive ever had its data sent; otherwise exactly the
    // first one did.
    QCOMPARE(withArchive, advertiseSize ? 0 : 1);
    // The last transaction is the accepted one.
    const ReadMail taken = readMail(transactions.back().data);
    QVERIFY(!taken.partOfType("application/zip"));
    QCOMPARE(taken.partOfType("image/jpeg") != nullptr, pictureSent);
    QVERIFY2(taken.text().contains(QLatin1String("refused the mail with it as too large")),
             qPrintable(taken.text()));
    QCOMPARE(taken.head.header("Message-ID"), result.reference);
}

void tst_ServiceMail::replyToNamesTheRequester_data()
{
    QTest::addColumn<QString>("name");

    // Each row is a name that is awkward in a header: backslashes and quotes need escaping, text
    // beyond ASCII needs encoding, and text shaped like an encoded word must come back exactly as
    // typed.
    QTest::addRow("a trailing backslash") << "Bob \\";
    QTest::addRow("quotes") << "\"quoted\"";
    QTest::addRow("beyond ASCII") << QString::fromUtf8("山田太郎");
    QTest::addRow("looks like an encoded word") << "=?UTF-8?B?RXZl?=";
    QTest::addRow("long, mixed") << QString::fromUtf8("Ana \"Ñ\" \\ ") + QString(40, QChar(0x00E9));
}

// The staff's reply goes to the requester, under the name they typed, whatever it holds.
void tst_ServiceMail::replyToNamesTheRequester()
{
    QFETCH(QString, name);

    Filing filing;
    filing.name = name.toStdString();
    filing.entries = {{"ZP9/LogFile.txt", "log\n"}};
    const FiledRequest request = fileRequest(spool(), filing);
    SmtpSink sink(10 * 1000 * 1000);
    QCOMPARE(int(handOver(settingsFor(sink), request).outcome),
             int(HandOffResult::Outcome::HandedOver));
    const ReadMail mail = readMail(sink.transactions().front().data);
    // Exactly one Reply-To, whatever the name holds.
    QCOMPARE(mail.head.count("Reply-To"), 1);
    // The name a client reads back equals the typed name exactly, whether it was sent as a quoted
    // string or as encoded words.
    QCOMPARE(parsedMailbox(mail.head.header("Reply-To")),
             qMakePair(name, QStringLiteral("dana@example.org")));
    QCOMPARE(parsedMailbox(mail.head.header("From")),
             qMakePair(QStringLiteral("SupportCourier service"),
                       QStringLiteral("service@courier.example")));
    // Folded where long, never beyond what SMTP carries on a line.
    const std::string &data = sink.transactions().front().data;
    // The head is kept with the CRLF of its last line, so every line inside it ends in CRLF and
    // each find succeeds.
    const std::string head = data.substr(0, data.find("\r\n\r\n") + 2);
    for (std::size_t at = 0; at < head.size();) {
        const std::size_t end = head.find("\r\n", at);
        // 998 is the most characters SMTP allows on a line, not counting the CRLF.
        QVERIFY(end - at <= 998);
        at = end + 2;
    }
}

// Right-to-left overrides, escapes and bells in the user's text reach the staff as marks they
// can read, in the text part and in the subject.
void tst_ServiceMail::controlsShownNotObeyed()
{
    Filing filing;
    // A right-to-left override in the subject, which the expected results show as <U+202E>.
    filing.subject = "Invoice \xE2\x80\xAEgpj.exe";
    // A CRLF, an escape sequence ended by a bell, another bell, a bare LF, and a control at the
    // very end.
    filing.problem = "Line one\r\nthe terminal \x1B]0;owned\x07 bell\x07\nend\xE2\x81\xA6";
    filing.entries = {{"ZP9/LogFile.txt", "log\n"}};
    const FiledRequest request = fileRequest(spool(), filing);
    SmtpSink sink(10 * 1000 * 1000);
    QCOMPARE(int(handOver(settingsFor(sink), request).outcome),
             int(HandOffResult::Outcome::HandedOver));
    const ReadMail mail = readMail(sink.transactions().front().data);
    const QByteArray text = mail.partOfType("text/plain")->body;
    // The subject is repeated in the text part with its control shown as a mark.
    QVERIFY2(text.contains("Subject: Invoice <U+202E>gpj.exe\r\n"), text.constData());
    // Line breaks are kept and sent as CRLF, while escape, bell and the final control appear as
    // marks.
    QVERIFY2(text.contains("Line one\r\nthe terminal <U+001B>]0;owned<U+0007> bell<U+0007>\r\n"
                           "end<U+2066>\r\n"),
             text.constData());
    // None of the raw control bytes reach the text part.
    QVERIFY(!text.contains("\x1B") && !text.contains("\x07") && !text.contains("\xE2\x80\xAE"));
    // The Subject header is prefixed with the request id in brackets and shows the same mark.
    QCOMPARE(mail.head.header("Subject"), "[" + request.id + "] Invoice <U+202E>gpj.exe");
}

// A test main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_ServiceMail)
#include "tst_servicemail.moc"
