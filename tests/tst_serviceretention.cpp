// What leaves the spool and what --forget finds: forgetting an address while a hand-off of its
// request is under way, what retention keeps of the requests it removes (and that it is no
// digest of the address anyone can compute), and retention by the destinations a request was
// filed for.

#include "service/forwarder.h"
#include "service/idempotencykeys.h"
#include "service/outbox.h"
#include "service/requestrecord.h"
#include "service/retention.h"
#include "tests/helpers/czpserviceprocess.h"
#include "tests/helpers/zpzipbuilder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/stat.h>
#include <tuple>

using namespace supportservice;
namespace fs = std::filesystem;

namespace {

// A destination whose hand-off waits until the test opens its gate (or the forwarder stops),
// then hands the request over as reference.
class GatedDestination final : public Destination
{
public:
    // The name must match the one recorded for filed requests, such as "rt" or "mail". The
    // reference is what a successful hand-off returns.
    GatedDestination(std::string name, std::string reference)
        : m_name(std::move(name))
        , m_reference(std::move(reference))
    {}

    std::string name() const override { return m_name; }
    std::string where() const override { return "the test"; }

    // Counts each entry, then polls every 5 ms until `open()` or `stop`. Because entries are
    // counted, not completions, a test that sees `attempts()` reach 1 knows a hand-off is under
    // way and blocked at the gate.
    HandOffResult
    handOver(const FiledRequest &, HandOffJournal &, const std::atomic<bool> &stop) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_attempts;
        // The stop is a flag, not a notification: looked at every few milliseconds.
        while (!m_open && !stop)
            m_gate.wait_for(lock, std::chrono::milliseconds(5));
        // If `stop` ended the wait before the gate opened, the hand-off reports unreachable, so a
        // forwarder that is shutting down never records a hand-over.
        if (!m_open)
            return HandOffResult::unreachable("cut");
        return HandOffResult::handedOver(m_reference);
    }

    // Opening is permanent: every later `handOver` returns at once with the reference.
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        // Wakes any waiting hand-off without it waiting out the rest of its 5 ms timeout.
        m_gate.notify_all();
    }
    int attempts()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_attempts;
    }

private:
    const std::string m_name;
    const std::string m_reference;
    std::mutex m_mutex;
    std::condition_variable m_gate;
    bool m_open = false;
    int m_attempts = 0;
};

// Builds ids of the form "20261214T0000", the second padded to two digits, "Z-00000000000", then
// the second's last digit. For example, `requestId(1)` is "20261214T000001Z-000000000001" and
// `requestId(12)` is "20261214T000012Z-000000000002".
std::string requestId(int second)
{
    return QStringLiteral("20261214T0000%1Z-00000000000%2")
        .arg(second, 2, 10, QLatin1Char('0'))
        .arg(second % 10)
        .toStdString();
}

// A filed request as the spool holds it, filed for the destinations meantFor (none: filed
// before that was recorded).
void fileRequest(const fs::path &spool,
                 const std::string &id,
                 const std::string &email,
                 const std::vector<std::string> &meantFor,
                 const std::string &key = std::string())
{
    const fs::path folder = spool / id;
    fs::create_directories(folder);
    // `ordered_json` keeps the keys in insertion order in the written file.
    nlohmann::ordered_json record;
    record["id"] = id;
    record["received"] = "2026-12-14T00:00:00Z";
    record["language"] = "en";
    // The address is written both into the query and into the form.
    record["query"] = {{"os", "Linux"}, {"version", "9.1.7"}, {"name", "Dana"}, {"email", email}};
    record["form"] = {{"email", email}, {"ticket", ""}, {"subject", "s"}, {"problem", "p"}};
    // The key field is written only when a key is given.
    if (!key.empty())
        record["idempotencyKey"] = key;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next step.
    std::ofstream(folder / "request.json") << record.dump(2);
    std::ofstream(folder / "archive.zip") << "PK";
    // No meant-for file is written for an empty list, which is how a request filed before
    // destinations were recorded looks.
    if (!meantFor.empty())
        std::ofstream(folder / meantForFile) << meantForRecord(meantFor);
}

