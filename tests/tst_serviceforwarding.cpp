// The service's hand-off of filed requests, without a helpdesk: the secret files, the rules of
// the forwarding options, the mail's header texts, and the forwarder's order, retries, records
// and restarts against a destination of the test's own. The hand-off to the real helpdesk is
// tests/helpdesk/check_forwarding.py.

#include "service/filedrequest.h"
#include "service/forwarder.h"
#include "service/idempotencykeys.h"
#include "service/maildestination.h"
#include "service/outbox.h"
#include "service/retention.h"
#include "service/rtdestination.h"
#include "service/secretfile.h"
#include "service/serviceoptions.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace supportservice;
namespace fs = std::filesystem;

namespace {

// A destination whose answers the test scripts: per request id, the outcomes of its attempts
// in turn (then HandedOver); or, with blockUntilStop, a transfer that lasts until the stop.
class ScriptedDestination final : public Destination
{
public:
    // The destination name that keys everything recorded for it, so the tests read records back
    // with readHandOver(..., "scripted") and ask outboxStatus for "scripted".
    std::string name() const override { return "scripted"; }
    std::string where() const override { return "the test"; }

    // Each call first logs the attempt with its time. It then either holds the transfer until the
    // stop flag is set, or takes the next scripted outcome for this request id. A request with no
    // script left, or none at all, is handed over with reference "ref-" plus its identity. The
    // journal is not used, so no outcome here depends on it.
    HandOffResult
    handOver(const FiledRequest &request, HandOffJournal &, const std::atomic<bool> &stop) override
    {
        // A unique_lock rather than a lock_guard, because the blocking branch has to release the
        // mutex before it polls. Otherwise handedOver() and attempts() on the test thread would
        // wait until the stop.
        std::unique_lock<std::mutex> lock(m_mutex);
        // Logged before any outcome is chosen, so refused, unreachable, waiting and cut attempts
        // all count. The tests measure retry gaps from these steady_clock stamps.
        m_attempts.push_back({request.id, std::chrono::steady_clock::now()});
        // The flag is polled every 5 ms. Returning "unreachable" only after the stop is what makes
        // stopCutsTheTransfer see a transfer that ends because of the stop, and not before it.
        if (blockUntilStop) {
            lock.unlock();
            while (!stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return HandOffResult::unreachable("cut");
        }
        // operator[] inserts an empty script for an id the test never scripted, so such requests
        // fall through to a hand-over on their first attempt.
        std::vector<HandOffResult::Outcome> &script = scripts[request.id];
        // While alwaysUnreachable is set, the script is left untouched. Its outcomes are still
        // there once the destination comes back.
        if (!script.empty() && alwaysUnreachable == false) {
            // Taking the front and erasing it spends each scripted outcome once, in order. With
            // {Refused, Refused, Refused, HandedOver}, attempts 1 to 3 are refused. The fourth
            // pops HandedOver, which matches none of the checks below and so falls through to a
            // real hand-over.
            const HandOffResult::Outcome outcome = script.front();
            script.erase(script.begin());
            if (outcome == HandOffResult::Outcome::Refused)
                return HandOffResult::refused("scripted failure of " + request.id);
            if (outcome == HandOffResult::Outcome::Unreachable)
                return HandOffResult::unreachable("scripted failure of " + request.id);
            // A waiting result names a time 30 ms ahead as the earliest next try.
            if (outcome == HandOffResult::Outcome::Waiting)
                return HandOffResult::waiting("scripted wait of " + request.id,
                                              std::chrono::system_clock::now()
                                                  + std::chrono::milliseconds(30));
        }
        if (alwaysUnreachable)
            return HandOffResult::unreachable("down");
        // Only successful hand-overs are listed, in the order they happened. The tests compare
        // this order to prove the forwarder goes oldest first.
        m_handedOver.push_back(request.id);
        // The tests compare this reference with "ref-" plus the request id, both in the hand-over
        // record and in the outcome of a restart.
        return HandOffResult::handedOver("ref-" + request.identity);
    }

    // Returns a copy taken under the mutex, so the test thread can inspect it while the
    // forwarder's thread keeps appending.
    std::vector<std::string> handedOver()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_handedOver;
    }
    // A copy for the same reason. Each entry pairs a request id with the moment its attempt began.
    std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> attempts()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_attempts;
    }

    // Filled by the test before the forwarder starts. It is read and shortened only inside
    // handOver, under the mutex.
    std::map<std::string, std::vector<HandOffResult::Outcome>> scripts;
    // Atomic because unreachableWaitsLongerEachTime flips it while the forwarder's thread is
    // calling handOver.
    std::atomic<bool> alwaysUnreachable{false};
    // Set only before start, so a plain bool.
    bool blockUntilStop = false;

private:
    // Guards m_handedOver, m_attempts and the script lookups in handOver.
    std::mutex m_mutex;
    std::vector<std::string> m_handedOver;
    std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> m_attempts;
};

// Builds an id from a second, zero-padded to two digits, with the second's last digit as the
// suffix. For example, 5 gives "20261214T000005Z-000000000005" and 10 gives
// "20261214T000010Z-000000000000". Because of the padding, lexical order of ids matches numeric
// order for the values used here (all below 100). This is the order the oldest-first checks
// expect.
std::string requestId(int second)
{
    return QStringLiteral("20261214T0000%1Z-00000000000%2")
        .arg(second, 2, 10, QLatin1Char('0'))
        .arg(second % 10)
        .toStdString();
}

// A filed request as the spool holds it; without its archive when incomplete.
void fileRequest(const fs::path &spool,
                 const std::string &id,
                 bool complete = true,
                 const std::string &email = "dana@example.org",
                 const std::string &key = std::string())
{
    // The spool holds one folder per request, named by its id, with request.json inside.
    const fs::path folder = spool / id;
    fs::create_directories(folder);
    nlohmann::ordered_json record;
    record["id"] = id;
    record["received"] = "2026-12-14T00:00:00Z";
    record["language"] = "en";
    record["query"] = {{"os", "Linux"}, {"version", "9.1.7"}, {"name", "Dana"}};
    record["form"] = {{"email", email}, {"ticket", ""}, {"subject", "s"}, {"problem", "p"}};
    // The key field is written only when given, so requests filed without one have no
    // idempotencyKey at all.
    if (!key.empty())
        record["idempotencyKey"] = key;
    // The temporary stream is flushed and closed at the end of this statement, so the JSON is
    // complete on disk before the next step.
    std::ofstream(folder / "request.json") << record.dump(2);
    // An incomplete request lacks archive.zip. The forwarder then logs "no archive.zip" and counts
    // it as waiting. The two bytes "PK" stand in for an archive whose content the scripted
    // destination never reads.
    if (complete)
        std::ofstream(folder / "archive.zip") << "PK";
}

