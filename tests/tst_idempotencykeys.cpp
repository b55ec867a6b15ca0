// The service's record of filed Idempotency-Keys: one request per key, across threads,
// processes and restarts, for a week.

#include "service/idempotencykeys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace supportservice;

namespace {

// Every test files under this one key; it is already lowercase, so keyForm expects it to normalise
// to itself and repeatAnswersFirstId finds its record under exactly this name.
const std::string key = "3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0d";

// What the request handler does when a request is complete: under the lock, the id of an
// earlier copy, or the new id filed. Returns the id the client is told.
std::string fileOnce(const IdempotencyKeys &keys, const std::string &newId)
{
    std::string error;
    // The Filing holds the lock for the rest of this function. The thread test relies on it being
    // released when filing goes out of scope, since every later caller must get the lock to return
    // a filed id rather than a "lock failed" text.
    const IdempotencyKeys::Filing filing = keys.lock(error);
    // Failures come back as text starting with "lock failed" or "record failed". Callers tell them
    // from a real id by comparing with the id they expect; concurrentProcesses maps such text to
    // exit status 99.
    if (!filing.locked())
        return "lock failed: " + error;
    // The check and the record both happen under the lock, so of several concurrent callers only
    // the first finds nothing here; each later one returns that first id.
    if (const std::optional<std::string> earlier = keys.filedRequest(key))
        return *earlier;
    // Widens the window in which a second filer would slip in without the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Called without a time, digest or state, record uses its defaults. Such a record is not
    // pending, since filedRequest finds it afterwards in repeatAnswersFirstId.
    if (!keys.record(key, newId, error))
        return "record failed: " + error;
    return newId;
}

} // namespace

// QtTest runs each private slot as a test function in declaration order; a slot ending in _data
// supplies rows, and its namesake runs once per row.
class tst_IdempotencyKeys final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyForm_data();
    void keyForm();
    void repeatAnswersFirstId();
    void concurrentThreads();
    void concurrentProcesses();
    void restartKeepsKeys();
    void expiry();
    void recordKeepsDigestAndState();
    void lockWaitsItsPatienceOnly();
};

// An empty normalised column means normalise must refuse the key. This works because no accepted
// key normalises to an empty string. Only the dashed hex form of the first row passes, with
// capitals folded to lowercase.
void tst_IdempotencyKeys::keyForm_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("normalised");
    QTest::addRow("lower") << QString::fromStdString(key) << QString::fromStdString(key);
    QTest::addRow("upper folded") << QStringLiteral("3F2B8C1E-9A4D-4C7E-8B21-5D6F7A8B9C0D")
                                  << QString::fromStdString(key);
    QTest::addRow("empty") << QString() << QString();
    QTest::addRow("braces") << QStringLiteral("{3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0d}")
                            << QString();
    QTest::addRow("no dashes") << QStringLiteral("3f2b8c1e9a4d4c7e8b215d6f7a8b9c0d") << QString();
    QTest::addRow("dash moved") << QStringLiteral("3f2b8c1-e9a4d-4c7e-8b21-5d6f7a8b9c0d")
                                << QString();
    QTest::addRow("not hex") << QStringLiteral("3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0g") << QString();
    // The key becomes a file name in the spool directory (see repeatAnswersFirstId), so a path
    // must never pass.
    QTest::addRow("path") << QStringLiteral("../../../../../../../../../../etc/pas") << QString();
    QTest::addRow("trailing") << QStringLiteral("3f2b8c1e-9a4d-4c7e-8b21-5d6f7a8b9c0d ")
                              << QString();
}

void tst_IdempotencyKeys::keyForm()
{
    QFETCH(QString, key);
    QFETCH(QString, normalised);
    const std::optional<std::string> result = IdempotencyKeys::normalise(key.toStdString());
    // has_value must match whether a normalised form is expected; the text is compared only when
    // there is one.
    QCOMPARE(result.has_value(), !normalised.isEmpty());
    if (result)
        QCOMPARE(QString::fromStdString(*result), normalised);
}