// Formats a time as UTC to the second with a trailing Z, for example "2026-12-14T00:00:00Z".
// `gmtime_r` writes into a local `tm`, unlike `gmtime`, which uses shared static storage.
std::string utc(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // 32 bytes hold the 20-character result and its terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::chrono::system_clock::time_point daysAgo(int days)
{
    // Steps back in 24-hour units, so `daysAgo(9)` is exactly 216 hours before now, whatever the
    // calendar.
    return std::chrono::system_clock::now() - std::chrono::hours(24 * days);
}

// Short timings keep retries and spool passes within test timeouts: a first delay of 50 ms,
// growing to at most 400 ms, and a pass every 20 ms.
ForwardingLimits quickLimits()
{
    ForwardingLimits limits;
    limits.firstDelay = std::chrono::milliseconds(50);
    limits.maxDelay = std::chrono::milliseconds(400);
    limits.pollEvery = std::chrono::milliseconds(20);
    return limits;
}

// Collects logger lines behind a mutex. The lambda captures `this`, so a `Log` must outlive
// everything holding its logger; each test therefore declares it before the `Forwarder`.
struct Log
{
    std::mutex mutex;
    std::vector<std::string> lines;
    std::function<void(const std::string &)> logger()
    {
        return [this](const std::string &line) {
            const std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
        };
    }
    // A substring match against every line collected so far.
    bool logged(const std::string &part)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) {
            return line.find(part) != std::string::npos;
        });
    }
};

// Converts test-data lists for the APIs that take `std::string` vectors, keeping the order.
std::vector<std::string> words(const QStringList &list)
{
    std::vector<std::string> result;
    for (const QString &word : list)
        result.push_back(word.toStdString());
    return result;
}

// Long enough for many passes of a forwarder polling every 20 ms.
constexpr int severalPassesMs = 300;
// The reference the gated mail destination hands over, which `--forget` and retention must name
// afterwards.
const std::string mailReference = "<supportcourier.133@localhost>";

} // namespace

class tst_ServiceRetention final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forgetWaitsForTheHandOff_data();
    void forgetWaitsForTheHandOff();
    void retentionWaitsForTheHandOff();
    void forgetAfterRetentionNamesWhereItWent();
    void retiredRecordsHoldNoDigestOfTheAddress_data();
    void retiredRecordsHoldNoDigestOfTheAddress();
    void retentionByWhatEachRequestWasMeantFor_data();
    void retentionByWhatEachRequestWasMeantFor();
    void filingRecordsTheDestinations_data();
    void filingRecordsTheDestinations();
};

void tst_ServiceRetention::forgetWaitsForTheHandOff_data()
{
    // How long `forgetAddress` waits for hand-offs. 20000 ms outlasts the 300 ms the test waits
    // before opening the gates; 200 ms runs out while both gates are still shut.
    QTest::addColumn<int>("patienceMs");
    QTest::addColumn<bool>("endsInTime");

    QTest::addRow("hand-offs end while it waits") << 20000 << true;
    QTest::addRow("hand-offs outlast its patience") << 200 << false;
}