// Collects the forwarder's log lines. The mutex is needed because the logger runs on the
// forwarder's thread while the test polls logged() from its own.
struct Run
{
    std::vector<std::string> log;
    std::mutex mutex;
    // The lambda captures this, so a Run must outlive every Forwarder given its logger. Each test
    // declares its Run before its forwarders, so the forwarders are destroyed first.
    Forwarder::Log logger()
    {
        return [this](const std::string &line) {
            const std::lock_guard<std::mutex> lock(mutex);
            log.push_back(line);
        };
    }
    // Matches any substring of any line, so the checks can name just a telling part of a message.
    bool logged(const std::string &part)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return std::any_of(log.begin(), log.end(), [&](const std::string &line) {
            return line.find(part) != std::string::npos;
        });
    }
};

// Short delays keep the retry tests within fractions of a second. With firstDelay 50 ms and
// maxDelay 400 ms, unreachableWaitsLongerEachTime expects gaps of 50, 100, 200 and 400 ms, then
// 400 ms again. pollEvery 20 ms sets how often the spool is looked at, so a 300 ms wait spans many
// passes.
ForwardingLimits quickLimits()
{
    ForwardingLimits limits;
    limits.firstDelay = std::chrono::milliseconds(50);
    limits.maxDelay = std::chrono::milliseconds(400);
    limits.pollEvery = std::chrono::milliseconds(20);
    return limits;
}

// Takes ownership of the raw pointer. The test keeps its own copy only to observe, and that copy
// is valid only while the Forwarder that owns the list lives.
std::vector<std::unique_ptr<Destination>> only(ScriptedDestination *destination)
{
    std::vector<std::unique_ptr<Destination>> list;
    list.emplace_back(destination);
    return list;
}

} // namespace

// Table-driven checks of the pure functions come first, then forwarder runs against
// ScriptedDestination in temporary spools, then retention and forgetting.
class tst_ServiceForwarding final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secretFile_data();
    void secretFile();
    void forwardingOptions_data();
    void forwardingOptions();
    void mailHeaderText_data();
    void mailHeaderText();
    void ticketSubject_data();
    void ticketSubject();
    void namedTicket_data();
    void namedTicket();
    void caseFields_data();
    void caseFields();

    void oldestFirstOnceAcrossRestarts();
    void unreachableWaitsLongerEachTime();
    void requestFailingAloneIsHeld();
    void oneForwarderPerSpool();
    void stopCutsTheTransfer();
    void unwrittenRecordIsNoSecondHandOver();

    void retentionRemovesOnlyWhatAllConfirmed_data();
    void retentionRemovesOnlyWhatAllConfirmed();
    void forgetRemovesOneAddressOnly();
};

// mode is the permission bits given to the file, or to the FIFO. Rows that pass expect the first
// line without its line ending, and 0400 counts as allowed as much as 0600. Any permission for the
// group or for others, read or write, is refused with advice to chmod 600.
void tst_ServiceForwarding::secretFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("kind");     // file, link, folder, missing
    QTest::addColumn<QString>("expected"); // the secret, or a part of the error

    QTest::newRow("own file, 600") << QByteArray("s3cret-token\n") << 0600 << "file"
                                   << "s3cret-token";
    QTest::newRow("first line only") << QByteArray("s3cret-token\r\nsecond\n") << 0400 << "file"
                                     << "s3cret-token";
    QTest::newRow("group may read") << QByteArray("s3cret-token\n") << 0640 << "file"
                                    << "chmod 600";
    QTest::newRow("others may write") << QByteArray("s3cret-token\n") << 0602 << "file"
                                      << "chmod 600";
    QTest::newRow("empty") << QByteArray() << 0600 << "file"
                           << "is empty";
    QTest::newRow("larger than 4 KiB") << QByteArray(5000, 'x') << 0600 << "file"
                                       << "larger than 4 KiB";
    QTest::newRow("symbolic link") << QByteArray("s3cret-token\n") << 0600 << "link"
                                   << "cannot read";
    QTest::newRow("folder") << QByteArray() << 0700 << "folder"
                            << "not a regular file but a folder";
    // Opened without waiting for a writer, which might never come: named, not hung on.
    QTest::newRow("FIFO") << QByteArray() << 0600 << "fifo"
                          << "not a regular file but a FIFO";
    QTest::newRow("socket") << QByteArray() << 0600 << "socket"
                            << "cannot read";
    QTest::newRow("missing") << QByteArray() << 0600 << "missing"
                             << "cannot read";
}