void tst_IdempotencyKeys::repeatAnswersFirstId()
{
    QTemporaryDir dir;
    // The spool is a subdirectory "keys" that does not exist yet; prepare must create it.
    const IdempotencyKeys keys(dir.filePath(QStringLiteral("keys")).toStdString());
    std::string error;
    QVERIFY2(keys.prepare(error), error.c_str());
    // 0x0077 masks Qt's group and other permission bits (read, write, execute), so the directory
    // must be open to its owner only.
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("keys"))).permissions() & 0x0077, 0);

    QVERIFY(!keys.filedRequest(key));
    QCOMPARE(fileOnce(keys, "first"), std::string("first"));
    // The second filing under the same key is told the first id, and "second" is never recorded.
    QCOMPARE(fileOnce(keys, "second"), std::string("first"));
    // The same UUID in capitals is the same key.
    std::string upper = key;
    // toupper gets the char as unsigned char, since a negative value other than EOF is undefined
    // for it.
    for (char &c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    QCOMPARE(keys.filedRequest(upper).value_or("none"), std::string("first"));

    // The record lives under the lowercase key as its file name, even though it was also looked up
    // in capitals.
    const QFileInfo record(dir.filePath(QStringLiteral("keys/")) + QString::fromStdString(key));
    QVERIFY(record.isFile());
    QCOMPARE(int(record.permissions()
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)),
             0);
}

void tst_IdempotencyKeys::concurrentThreads()
{
    QTemporaryDir dir;
    // Here the temporary directory itself is the spool, and prepare is not called.
    const IdempotencyKeys keys(dir.path().toStdString());
    std::string results[8];
    // The threads spin on go so that all eight start filing at about the same moment, and the 20
    // ms sleep in fileOnce turns that into real contention.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            while (!go)
                std::this_thread::yield();
            results[i] = fileOnce(keys, "id" + std::to_string(i));
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    // Whichever thread won, its id starts with "id". Every thread, the winner included, must have
    // been told that same id; a "lock failed" or "record failed" text fails the comparison.
    const std::string filed = keys.filedRequest(key).value_or("none");
    QVERIFY(filed.rfind("id", 0) == 0);
    for (const std::string &result : results)
        QCOMPARE(result, filed);
}

void tst_IdempotencyKeys::concurrentProcesses()
{
    QTemporaryDir dir;
    const IdempotencyKeys keys(dir.path().toStdString());
    // Two services on one spool: each child files under the key and reports the id it was told
    // through its exit status (its number when it filed itself, 9 when it was told another's).
    std::vector<pid_t> children;
    for (int i = 0; i < 2; ++i) {
        // After fork each child works on its own copy of keys, so only the spool files and the
        // lock are shared between the two.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const std::string own = "proc" + std::to_string(i);
            // _exit ends the child without atexit handlers or the rest of the test. Its status is
            // 0 or 1 when it filed its own id, 9 when told the other child's, and 99 on a lock or
            // record failure.
            const std::string told = fileOnce(keys, own);
            ::_exit(told == own ? i : told.rfind("proc", 0) == 0 ? 9 : 99);
        }
        children.push_back(child);
    }
    int filedThemselves = 0;
    for (const pid_t child : children) {
        int status = 0;
        // Each child is reaped by its exact pid; a child ended by a signal fails WIFEXITED.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        QVERIFY2(code == 0 || code == 1 || code == 9, qPrintable(QString::number(code)));
        if (code != 9)
            ++filedThemselves;
    }
    // Exactly one child files its own id, and the other must be told that id.
    QCOMPARE(filedThemselves, 1);
    QVERIFY(keys.filedRequest(key).has_value());
}

void tst_IdempotencyKeys::restartKeepsKeys()
{
    QTemporaryDir dir;
    {
        // The first instance goes out of scope before the second is built, so only what it left on
        // disk can carry the key across.
        const IdempotencyKeys keys(dir.path().toStdString());
        QCOMPARE(fileOnce(keys, "before-restart"), std::string("before-restart"));
    }
    const IdempotencyKeys again(dir.path().toStdString());
    QCOMPARE(fileOnce(again, "after-restart"), std::string("before-restart"));
}