// --forget while the ticket and the mail are being made: it waits for both, names them, and
// the request is not handed over again; or, given up, it leaves the request and says so.
void tst_ServiceRetention::forgetWaitsForTheHandOff()
{
    QFETCH(int, patienceMs);
    QFETCH(bool, endsInTime);

    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    const std::string id = requestId(1);
    // Filed in mixed case and forgotten below in a different mix, so the address must match
    // regardless of case.
    fileRequest(spool, id, "Dana@Example.org", {"rt", "mail"});
    // A bystander request. It must survive the `--forget` and still be handed over afterwards.
    fileRequest(spool, requestId(2), "robin@example.org", {"rt", "mail"});

    // Raw pointers are kept for the test after ownership moves into the vector. The forwarder that
    // owns them lives until the end of the function, past every use.
    auto *rt = new GatedDestination("rt", "ticket 133");
    auto *mail = new GatedDestination("mail", mailReference);
    std::vector<std::unique_ptr<Destination>> destinations;
    destinations.emplace_back(rt);
    destinations.emplace_back(mail);
    Log log;
    Forwarder forwarder(spool, std::move(destinations), quickLimits(), log.logger());
    std::string error;
    QVERIFY(forwarder.start(error));
    // One hand-off per destination has started and is now blocked at its gate.
    QTRY_VERIFY(rt->attempts() == 1 && mail->attempts() == 1);

    // Runs on another thread because it blocks while the gates are shut; the test thread must stay
    // free to open them.
    auto forgetting = std::async(std::launch::async, [&] {
        return forgetAddress(spool, "dana@EXAMPLE.org", std::chrono::milliseconds(patienceMs));
    });
    Forgotten forgotten;
    if (endsInTime) {
        // Still running after several passes: it waits instead of removing a request whose
        // hand-off is under way.
        QCOMPARE(forgetting.wait_for(std::chrono::milliseconds(severalPassesMs)),
                 std::future_status::timeout);
        QVERIFY(fs::exists(spool / id / "request.json"));
        rt->open();
        mail->open();
        forgotten = forgetting.get();
    } else {
        forgotten = forgetting.get();
        // Having given up after 200 ms, it reports exactly one problem and names no request and no
        // ticket.
        QCOMPARE(forgotten.problems.size(), size_t(1));
        QVERIFY2(forgotten.problems[0].find(id + " was left in the spool") != std::string::npos,
                 forgotten.problems[0].c_str());
        QVERIFY(forgotten.problems[0].find("run --forget again") != std::string::npos);
        QVERIFY(forgotten.requests.empty());
        QVERIFY(forgotten.tickets.empty());
        QVERIFY(fs::exists(spool / id / "request.json"));
        // The hand-offs end and are recorded; the next --forget finds them.
        rt->open();
        mail->open();
        QTRY_VERIFY(isHandedOver(spool / id, "rt") && isHandedOver(spool / id, "mail"));
        // Both hand-offs are now recorded, so this call finds nothing under way.
        forgotten = forgetAddress(spool, "dana@example.org");
    }

    // Both branches must end in the same result.
    QVERIFY(forgotten.problems.empty());
    QCOMPARE(forgotten.requests, std::vector<std::string>{id});
    QCOMPARE(forgotten.tickets, std::vector<std::string>{"ticket 133"});
    QCOMPARE(forgotten.mails, std::vector<std::string>{mailReference});
    QVERIFY(!fs::exists(spool / id));
    QCOMPARE(spoolRequestIds(spool), std::vector<std::string>{requestId(2)});
    // The forwarders go on with the other request, and never take up the removed one again.
    QTRY_VERIFY(isHandedOver(spool / requestId(2), "rt")
                && isHandedOver(spool / requestId(2), "mail"));
    // Many more passes go by, yet each destination has still been tried only twice, once per
    // request: the removed request is never tried again.
    QTest::qWait(severalPassesMs);
    QCOMPARE(rt->attempts(), 2);
    QCOMPARE(mail->attempts(), 2);
    QVERIFY(!fs::exists(spool / id));
    QVERIFY(!log.logged("not recorded"));
}

// A request the retention would remove while a destination it was not filed for (configured
// since) is taking it: kept until that hand-off has ended, then removed with what it made.
void tst_ServiceRetention::retentionWaitsForTheHandOff()
{
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    const std::string id = requestId(1);
    // Filed for "rt" only, with that hand-over recorded nine days ago. The forwarder below starts
    // with "mail" alone, a destination the request was not filed for.
    fileRequest(spool, id, "dana@example.org", {"rt"});
    std::string error;
    QVERIFY(recordHandOver(spool / id, "rt", {"ticket 9", utc(daysAgo(9)), 1}, error));

    auto *mail = new GatedDestination("mail", mailReference);
    std::vector<std::unique_ptr<Destination>> destinations;
    destinations.emplace_back(mail);
    Log log;
    Forwarder forwarder(spool, std::move(destinations), quickLimits(), log.logger());
    QVERIFY(forwarder.start(error));
    QTRY_COMPARE(mail->attempts(), 1);

    // Wrapped in a lambda so the same retention run can be repeated once the hand-off has ended.
    const auto retain = [&] {
        return removeConfirmedRequests(spool,
                                       {"mail"},
                                       std::chrono::hours(24),
                                       std::chrono::system_clock::now(),
                                       log.logger());
    };
    // The rt hand-over is older than the 24-hour window, yet nothing is removed while the mail
    // hand-off is under way, and the log gives the reason.
    QVERIFY(retain().empty());
    QVERIFY(log.logged("request " + id + " kept for now: a hand-off of it is under way"));
    QVERIFY(fs::exists(spool / id / "request.json"));

    mail->open();
    QTRY_VERIFY(isHandedOver(spool / id, "mail"));
    // Once the mail hand-over is recorded, the same run removes the request.
    QCOMPARE(retain(), std::vector<std::string>{id});
    // What retention kept still lets `--forget` name both the ticket and the mail.
    const Forgotten forgotten = forgetAddress(spool, "dana@example.org");
    QCOMPARE(forgotten.retired, std::vector<std::string>{id});
    QCOMPARE(forgotten.tickets, std::vector<std::string>{"ticket 9"});
    QCOMPARE(forgotten.mails, std::vector<std::string>{mailReference});
}