// Makes the row's kind of object at "secret" in a fresh folder, reads it, and checks the secret or
// the error.
void tst_ServiceForwarding::secretFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    // Used only by the "link" row. The content goes to "target", which has mode 0600, and "secret"
    // is a symbolic link to it. The read must still fail, although what the link points at would
    // pass on its own.
    const fs::path target = folder.filePath(QStringLiteral("target")).toStdString();
    const fs::path file = folder.filePath(QStringLiteral("secret")).toStdString();
    if (kind == QLatin1String("folder")) {
        QVERIFY(fs::create_directory(file));
    } else if (kind == QLatin1String("fifo")) {
        // The FIFO gets no writer. The elapsed-time check after the read shows it was rejected
        // without blocking.
        QCOMPARE(::mkfifo(file.c_str(), mode_t(mode)), 0);
    } else if (kind == QLatin1String("socket")) {
        // Binding makes the socket file appear at the path, and it stays there after the
        // descriptor is closed. That is all the row needs.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(listener >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a fixed array. This check fails the test instead of letting strcpy overrun
        // it when the temporary path is long.
        QVERIFY(file.string().size() < sizeof address.sun_path);
        std::strcpy(address.sun_path, file.c_str());
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(listener);
    } else if (kind != QLatin1String("missing")) {
        const fs::path written = kind == QLatin1String("link") ? target : file;
        // O_EXCL creates the file fresh. The exact mode is set afterwards by chmod, because open's
        // mode is masked by the process umask and chmod's is not.
        const int fd = ::open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
        ::close(fd);
        QCOMPARE(::chmod(written.c_str(), mode_t(mode)), 0);
        if (kind == QLatin1String("link"))
            fs::create_symlink(target, file);
    }

    std::string secret;
    std::string error;
    QElapsedTimer clock;
    clock.start();
    // Timed so that a read that hangs (on the FIFO, say) fails the row, rather than the whole run
    // waiting for it.
    const bool read = readSecretFile(file, secret, error);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // Passing rows are recognised by an expected value equal to the secret itself, not by a
    // separate column.
    if (expected == QLatin1String("s3cret-token")) {
        QVERIFY2(read, error.c_str());
        QCOMPARE(QString::fromStdString(secret), expected);
    } else {
        QVERIFY(!read);
        // A failed read must leave the output empty, so a caller that ignores the result still
        // holds no partial secret.
        QVERIFY(secret.empty());
        QVERIFY2(QString::fromStdString(error).contains(expected), error.c_str());
        // The message must contain the path, so an operator can tell which file to fix.
        QVERIFY2(QString::fromStdString(error).contains(QString::fromStdString(file.string())),
                 error.c_str());
        // The error names the file and what is wrong, never what it holds.
        QVERIFY(error.find("s3cret") == std::string::npos);
    }
}

void tst_ServiceForwarding::forwardingOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // empty: accepted

    const QStringList token{"--rt-token-file", "/t"};
    QTest::newRow("helpdesk on this machine")
        << (QStringList{"--rt-url", "http://127.0.0.1:8380"} + token) << QString();
    QTest::newRow("helpdesk on IPv6 loopback")
        << (QStringList{"--rt-url", "http://[::1]:8380/"} + token) << QString();
    QTest::newRow("helpdesk elsewhere over TLS")
        << (QStringList{"--rt-url", "https://helpdesk.example.org"} + token) << QString();
    QTest::newRow("token in the clear to another host")
        << (QStringList{"--rt-url", "http://helpdesk.example.org"} + token)
        << "http:// for this machine only";
    QTest::newRow("a host that only starts like localhost")
        << (QStringList{"--rt-url", "http://localhost.example.org/"} + token)
        << "http:// for this machine only";
    QTest::newRow("a name that starts like a loopback address")
        << (QStringList{"--rt-url", "http://127.0.0.1.nip.io:8380"} + token)
        << "http:// for this machine only";
    QTest::newRow("a loopback address in short form")
        << (QStringList{"--rt-url", "http://127.1:8380"} + token)
        << "http:// for this machine only";
    QTest::newRow("another loopback address")
        << (QStringList{"--rt-url", "http://127.0.0.2:8380/"} + token) << QString();
    QTest::newRow("IPv6 loopback written out")
        << (QStringList{"--rt-url", "http://[0:0:0:0:0:0:0:1]/"} + token) << QString();
    QTest::newRow("IPv6 address of another host")
        << (QStringList{"--rt-url", "http://[2001:db8::1]:8380/"} + token)
        << "http:// for this machine only";
    // --plain-http binds to a loopback address only. A host name that begins like one does not
    // count.
    QTest::newRow("plain HTTP on a name that starts like loopback")
        << QStringList{"--plain-http", "--listen", "127.0.0.1.nip.io"} << "loopback address only";
    QTest::newRow("plain HTTP on all addresses")
        << QStringList{"--plain-http", "--listen", "0.0.0.0"} << "loopback address only";
    QTest::newRow("plain HTTP on IPv6 loopback")
        << QStringList{"--plain-http", "--listen", "::1"} << QString();
    QTest::newRow("loopback as the user part")
        << (QStringList{"--rt-url", "http://127.0.0.1@helpdesk.example.org/"} + token)
        << "http:// for this machine only";
    QTest::newRow("not a web address")
        << (QStringList{"--rt-url", "ftp://127.0.0.1"} + token) << "https://";
    QTest::newRow("no token") << QStringList{"--rt-url", "https://h.example.org"}
                              << "--rt-token-file";
    QTest::newRow("token without helpdesk") << token << "go with --rt-url";
    QTest::newRow("mail") << QStringList{"--smtp-url",
                                         "smtp://127.0.0.1:2525",
                                         "--mail-to",
                                         "support@helpdesk.example"}
                          << QString();
    QTest::newRow("mail without intake address")
        << QStringList{"--smtp-url", "smtp://h"} << "--mail-to";
    // A CR LF inside the intake address would start a new header line, so such an address is
    // refused.
    QTest::newRow("intake address that breaks the header")
        << QStringList{"--smtp-url", "smtp://h", "--mail-to", "a@b>\r\nBcc: c@d"} << "--mail-to";
    QTest::newRow("user without password")
        << QStringList{"--smtp-url", "smtps://h", "--mail-to", "a@b.example", "--smtp-user", "u"}
        << "go together";
    QTest::newRow("mail options without server")
        << QStringList{"--mail-to", "a@b.example"} << "go with --smtp-url";
    QTest::newRow("mail size bound") << QStringList{"--smtp-url",
                                                    "smtp://h",
                                                    "--mail-to",
                                                    "a@b.example",
                                                    "--mail-max-bytes",
                                                    "10485760"}
                                     << QString();
    // Both zero and a number with a unit suffix fail the same check, which wants a plain positive
    // integer.
    QTest::newRow("mail size bound of nothing") << QStringList{"--smtp-url",
                                                               "smtp://h",
                                                               "--mail-to",
                                                               "a@b.example",
                                                               "--mail-max-bytes",
                                                               "0"}
                                                << "--mail-max-bytes needs a positive number";
    QTest::newRow("mail size bound not a number") << QStringList{"--smtp-url",
                                                                 "smtp://h",
                                                                 "--mail-to",
                                                                 "a@b.example",
                                                                 "--mail-max-bytes",
                                                                 "25MB"}
                                                  << "--mail-max-bytes needs a positive number";
    QTest::newRow("not a mail server")
        << QStringList{"--smtp-url", "http://h", "--mail-to", "a@b.example"} << "smtp://";
    QTest::newRow("held after one failure")
        << (QStringList{"--rt-url", "http://127.0.0.1:8380", "--forward-hold-after", "1"} + token)
        << QString();
    // A hold threshold of 0 and a timeout of 0 are both refused, so a failing request is always
    // held at some point and every attempt has a deadline.
    QTest::newRow("never held")
        << (QStringList{"--rt-url", "http://127.0.0.1:8380", "--forward-hold-after", "0"} + token)
        << "--forward-hold-after";
    QTest::newRow("no deadline")
        << (QStringList{"--rt-url", "http://127.0.0.1:8380", "--forward-timeout", "0"} + token)
        << "--forward-timeout";
    QTest::newRow("retry without a number") << QStringList{"--retry", ""} << "request number";
}