void tst_IdempotencyKeys::expiry()
{
    QTemporaryDir dir;
    const IdempotencyKeys keys(dir.path().toStdString());
    const auto now = std::chrono::system_clock::now();
    const std::string old = "aaaaaaaa-0000-4000-8000-000000000001";
    const std::string recent = "aaaaaaaa-0000-4000-8000-000000000002";
    std::string error;
    // The old record is an hour past keepFor at now, the recent one an hour short of it, so
    // expire(now) removes only the first.
    QVERIFY(keys.record(old, "old", error, now - IdempotencyKeys::keepFor - std::chrono::hours(1)));
    QVERIFY(keys.record(
        recent, "recent", error, now - IdempotencyKeys::keepFor + std::chrono::hours(1)));
    // A damaged record and a leftover of an interrupted write go too; a foreign name stays.
    QFile damaged(dir.filePath(QStringLiteral("aaaaaaaa-0000-4000-8000-000000000003")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("no record");
    damaged.close();
    QFile leftover(dir.filePath(QStringLiteral(".new-aaaaaaaa-0000-4000-8000-000000000004")));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    QFile foreign(dir.filePath(QStringLiteral("README")));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    // expire counts only the expired record. The damaged file and the leftover are removed as well
    // but not counted, and README, which is neither a key nor a leftover, stays.
    QCOMPARE(keys.expire(now), std::size_t(1));
    QVERIFY(!keys.filedRequest(old));
    QCOMPARE(keys.filedRequest(recent).value_or("none"), std::string("recent"));
    QVERIFY(!damaged.exists());
    QVERIFY(!leftover.exists());
    QVERIFY(foreign.exists());
}

// What a key keeps of its request: the digest that tells another request under the same key,
// and whether its request was still being filed. A pending key is no filed request yet.
void tst_IdempotencyKeys::recordKeepsDigestAndState()
{
    QTemporaryDir dir;
    const IdempotencyKeys keys(dir.path().toStdString());
    // 64 'c' characters pass as a digest. record's last two arguments are the digest and whether
    // the request is still pending.
    const std::string digest(64, 'c');
    const auto now = std::chrono::system_clock::now();
    std::string error;
    QVERIFY(keys.record(key, "first", error, now, digest, true));
    std::optional<IdempotencyKeys::Filed> filed = keys.lookup(key);
    QVERIFY(filed);
    QCOMPARE(filed->id, std::string("first"));
    QCOMPARE(filed->digest, digest);
    QVERIFY(filed->pending);
    // A pending key is found by lookup but not by filedRequest.
    QVERIFY(!keys.filedRequest(key));

    // Recording again under the same key turns the pending record into a finished one.
    QVERIFY(keys.record(key, "first", error, now, digest, false));
    filed = keys.lookup(key);
    QVERIFY(filed && !filed->pending);
    QCOMPARE(keys.filedRequest(key).value_or("none"), std::string("first"));

    // A digest that is not one is refused; a key of an earlier version, without one, is read.
    QVERIFY(!keys.record(key, "first", error, now, "not a digest"));
    QFile earlier(dir.filePath(QString::fromStdString(key)));
    QVERIFY(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is rewritten by hand in the older form, with no digest; lookup still reads the id
    // from it.
    earlier.write("older 1765000000\n");
    earlier.close();
    filed = keys.lookup(key);
    QVERIFY(filed);
    QCOMPARE(filed->id, std::string("older"));
    QVERIFY(filed->digest.empty());

    // After forget, lookup finds nothing under the key.
    keys.forget(key);
    QVERIFY(!keys.lookup(key));
}

// Another process holding the lock makes a filing wait its patience, not for ever.
void tst_IdempotencyKeys::lockWaitsItsPatienceOnly()
{
    QTemporaryDir dir;
    const IdempotencyKeys keys(dir.path().toStdString());
    std::string error;
    QVERIFY2(keys.prepare(error), error.c_str());
    // The pipe lets the parent wait until the child reports whether it got the lock, so the timed
    // attempt starts only once the lock is really held.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t holder = ::fork();
    QVERIFY(holder >= 0);
    if (holder == 0) {
        std::string childError;
        // The child keeps held alive in pause() until the parent kills it; the byte '1' or '0'
        // tells whether its lock succeeded.
        const IdempotencyKeys::Filing held = keys.lock(childError);
        const char byte = held.locked() ? '1' : '0';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    QCOMPARE(byte, '1');

    QElapsedTimer clock;
    clock.start();
    {
        // With the lock held by another process, lock must give up after its 300 ms patience and
        // say so in error.
        const IdempotencyKeys::Filing refused = keys.lock(error, std::chrono::milliseconds(300));
        QVERIFY(!refused.locked());
    }
    // The wait must last at least the patience but stay well under 3 s, so it neither ends early
    // nor hangs.
    QVERIFY2(clock.elapsed() >= 300 && clock.elapsed() < 3000,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(error.find("was not free within 300 ms") != std::string::npos, error.c_str());

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Once the holder is killed and reaped, the lock is free again: it does not outlive the
    // process that held it.
    QVERIFY(keys.lock(error, std::chrono::milliseconds(300)).locked());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since no widgets are used here.
QTEST_GUILESS_MAIN(tst_IdempotencyKeys)

#include "tst_idempotencykeys.moc"