// After retention, --forget still names the ticket and the mail, and removes the key record
// and what retention kept; the records are keyed with each spool's own secret.
void tst_ServiceRetention::forgetAfterRetentionNamesWhereItWent()
{
    const std::string key = "3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0d";
    const std::string id = requestId(1);
    // Builds the same retired spool in whatever folder it is given. It returns the removed ids, or
    // the set-up error text, so a set-up failure shows as a mismatch in the `QCOMPARE` below.
    const auto retired = [&](const fs::path &spool) {
        fileRequest(spool, id, "Dana@Example.org", {"rt", "mail"}, key);
        fileRequest(spool, requestId(2), "robin@example.org", {"rt", "mail"});
        const IdempotencyKeys keys(spool / ".keys");
        std::string error;
        // The `&&` chain stops at the first failing step, leaving that step's message in `error`.
        bool made = keys.prepare(error)
                    && keys.record(key, id, error, daysAgo(10), std::string(64, 'a'), false);
        // Both requests are confirmed at both destinations nine days ago, beyond the seven-day
        // window used below, so retention removes both.
        for (const auto &[request, ticket, message] :
             {std::tuple{id, "ticket 7", mailReference},
              std::tuple{requestId(2), "ticket 8", std::string("<supportcourier.8@localhost>")}}) {
            made = made
                   && recordHandOver(spool / request, "rt", {ticket, utc(daysAgo(9)), 1}, error)
                   && recordHandOver(spool / request, "mail", {message, utc(daysAgo(9)), 1}, error);
        }
        if (!made)
            return std::vector<std::string>{error};
        return removeConfirmedRequests(spool,
                                       {"rt", "mail"},
                                       std::chrono::hours(24 * 7),
                                       std::chrono::system_clock::now(),
                                       [](const std::string &) {});
    };
    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    QCOMPARE(retired(spool), (std::vector<std::string>{id, requestId(2)}));

    // The spool's secret: private, made once.
    struct stat info = {};
    // The spool's secret file exists, is readable and writable by its owner only, and holds 32
    // bytes.
    QCOMPARE(::stat((spool / ".address-key").c_str(), &info), 0);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
    QCOMPARE(info.st_size, off_t(32));
    // Another spool, another secret: the same address is filed under another name.
    QTemporaryDir otherFolder;
    const fs::path otherSpool = otherFolder.path().toStdString();
    QCOMPARE(retired(otherSpool).size(), size_t(2));
    // Lists the file names of the retention records in one spool.
    const auto names = [](const fs::path &spool) {
        std::set<std::string> found;
        for (const auto &entry : fs::directory_iterator(spool / ".retired"))
            found.insert(entry.path().filename().string());
        return found;
    };
    const std::set<std::string> here = names(spool);
    const std::set<std::string> there = names(otherSpool);
    // One record for each removed request.
    QCOMPARE(here.size(), size_t(2));
    std::set<std::string> both;
    std::set_intersection(
        here.begin(), here.end(), there.begin(), there.end(), std::inserter(both, both.begin()));
    // No file name is shared between the two spools: the same removed requests get different
    // record names under different secrets.
    QVERIFY(both.empty());

    const Forgotten forgotten = forgetAddress(spool, "dana@example.ORG");
    QVERIFY(forgotten.problems.empty());
    // No live request of this address remains; only the retention record matches.
    QVERIFY(forgotten.requests.empty());
    QCOMPARE(forgotten.retired, std::vector<std::string>{id});
    QCOMPARE(forgotten.tickets, std::vector<std::string>{"ticket 7"});
    QCOMPARE(forgotten.mails, std::vector<std::string>{mailReference});
    // The idempotency key recorded for the request is removed along with it, so `lookup` fails
    // afterwards.
    QCOMPARE(forgotten.keys, size_t(1));
    QVERIFY(!IdempotencyKeys(spool / ".keys").lookup(key));
    // The other address's record stays; the forgotten one's is gone, so is named once only.
    QCOMPARE(names(spool).size(), size_t(1));
    // A repeated forget finds nothing more.
    const Forgotten again = forgetAddress(spool, "dana@example.org");
    QVERIFY(again.tickets.empty() && again.mails.empty() && again.retired.empty());
    // Forgetting Dana's address left Robin's record intact and still able to name its ticket.
    const Forgotten robin = forgetAddress(spool, "robin@example.org");
    QCOMPARE(robin.retired, std::vector<std::string>{requestId(2)});
    QCOMPARE(robin.tickets, std::vector<std::string>{"ticket 8"});

    // A record of the earlier form, a bare digest line, is still honoured.
    const std::string legacyKey = "cccccccc-9a4d-4c7e-8b21-5d6f7a8b9c0d";
    // The legacy record is named after a request id and holds the SHA-256 hex of the lower-case
    // address. The differently cased address passed below must still match it, and the key for
    // that request id must go too.
    const IdempotencyKeys keys(spool / ".keys");
    std::string error;
    QVERIFY(keys.record(legacyKey, requestId(3), error, daysAgo(1), std::string(64, 'a'), false));
    const QByteArray digest
        = QCryptographicHash::hash("dana@example.org", QCryptographicHash::Sha256).toHex();
    std::ofstream(spool / ".retired" / requestId(3)) << digest.toStdString() << '\n';
    const Forgotten legacy = forgetAddress(spool, "Dana@example.org");
    QCOMPARE(legacy.retired, std::vector<std::string>{requestId(3)});
    QCOMPARE(legacy.keys, size_t(1));
    QVERIFY(!keys.lookup(legacyKey));
    // Dana's, Robin's and the legacy records are all gone now.
    QVERIFY(fs::is_empty(spool / ".retired"));
}