// Parses the row's words as a command line and checks acceptance or the wording of the problem.
void tst_ServiceForwarding::forwardingOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    // argv[0] is a program name, as on a real command line. The parser is thus given argc counting
    // it.
    std::vector<std::string> words{"supportcourier-service"};
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    // The pointers point into the strings held by words. Since words is not changed after this
    // loop, they stay valid through the parse.
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    std::string problem;
    const std::optional<ServiceOptions> options
        = parseServiceOptions(int(argv.size()), argv.data(), problem);
    if (error.isEmpty()) {
        QVERIFY2(options.has_value(), problem.c_str());
    } else {
        QVERIFY(!options);
        QVERIFY2(QString::fromStdString(problem).contains(error), problem.c_str());
    }
}

// The prefix is "[", the 29-byte number, "] ", which makes 32 bytes. That leaves 168 bytes for the
// subject within 200. So 168 bytes fit uncut, and 169 are cut back to 168.
void tst_ServiceForwarding::ticketSubject_data()
{
    QTest::addColumn<QByteArray>("subject");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("cut");

    const QByteArray number = "20261214T141232Z-a9d4b61c87b8";
    const QByteArray prefix = "[" + number + "] "; // 32 bytes
    QTest::newRow("short") << QByteArray("Scanner stops") << prefix + "Scanner stops" << false;
    QTest::newRow("empty") << QByteArray() << prefix << false;
    QTest::newRow("200 bytes in all")
        << QByteArray(168, 's') << prefix + QByteArray(168, 's') << false;
    QTest::newRow("201 bytes in all")
        << QByteArray(169, 's') << prefix + QByteArray(168, 's') << true;
    // 56 characters of three bytes: the 56th would end at byte 200, the 57th does not fit.
    const QByteArray sun = "\xe6\x97\xa5";
    // 57 characters of three bytes are 171 bytes. 56 of them are 168 bytes, ending exactly at byte
    // 200.
    QTest::newRow("three-byte characters, cut between two")
        << sun.repeated(57) << prefix + sun.repeated(56) << true;
    // 167 bytes, then a four-byte character across the limit: cut before it.
    QTest::newRow("a four-byte character across the limit")
        << QByteArray(167, 's') + "\xf0\x9f\x98\x80" << prefix + QByteArray(167, 's') << true;
}

// The request number leads the ticket's subject, which is cut to the 200 bytes the helpdesk
// stores, never inside a character.
void tst_ServiceForwarding::ticketSubject()
{
    QFETCH(QByteArray, subject);
    QFETCH(QByteArray, expected);
    QFETCH(bool, cut);

    // Starts as the opposite of the expected answer, so the compare below proves that
    // rtTicketSubject set the flag itself.
    bool wasCut = !cut;
    const std::string made
        = rtTicketSubject("20261214T141232Z-a9d4b61c87b8", subject.toStdString(), wasCut);
    QCOMPARE(QByteArray::fromStdString(made), expected);
    QCOMPARE(wasCut, cut);
    // Rows reach exactly 200 bytes uncut, so this bound must admit them.
    QVERIFY(made.size() <= rtMaxSubjectBytes);
}

// A number is found in the forms shown, and leading zeros are dropped. Zero, ids of other shapes,
// numbers surrounded by words, letters after the hash, and the 19-digit row all give an empty
// result, which names no ticket.
void tst_ServiceForwarding::namedTicket_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("ticket"); // empty: names no helpdesk ticket

    QTest::newRow("number") << "184"
                            << "184";
    QTest::newRow("with blanks") << " 184 "
                                 << "184";
    QTest::newRow("with a hash") << "#184"
                                 << "184";
    QTest::newRow("the helpdesk's tag") << "[helpdesk.localhost #184]"
                                        << "184";
    QTest::newRow("the tag in a mail's subject") << "Re: [helpdesk.localhost #184] Scanner"
                                                 << "184";
    QTest::newRow("leading zeros") << "#000184"
                                   << "184";
    QTest::newRow("zero") << "0"
                          << "";
    QTest::newRow("a request number") << "20261214T141232Z-a9d4b61c87b8"
                                      << "";
    QTest::newRow("words around a number") << "case 184 please"
                                           << "";
    QTest::newRow("letters after the hash") << "#A1"
                                            << "";
    QTest::newRow("too many digits") << "#1234567890123456789"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

// The helpdesk ticket a user's ticket number names, in each way a user holds it.
void tst_ServiceForwarding::namedTicket()
{
    QFETCH(QString, field);
    QFETCH(QString, ticket);
    QCOMPARE(QString::fromStdString(rtTicketIdOf(field.toStdString())), ticket);
}

// os is the system code as it arrives, and system is how it reads in words. Unknown or malformed
// codes come back unchanged. entries are paths in the archive, and edition is what their top
// folders show. The screenshot's folder does not count towards an edition, as rows two and four
// show. The third row gives its entries in the opposite order from the names in the result, so the
// result has a fixed order. A folder that only begins like an edition's counts for none.
void tst_ServiceForwarding::caseFields_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("edition");

    const QString shot = QStringLiteral("ZP9/Screenshot/ZP_tmp_screenshot_0_2026-12-14.jpg");
    QTest::newRow("Linux, Zephane 9")
        << "Linux12.0__64"
        << "Linux 12.0 64-bit" << QStringList{"ZP9/LogFiles/LogFile.txt", shot} << "Zephane 9";
    QTest::newRow("Windows, Vivid only, the screenshot in the first edition's folder")
        << "Win10.0__64"
        << "Windows 10 64-bit" << QStringList{"Vivid9/Preferences/view.xml", shot}
        << "Zephane Vivid 9";
    QTest::newRow("macOS, both") << "Mac14.2__64"
                                 << "macOS 14.2 64-bit"
                                 << QStringList{"Vivid9/LogFiles/LogFile.txt",
                                                "ZP9/Preferences/a.xml"}
                                 << "Zephane 9, Zephane Vivid 9";
    QTest::newRow("32 bits, the screenshot alone") << "Linux6.1__32"
                                                   << "Linux 6.1 32-bit" << QStringList{shot} << "";
    QTest::newRow("unknown system, a look-alike folder")
        << "Plan9_4__64"
        << "Plan9_4__64" << QStringList{"ZP9x/LogFile.txt"} << "";
    QTest::newRow("a release that is no number") << "Linux1x.0__64"
                                                 << "Linux1x.0__64" << QStringList() << "";
}