void tst_ServiceRetention::retiredRecordsHoldNoDigestOfTheAddress_data()
{
    // Bytes that must not appear in any path or file outside the kept request, nor in any log
    // line.
    QTest::addColumn<QByteArray>("needle");

    const QByteArray typed = "Dana.Roe@Example.org";
    const QByteArray lower = typed.toLower();
    // 27 rows in all: the address as typed, in lower case, and its local part, followed by 24
    // digest encodings.
    QTest::addRow("address as typed") << typed;
    QTest::addRow("address in lower case") << lower;
    QTest::addRow("local part") << QByteArray("dana.roe");
    for (const auto &[name, algorithm] : {std::pair{"SHA-256", QCryptographicHash::Sha256},
                                          std::pair{"SHA-1", QCryptographicHash::Sha1},
                                          std::pair{"SHA-512", QCryptographicHash::Sha512}}) {
        for (const QByteArray &address : {typed, lower}) {
            const QByteArray digest = QCryptographicHash::hash(address, algorithm);
            // Tags read like "SHA-256 of the address as typed, hex".
            const char *form = address == typed ? "as typed" : "lower case";
            QTest::addRow("%s of the address %s, hex", name, form) << digest.toHex();
            QTest::addRow("%s of the address %s, upper-case hex", name, form)
                << digest.toHex().toUpper();
            QTest::addRow("%s of the address %s, bytes", name, form) << digest;
            QTest::addRow("%s of the address %s, base64", name, form) << digest.toBase64();
        }
    }
}

// A stolen spool holds the address in the requests still kept, and nowhere else: not in what
// retention kept of the removed ones, not under a digest that anyone can compute.
void tst_ServiceRetention::retiredRecordsHoldNoDigestOfTheAddress()
{
    QFETCH(QByteArray, needle);

    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    const std::string key = "3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0d";
    // Two requests from the same address. Only the first has its hand-overs recorded, so only it
    // is removed; the second stays in the spool.
    fileRequest(spool, requestId(1), "Dana.Roe@Example.org", {"rt", "mail"}, key);
    fileRequest(spool, requestId(2), "Dana.Roe@Example.org", {"rt", "mail"}); // kept
    const IdempotencyKeys keys(spool / ".keys");
    std::string error;
    QVERIFY(keys.prepare(error));
    QVERIFY(keys.record(key, requestId(1), error, daysAgo(10), std::string(64, 'a'), true));
    QVERIFY(recordHandOver(spool / requestId(1), "rt", {"ticket 7", utc(daysAgo(9)), 1}, error));
    QVERIFY(
        recordHandOver(spool / requestId(1), "mail", {mailReference, utc(daysAgo(9)), 1}, error));
    Log log;
    QCOMPARE(removeConfirmedRequests(spool,
                                     {"rt", "mail"},
                                     std::chrono::hours(24),
                                     std::chrono::system_clock::now(),
                                     log.logger()),
             std::vector<std::string>{requestId(1)});
    // Retention wrote at least one record.
    QVERIFY(!fs::is_empty(spool / ".retired"));

    const std::string wanted = needle.toStdString();
    std::size_t looked = 0;
    for (auto it = fs::recursive_directory_iterator(spool);
         it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = it->path().filename().string();
        // The folder of the kept request may hold the address, so it is skipped without descending
        // into it.
        if (it.depth() == 0 && name == requestId(2)) {
            it.disable_recursion_pending();
            continue;
        }
        // Every path is checked, directories included, so neither the address nor a digest can be
        // hidden in a file name.
        QVERIFY2(it->path().string().find(wanted) == std::string::npos, it->path().c_str());
        if (!it->is_regular_file())
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        QVERIFY2(content.find(wanted) == std::string::npos, it->path().c_str());
        ++looked;
    }
    QVERIFY(looked >= 3); // the secret, the retirement record, the key record
    // The retention log must not contain it either.
    for (const std::string &line : log.lines)
        QVERIFY2(line.find(wanted) == std::string::npos, line.c_str());
}

void tst_ServiceRetention::retentionByWhatEachRequestWasMeantFor_data()
{
    QTest::addColumn<QStringList>("filedFor");  // empty: filed before that was recorded
    QTest::addColumn<QStringList>("started");   // the destinations of this start
    QTest::addColumn<QStringList>("confirmed"); // nine days ago
    QTest::addColumn<QStringList>("attempted"); // failed attempts recorded
    QTest::addColumn<bool>("removed");

    const QStringList rt{"rt"};
    const QStringList mail{"mail"};
    const QStringList both{"rt", "mail"};
    const QStringList none;
    // Read across the rows: when the filing was recorded, every destination it names must be
    // confirmed. Without such a record, every started destination and every destination with a
    // failed attempt must be confirmed. Age alone never decides the outcome here.
    QTest::addRow("filed for both, rt confirmed, started with rt only")
        << both << rt << rt << none << false;
    QTest::addRow("filed for both, both confirmed, started with rt only")
        << both << rt << both << none << true;
    QTest::addRow("filed for rt, confirmed, started with both") << rt << both << rt << none << true;
    QTest::addRow("filed for mail, rt confirmed, started with rt")
        << mail << rt << rt << none << false;
    QTest::addRow("filed for mail, confirmed, a failed rt attempt")
        << mail << both << mail << rt << true;
    QTest::addRow("earlier filing, rt confirmed, started with rt")
        << none << rt << rt << none << true;
    QTest::addRow("earlier filing, rt confirmed, started with both")
        << none << both << rt << none << false;
    QTest::addRow("earlier filing, rt confirmed, a failed mail attempt")
        << none << rt << rt << mail << false;
    QTest::addRow("earlier filing, both confirmed, started with rt")
        << none << rt << both << none << true;
}

// A restart with fewer destinations never removes a request one of its destinations lacks.
void tst_ServiceRetention::retentionByWhatEachRequestWasMeantFor()
{
    QFETCH(QStringList, filedFor);
    QFETCH(QStringList, started);
    QFETCH(QStringList, confirmed);
    QFETCH(QStringList, attempted);
    QFETCH(bool, removed);

    QTemporaryDir folder;
    const fs::path spool = folder.path().toStdString();
    const std::string id = requestId(1);
    // An empty list writes no meant-for file, just as an earlier filing would have.
    fileRequest(spool, id, "dana@example.org", words(filedFor));
    std::string error;
    // Every confirmation is nine days old, past the seven-day window, so only coverage of
    // destinations decides.
    for (const std::string &destination : words(confirmed))
        QVERIFY(recordHandOver(spool / id, destination, {"ref", utc(daysAgo(9)), 1}, error));
    for (const std::string &destination : words(attempted)) {
        // A failed attempt record: three attempts, the first nine days ago and the last eight.
        FailedAttempts failed;
        failed.attempts = 3;
        failed.firstFailure = utc(daysAgo(9));
        failed.lastAttempt = utc(daysAgo(8));
        failed.lastProblem = "down";
        QVERIFY(recordFailedAttempts(spool / id, destination, failed, error));
    }

    const std::vector<std::string> gone = removeConfirmedRequests(spool,
                                                                  words(started),
                                                                  std::chrono::hours(24 * 7),
                                                                  std::chrono::system_clock::now(),
                                                                  [](const std::string &) {});
    QCOMPARE(gone, removed ? std::vector<std::string>{id} : std::vector<std::string>());
    QCOMPARE(fs::exists(spool / id / "request.json"), !removed);
}