// A case's system in words and the editions whose data came along.
void tst_ServiceForwarding::caseFields()
{
    QFETCH(QString, os);
    QFETCH(QString, system);
    QFETCH(QStringList, entries);
    QFETCH(QString, edition);

    QCOMPARE(QString::fromStdString(readableSystem(os.toStdString())), system);
    std::vector<std::string> names;
    for (const QString &entry : entries)
        names.push_back(entry.toStdString());
    QCOMPARE(QString::fromStdString(editionsOf(names)), edition);
}

// encoded tells whether headerText must turn the text into encoded words. Plain ASCII stays as it
// is, even with a line break in it. Text that already looks like an encoded word is encoded again,
// so it is not read as one. Any non-ASCII text is encoded.
void tst_ServiceForwarding::mailHeaderText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encoded");

    QTest::newRow("plain") << "Scanner stops after page 1" << false;
    QTest::newRow("line break smuggling a header") << "Hello\r\nBcc: everyone@example.org" << false;
    QTest::newRow("umlauts and a dash") << QString::fromUtf8("Scanner stoppt — Übersicht") << true;
    QTest::newRow("looks like an encoded word") << "=?UTF-8?B?SGk=?=" << true;
    QTest::newRow("long, three-byte characters") << QString(100, QChar(0x65E5)) << true;
    QTest::newRow("four-byte characters") << QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀") << true;
}

// Checks a header text for broken lines, then for the exact plain form or for well-formed encoded
// words that rebuild the text.
void tst_ServiceForwarding::mailHeaderText()
{
    QFETCH(QString, text);
    QFETCH(bool, encoded);

    const std::string header = MailDestination::headerText(text.toStdString());
    // No line of the header may end early: only folds (CRLF and a blank) between words.
    QString folded = QString::fromStdString(header);
    // Unfolding turns each fold (CRLF followed by a blank) back into a blank. Any CR or LF left
    // after that would end the header line, where a second header could follow.
    folded.replace(QLatin1String("\r\n "), QLatin1String(" "));
    QVERIFY2(!folded.contains(QLatin1Char('\r')) && !folded.contains(QLatin1Char('\n')),
             header.c_str());
    if (!encoded) {
        // A line break is shown, not obeyed.
        QString expected = text;
        // Plain text is expected byte for byte, except that CR and LF are written as visible
        // markers.
        expected.replace(QLatin1Char('\r'), QLatin1String("<U+000D>"))
            .replace(QLatin1Char('\n'), QLatin1String("<U+000A>"));
        QCOMPARE(QString::fromStdString(header), expected);
        return;
    }
    // Words of at most 75 characters, each whole UTF-8, together the text.
    QByteArray decoded;
    // Splitting on blanks works because base64 contains none. The only blanks left are those from
    // unfolding or those between words.
    for (const QString &word : folded.split(QLatin1Char(' '))) {
        QVERIFY2(word.size() <= 75, qPrintable(word));
        QVERIFY(word.startsWith(QLatin1String("=?UTF-8?B?")) && word.endsWith(QLatin1String("?=")));
        // A word is "=?UTF-8?B?" (10 characters), the base64, then "?=" (2 characters). Hence the
        // payload is mid(10, size - 12).
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12).toLatin1());
        // A round trip through QString must give the same bytes and no replacement character.
        // Together these show that each word carries whole UTF-8 characters, never half of one
        // split across two words.
        QVERIFY(QString::fromUtf8(bytes).toUtf8() == bytes);
        QVERIFY(!QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter));
        decoded += bytes;
    }
    QCOMPARE(QString::fromUtf8(decoded), text);
}

// Files 30, 10 and 20 in that order, then 40 without an archive, then a folder under .incoming.
// Only 10, 20 and 30 are handed over, oldest first. 40 is only logged, and .incoming is not taken
// as a request.
void tst_ServiceForwarding::oldestFirstOnceAcrossRestarts()
{
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    for (int second : {30, 10, 20})
        fileRequest(spool, requestId(second));
    fileRequest(spool, requestId(40), false);
    fs::create_directories(spool / ".incoming" / requestId(50));

    auto *destination = new ScriptedDestination;
    Run run;
    {
        Forwarder forwarder(spool, only(destination), quickLimits(), run.logger());
        std::string error;
        QVERIFY(forwarder.start(error));
        // QTRY_ polls up to the default timeout, because the forwarder works on its own thread.
        QTRY_COMPARE(destination->handedOver().size(), size_t(3));
        QTRY_VERIFY(run.logged(requestId(40) + " is not forwarded: no archive.zip"));
        QCOMPARE(destination->handedOver(),
                 (std::vector<std::string>{requestId(10), requestId(20), requestId(30)}));
    } // the forwarder ends, and its destination with it
    // The record outlives the forwarder in the request's folder. It holds the reference and one
    // attempt.
    const std::optional<HandOver> record = readHandOver(spool / requestId(20), "scripted");
    QVERIFY(record);
    QCOMPARE(record->reference, "ref-" + requestId(20));
    QCOMPARE(record->attempts, 1u);

    // A restart hands over only what is new.
    fileRequest(spool, requestId(5));
    auto *again = new ScriptedDestination;
    Forwarder forwarder(spool, only(again), quickLimits(), run.logger());
    std::string error;
    QVERIFY(forwarder.start(error));
    QTRY_COMPARE(again->handedOver(), std::vector<std::string>{requestId(5)});
    // Long enough for several 20 ms passes, to show that nothing recorded is handed over a second
    // time.
    QTest::qWait(200);
    QCOMPARE(again->handedOver().size(), size_t(1));

    const std::vector<DestinationStatus> status = outboxStatus(spool, {"scripted"});
    QCOMPARE(status.size(), size_t(1));
    QCOMPARE(status[0].handedOver, size_t(4));
    // The incomplete request 40 counts as waiting. The folder under .incoming is not counted at
    // all.
    QCOMPARE(status[0].waiting, size_t(1)); // the incomplete one
    QCOMPARE(status[0].failing, size_t(0));
}

// With the destination down, only the oldest request is tried, and the wait doubles from 50 ms up
// to 400 ms. Once it is back, all three go in order, and the failed attempts carry over into the
// hand-over record.
void tst_ServiceForwarding::unreachableWaitsLongerEachTime()
{
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    for (int second : {1, 2, 3})
        fileRequest(spool, requestId(second));

    auto *destination = new ScriptedDestination;
    destination->alwaysUnreachable = true;
    Run run;
    Forwarder forwarder(spool, only(destination), quickLimits(), run.logger());
    std::string error;
    QVERIFY(forwarder.start(error));
    // Six attempts give the five gaps checked below.
    QTRY_VERIFY_WITH_TIMEOUT(destination->attempts().size() >= 6, 5000);

    const auto attempts = destination->attempts();
    // Only the oldest is tried while the destination is down, and less often each time:
    // 50, 100, 200, 400 ms, then 400 ms at most.
    const std::vector<int> least{45, 95, 195, 395, 395};
    for (std::size_t i = 0; i < least.size(); ++i) {
        // Requests 2 and 3 are never tried here. Unreachable is taken as the destination being
        // down, not the request failing.
        QCOMPARE(attempts[i].first, requestId(1));
        const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(
            attempts[i + 1].second - attempts[i].second);
        QVERIFY2(gap.count() >= least[i], qPrintable(QString::number(gap.count())));
        QVERIFY2(gap.count() < 2 * least[i] + 300, qPrintable(QString::number(gap.count())));
    }
    // The record follows each attempt once it has ended.
    std::optional<FailedAttempts> failed;
    // The failed-attempts record is written after an attempt ends, so it may lag behind
    // attempts(). It is polled until it shows at least six.
    QTRY_VERIFY_WITH_TIMEOUT((failed = readFailedAttempts(spool / requestId(1), "scripted"))
                                 && failed->attempts >= 6,
                             3000);
    QCOMPARE(failed->lastProblem, std::string("down"));
    QVERIFY(run.logged("not handed over (attempt 1): down; trying again in 0.1 s"));
    // From here, the empty scripts let every request through.
    destination->alwaysUnreachable = false;

    // Back: everything goes, in order, once; the failed attempts are counted in the record.
    QTRY_COMPARE_WITH_TIMEOUT(destination->handedOver().size(), size_t(3), 3000);
    QCOMPARE(destination->handedOver().front(), requestId(1));
    // The hand-over record counts the failed attempts too, plus the successful one.
    QVERIFY(readHandOver(spool / requestId(1), "scripted")->attempts > failed->attempts);
    // The failed-attempts record is removed once the request is handed over.
    QVERIFY(!readFailedAttempts(spool / requestId(1), "scripted"));
}

// A request that fails on its own waits alone while the others go on, and is held after its
// tries: no further attempt until it is released, which the status shows.
void tst_ServiceForwarding::requestFailingAloneIsHeld()
{
    // Request 1 is refused three times, with a fourth outcome held in reserve. Request 4 waits
    // four times, 30 ms each. 2 and 3 are untouched, so a refused request does not hold up the
    // rest as an unreachable destination would.
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    for (int second : {1, 2, 3, 4})
        fileRequest(spool, requestId(second));

    using Outcome = HandOffResult::Outcome;
    auto *destination = new ScriptedDestination;
    destination->scripts[requestId(1)]
        = {Outcome::Refused, Outcome::Refused, Outcome::Refused, Outcome::HandedOver};
    // Waiting for an earlier copy to settle is no failure: never held for it.
    destination->scripts[requestId(4)]
        = {Outcome::Waiting, Outcome::Waiting, Outcome::Waiting, Outcome::Waiting};
    ForwardingLimits limits = quickLimits();
    // After three failed attempts the request is held, so the fourth scripted outcome is not used
    // until release.
    limits.holdAfter = 3;
    Run run;
    Forwarder forwarder(spool, only(destination), limits, run.logger());
    std::string error;
    QVERIFY(forwarder.start(error));
    QTRY_COMPARE(destination->handedOver(),
                 (std::vector<std::string>{requestId(2), requestId(3), requestId(4)}));
    QTRY_VERIFY(run.logged("request " + requestId(1) + " is held after 3 failed attempts"));
    // Held: not tried again, however long it waits.
    QTest::qWait(300);
    const auto triesOf = [&](const std::string &id) {
        const auto attempts = destination->attempts();
        return std::count_if(attempts.begin(), attempts.end(), [&](const auto &attempt) {
            return attempt.first == id;
        });
    };
    QCOMPARE(triesOf(requestId(1)), 3);
    // Four waits plus the hand-over make five attempts. Waiting is neither counted towards the
    // hold nor written as a failure.
    QCOMPARE(triesOf(requestId(4)), 5);
    QVERIFY(!readFailedAttempts(spool / requestId(4), "scripted"));

    const std::vector<DestinationStatus> status = outboxStatus(spool, {"scripted"});
    // The held request counts as waiting and as failing at once, and also appears in the held list
    // with its last problem.
    QCOMPARE(status[0].waiting, size_t(1));
    QCOMPARE(status[0].failing, size_t(1));
    QCOMPARE(status[0].handedOver, size_t(3));
    QCOMPARE(status[0].held.size(), size_t(1));
    QCOMPARE(status[0].held[0].first, requestId(1));
    QCOMPARE(status[0].held[0].second, "scripted failure of " + requestId(1));
    // Only the report's wording is checked. The held line names the --retry option that releases
    // the request.
    const std::string report = statusReport(spool, 4, status);
    QVERIFY2(report.find("scripted: waiting 1, handed over 3, failing 1, held 1, oldest waiting ")
                     != std::string::npos
                 && report.find("  held: " + requestId(1) + ": scripted failure of " + requestId(1)
                                + " (--retry " + requestId(1) + " tries it again)")
                        != std::string::npos,
             report.c_str());

    // Released: tried again at once, and handed over.
    std::vector<std::pair<std::string, std::string>> released;
    // Release answers with each destination the request was held for. The forwarder then tries it
    // without waiting for a delay.
    QVERIFY2(releaseHeldRequest(spool / requestId(1), released, error), error.c_str());
    QCOMPARE(released.size(), size_t(1));
    QCOMPARE(released[0].first, std::string("scripted"));
    QTRY_COMPARE(destination->handedOver().size(), size_t(4));
    QCOMPARE(triesOf(requestId(1)), 4);
    // The four attempts in the hand-over record include the three refusals before the hold.
    QVERIFY(readHandOver(spool / requestId(1), "scripted")->attempts == 4);
    // Releasing a folder that does not exist fails.
    QVERIFY(!releaseHeldRequest(spool / "20261214T999999Z-nothing", released, error));
}