void tst_ServiceRetention::filingRecordsTheDestinations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("filedFor"); // empty: no record

    // "TOKEN" is replaced below by the path of a real token file.
    const QStringList rt{"--rt-url", "http://127.0.0.1:9", "--rt-token-file", "TOKEN"};
    const QStringList mail{
        "--smtp-url", "smtp://127.0.0.1:9", "--mail-to", "support@helpdesk.example"};
    QTest::addRow("helpdesk and mailbox") << (rt + mail) << QStringList{"rt", "mail"};
    QTest::addRow("mailbox") << mail << QStringList{"mail"};
    // With no destination configured, no meant-for record is expected.
    QTest::addRow("no destinations") << QStringList() << QStringList();
}

// An --import files the request for the destinations its options configure, as the intake
// does: both file through the spool.
void tst_ServiceRetention::filingRecordsTheDestinations()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, filedFor);
    // Skipped when this build has no path to the service binary.
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("no service binary in this build");

    QTemporaryDir folder;
    const QString token = folder.filePath(QStringLiteral("token"));
    QFile tokenFile(token);
    QVERIFY(tokenFile.open(QIODevice::WriteOnly));
    tokenFile.write("secret\n");
    tokenFile.close();
    // Made readable and writable by its owner only, before its path is put in place of "TOKEN".
    QVERIFY(tokenFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    arguments.replaceInStrings(QStringLiteral("TOKEN"), token);

    // The request text an import reads: a header line, the saved URL and the form fields, with the
    // problem text after "problem:".
    const QByteArray text = "SupportCourier saved request 1\n"
                            "time: 2026-01-02T03:04:05Z\n"
                            "url: https://localhost:8443/zp-service/en.html?action=jump"
                            "&jp=getsupport&os=Linux__64&version=9.1.7&email=a@example.com"
                            "&name=Jane%20Doe&appid=qzc\n"
                            "email: a@example.com\n"
                            "ticket: 1\n"
                            "subject: s\n"
                            "standalone: 1\n"
                            "problem:\n"
                            "text";
    const QString saved = folder.filePath(QStringLiteral("Support request.zip"));
    QFile savedFile(saved);
    QVERIFY(savedFile.open(QIODevice::WriteOnly));
    // The outer zip stores `request.txt` and holds, deflated, an inner stored zip with one log
    // file.
    savedFile.write(zpBuildZip(
        {SzpZipEntry::stored("request.txt", text),
         SzpZipEntry::deflated("archive.zip",
                               zpStoredZip({{"ZP9/LogFiles/LogFile.txt", "log line\n"}}))}));
    savedFile.close();

    const QString spool = folder.filePath(QStringLiteral("spool"));
    QProcess import;
    import.start(CzpServiceProcess::binary(),
                 QStringList{QStringLiteral("--import"), saved, QStringLiteral("--spool"), spool}
                     + arguments);
    // Allows the import up to 30 seconds; a non-zero exit shows the service's stderr.
    QVERIFY(import.waitForFinished(30000));
    QVERIFY2(import.exitCode() == 0, import.readAllStandardError().constData());
    // The import files exactly one request.
    const std::vector<std::string> ids = spoolRequestIds(spool.toStdString());
    QCOMPARE(ids.size(), size_t(1));
    const fs::path request = fs::path(spool.toStdString()) / ids.front();
    QVERIFY(fs::exists(request / "request.json"));
    // No value when the spool holds no record; otherwise the destinations in the order they were
    // configured, rt before mail.
    const std::optional<std::vector<std::string>> recorded = readMeantFor(request);
    QCOMPARE(recorded.has_value(), !filedFor.isEmpty());
    if (recorded)
        QCOMPARE(*recorded, words(filedFor));
    QCOMPARE(fs::exists(request / meantForFile), !filedFor.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ServiceRetention)
#include "tst_serviceretention.moc"