// Two forwarders on one spool. Exactly one of them hands over all six, and the other logs that
// another service forwards the spool. Which one wins is decided at run time, so the test handles
// both.
void tst_ServiceForwarding::oneForwarderPerSpool()
{
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    for (int second : {1, 2, 3, 4, 5, 6})
        fileRequest(spool, requestId(second));

    auto *first = new ScriptedDestination;
    auto *second = new ScriptedDestination;
    Run run;
    // Held in a unique_ptr so that, when it is the active one, it can be destroyed halfway through
    // the test. other is stopped instead, which shows that stop alone releases the spool.
    auto one = std::make_unique<Forwarder>(spool, only(first), quickLimits(), run.logger());
    Forwarder other(spool, only(second), quickLimits(), run.logger());
    std::string error;
    QVERIFY(one->start(error));
    QVERIFY(other.start(error));
    QTRY_COMPARE(first->handedOver().size() + second->handedOver().size(), size_t(6));
    QTest::qWait(200);
    QVERIFY(first->handedOver().empty() || second->handedOver().empty());
    QVERIFY(run.logged("another service forwards this spool"));

    // The one that waited takes over when the other ends.
    const bool firstWaited = first->handedOver().empty();
    ScriptedDestination *waiting = firstWaited ? first : second;
    // If first handed nothing, other (with second) was active, so other is stopped. Otherwise one
    // is destroyed.
    if (firstWaited)
        other.stop();
    else
        one.reset();
    // Filed after the active forwarder ended, so only the waiting forwarder can hand it over.
    // Seeing it handed over proves the take-over.
    fileRequest(spool, requestId(7));
    QTRY_COMPARE(waiting->handedOver(), std::vector<std::string>{requestId(7)});
}

// A transfer that is still running must end within a second of stop(). It leaves neither a failure
// record nor a hand-over record, so the next start tries it afresh.
void tst_ServiceForwarding::stopCutsTheTransfer()
{
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    fileRequest(spool, requestId(1));
    auto *destination = new ScriptedDestination;
    destination->blockUntilStop = true;
    Run run;
    Forwarder forwarder(spool, only(destination), quickLimits(), run.logger());
    std::string error;
    QVERIFY(forwarder.start(error));
    QTRY_COMPARE(destination->attempts().size(), size_t(1));
    QElapsedTimer timer;
    timer.start();
    forwarder.stop();
    QVERIFY(timer.elapsed() < 1000);
    // Cut, not failed: nothing is recorded, the next start tries it afresh.
    QVERIFY(!readFailedAttempts(spool / requestId(1), "scripted"));
    QVERIFY(!isHandedOver(spool / requestId(1), "scripted"));
}

// A full disk after the destination took the request: the record is written later, and the
// request is not handed over a second time meanwhile (a second mail, say).
void tst_ServiceForwarding::unwrittenRecordIsNoSecondHandOver()
{
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    fileRequest(spool, requestId(1));
    // Where the record is written first: taken, so the record cannot be written.
    const fs::path blocked
        = spool / requestId(1) / (".handed-over-scripted.json." + std::to_string(::getpid()));
    // A folder with something inside takes that path, so the record cannot be written there.
    fs::create_directories(blocked / "full");

    auto *destination = new ScriptedDestination;
    Run run;
    Forwarder forwarder(spool, only(destination), quickLimits(), run.logger());
    std::string error;
    QVERIFY(forwarder.start(error));
    QTRY_VERIFY(run.logged("but not recorded"));
    // With 20 ms polling, 300 ms spans many passes. Still only the one attempt is made, because
    // the forwarder remembers that the destination took the request.
    QTest::qWait(300); // many passes
    QCOMPARE(destination->attempts().size(), size_t(1));
    QVERIFY(!isHandedOver(spool / requestId(1), "scripted"));

    fs::remove_all(blocked);
    // Once the path is free, the record is written with the reference from the single hand-over,
    // and no new attempt is made.
    QTRY_VERIFY(isHandedOver(spool / requestId(1), "scripted"));
    QCOMPARE(readHandOver(spool / requestId(1), "scripted")->reference, "ref-" + requestId(1));
    QCOMPARE(destination->attempts().size(), size_t(1));
}

namespace {

// Passed as the digest to keys.record. Only its length matters to these calls.
const std::string someDigest(64, 'a');

// Formats a time as UTC, to the second, with a trailing Z, in the form the hand-over records use.
// gmtime_r is used in place of gmtime because it fills a caller-owned struct.
std::string utc(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

void tst_ServiceForwarding::retentionRemovesOnlyWhatAllConfirmed_data()
{
    // Days since each destination confirmed. days() adds a minute more, so the row with 7 is a
    // minute past a 7-day retention and goes.
    QTest::addColumn<int>("rtDaysAgo");   // -1: not handed over
    QTest::addColumn<int>("mailDaysAgo"); // -1: not handed over
    QTest::addColumn<bool>("removed");

    QTest::newRow("both confirmed long ago") << 8 << 9 << true;
    QTest::newRow("one confirmed recently") << 8 << 6 << false;
    QTest::newRow("one not handed over") << 30 << -1 << false;
    QTest::newRow("neither") << -1 << -1 << false;
    QTest::newRow("a minute over the week") << 7 << 7 << true;
}

// Retention with a clock the test sets: only what every destination confirmed more than the
// retention time ago goes, and the request's key keeps answering for it.
void tst_ServiceForwarding::retentionRemovesOnlyWhatAllConfirmed()
{
    QFETCH(int, rtDaysAgo);
    QFETCH(int, mailDaysAgo);
    QFETCH(bool, removed);

    // Request 1 carries a key. Request 2 is never handed over and must survive every row.
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    const auto now = std::chrono::system_clock::now();
    const std::string key = "3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0d";
    const std::string id = requestId(1);
    fileRequest(spool, id, true, "dana@example.org", key);
    fileRequest(spool, requestId(2)); // never handed over
    const IdempotencyKeys keys(spool / ".keys");
    std::string error;
    QVERIFY(keys.prepare(error));
    // Its service died after filing it, before completing the key.
    QVERIFY(keys.record(key, id, error, now - std::chrono::hours(24 * 9), someDigest, true));
    const auto days
        = [&](int count) { return now - std::chrono::hours(24 * count) - std::chrono::minutes(1); };
    if (rtDaysAgo >= 0)
        QVERIFY(recordHandOver(spool / id, "rt", {"ticket 5", utc(days(rtDaysAgo)), 1}, error));
    if (mailDaysAgo >= 0)
        QVERIFY(recordHandOver(spool / id, "mail", {"<m@x>", utc(days(mailDaysAgo)), 1}, error));

    std::vector<std::string> log;
    // The clock is passed in as now, so the days set above decide the outcome without any waiting.
    const std::vector<std::string> gone = removeConfirmedRequests(
        spool, {"rt", "mail"}, std::chrono::hours(24 * 7), now, [&](const std::string &line) {
            log.push_back(line);
        });

    QCOMPARE(gone, removed ? std::vector<std::string>{id} : std::vector<std::string>());
    QCOMPARE(fs::exists(spool / id), !removed);
    QVERIFY(fs::exists(spool / requestId(2)));
    QCOMPARE(spoolRequestIds(spool).size(), removed ? size_t(1) : size_t(2));
    // Removal leaves no ".removed-" entries behind in the spool, whatever the row.
    for (const auto &entry : fs::directory_iterator(spool))
        QVERIFY2(entry.path().filename().string().rfind(".removed-", 0) != 0, entry.path().c_str());
    // The key outlives the folder, whole: a copy of the request is answered, not filed anew.
    const std::optional<IdempotencyKeys::Filed> filed = keys.lookup(key);
    QVERIFY(filed);
    QCOMPARE(filed->id, id);
    // The key survives removal. On removal it also stops being pending, so a repeated request is
    // answered from it.
    QCOMPARE(filed->pending, !removed);

    // Without destinations, nothing is ever confirmed, so nothing goes.
    QVERIFY(removeConfirmedRequests(spool,
                                    {},
                                    std::chrono::hours(0),
                                    now + std::chrono::hours(24 * 365),
                                    [](const std::string &) {})
                .empty());
}

void tst_ServiceForwarding::forgetRemovesOneAddressOnly()
{
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    const auto now = std::chrono::system_clock::now();
    const IdempotencyKeys keys(spool / ".keys");
    std::string error;
    QVERIFY(keys.prepare(error));
    const std::string keyA = "aaaaaaaa-9a4d-4c7e-8b21-5d6f7a8b9c0d";
    const std::string keyRetired = "cccccccc-9a4d-4c7e-8b21-5d6f7a8b9c0d";
    const std::string keyB = "bbbbbbbb-9a4d-4c7e-8b21-5d6f7a8b9c0d";

    // One of the address's requests went by retention before; its key is still kept.
    fileRequest(spool, requestId(1), true, "Dana@Example.org", keyRetired);
    QVERIFY(keys.record(keyRetired, requestId(1), error, now, someDigest, false));
    QVERIFY(recordHandOver(spool / requestId(1),
                           "rt",
                           {"ticket 3", utc(now - std::chrono::hours(24 * 30)), 1},
                           error));
    // Confirmed by "rt" 30 days ago with a retention of one day, request 1 goes now. Its key and
    // the record retention keeps of it remain for forgetAddress to find.
    QCOMPARE(removeConfirmedRequests(
                 spool, {"rt"}, std::chrono::hours(24), now, [](const std::string &) {})
                 .size(),
             size_t(1));

    fileRequest(spool, requestId(2), true, "dana@example.org", keyA);
    QVERIFY(keys.record(keyA, requestId(2), error, now, someDigest, false));
    QVERIFY(recordHandOver(spool / requestId(2), "rt", {"ticket 5", utc(now), 1}, error));
    QVERIFY(
        recordHandOver(spool / requestId(2), "mail", {"<supportcourier.a@x>", utc(now), 1}, error));
    fileRequest(spool, requestId(3), true, "DANA@example.org"); // no key
    fileRequest(spool, requestId(4), true, "robin@example.org", keyB);
    QVERIFY(keys.record(keyB, requestId(4), error, now, someDigest, false));
    fileRequest(spool, requestId(5), true, "dana@example.org.evil"); // only alike

    // The address is given in yet another mix of case.
    const Forgotten forgotten = forgetAddress(spool, "dana@example.ORG");

    QVERIFY(forgotten.problems.empty());
    QCOMPARE(forgotten.requests, (std::vector<std::string>{requestId(2), requestId(3)}));
    // keyA and the retired request's key. Request 3 was filed without one.
    QCOMPARE(forgotten.keys, size_t(2));
    // The stored request's ticket, then the one retention kept a record of.
    QCOMPARE(forgotten.tickets, (std::vector<std::string>{"ticket 5", "ticket 3"}));
    QCOMPARE(forgotten.retired, std::vector<std::string>{requestId(1)});
    // Only the mail destination's reference is reported as a mail. The "rt" references come back
    // as tickets.
    QCOMPARE(forgotten.mails, std::vector<std::string>{"<supportcourier.a@x>"});
    QCOMPARE(spoolRequestIds(spool), (std::vector<std::string>{requestId(4), requestId(5)}));
    QVERIFY(!keys.lookup(keyA));
    QVERIFY(!keys.lookup(keyRetired));
    QCOMPARE(keys.lookup(keyB)->id, requestId(4));
    // The record of the retired request is removed too, so nothing of the address remains.
    QVERIFY(fs::is_empty(spool / ".retired"));
}

// Runs the tests without a GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(tst_ServiceForwarding)
#include "tst_serviceforwarding.moc"
