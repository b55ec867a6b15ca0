// The local support service under hostile traffic, run as its own process on loopback. The
// attackers connect from other loopback addresses (127.0.0.2 and up) than the legitimate
// client (127.0.0.1), as a flood from the network would, and every attack is bounded in count
// and time. The figures are printed, so that a run shows what the service did.

#include "tests/helpers/czpservicefixture.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpformbody.h"
#include "tests/helpers/zpsanitizer.h"
#include "tests/helpers/zptesttimeouts.h"
#include "tests/helpers/zpzipbuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int legitimateRequests = 20;
// How often the attackers' sockets are looked at while they wait for their handshakes.
constexpr int handshakePollMs = 20;
// Every trickling connection has sent its first bytes by then.
constexpr int trickleStartMs = 1500;
// One trickle step: a byte or a header line this often.
constexpr int trickleStepMs = 100;
// Silent for most of the hurried service's 2 s head deadline, as a person reading a question.
constexpr int personsPauseMs = 1500;
constexpr qint64 quickAnswerMs = 1000;
// What bodies and archives may cost the service above its resting size, and what it may still
// hold once they are gone (its allocator keeps a little).
constexpr qint64 peakAllowanceKiB = 64 * 1000;
constexpr qint64 afterAllowanceKiB = 16 * 1000;
// Time for freed memory to show in the service's resident size.
constexpr int settleMs = 1000;

// ---- archives -----------------------------------------------------------------------------

const QByteArray &smallZip()
{
    static const QByteArray zip
        = zpStoredZip({{"ZP9/LogFiles/LogFile.txt", QByteArray("log line\n").repeated(20)}});
    return zip;
}

// ---- requests ------------------------------------------------------------------------------

// The six parts written by hand around the small archive, with the boundary "b".
QByteArray handMadeBody(const QByteArray &subject, const QByteArray &problem)
{
    QByteArray body;
    for (const auto &[name, content] :
         QList<QPair<QByteArray, QByteArray>>{{"email", "someone@example.com"},
                                              {"ticket", ""},
                                              {"subject", subject},
                                              {"problem", problem},
                                              {"standalone", "1"}}) {
        body += "--b\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + content
                + "\r\n";
    }
    return body + "--b\r\nContent-Disposition: form-data; name=\"zip\"; filename=\"a.zip\"\r\n\r\n"
           + smallZip() + "\r\n--b--\r\n";
}

// What the service sends until it closes the connection (or the time is up).
QByteArray readToTheEnd(QSslSocket &socket, qint64 timeoutMs)
{
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < timeoutMs) {
        socket.waitForReadyRead(50);
        received += socket.readAll();
    }
    return received + socket.readAll();
}

const QString query = QStringLiteral("action=jump&jp=getsupport&os=Linux12.0__64&version=9.1.7"
                                     "&email=someone@example.com&name=Someone&appid=qzc");

QHttpMultiPart *multipart(const QByteArray &archive)
{
    return zpFormBody({{"email", "someone@example.com"},
                       {"ticket", ""},
                       {"subject", "Scanner stops"},
                       {"problem", "It stops."},
                       {"standalone", "1"}},
                      archive);
}

struct Answer
{
    int status = 0;
    QByteArray body;
    qint64 ms = -1;
};

// The processor time the process has used, in milliseconds.
qint64 processorMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // After the command in parentheses: state, then 10 fields, then utime and stime.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    return ticks * 1000 / ::sysconf(_SC_CLK_TCK);
}

// The answers of tests/scripts/fair_share.py against a service in plain HTTP on port: heavy
// requests (with heavyZip, when given, as their archive) from sources addresses, and a small one
// from another address. Empty when the script failed.
QJsonObject runFairShare(
    int port, int heavy, const QString &heavyZip = QString(), int sources = 1, bool leave = false)
{
    QStringList arguments{QStringLiteral(ZP_TEST_SCRIPTS_DIR "/fair_share.py"),
                          QString::number(port),
                          QString::number(heavy)};
    if (!heavyZip.isEmpty())
        arguments << heavyZip << QString::number(sources);
    QProcess clients;
    if (leave) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FAIR_SHARE_LEAVE"), QStringLiteral("1"));
        clients.setProcessEnvironment(environment);
    }
    clients.start(QStandardPaths::findExecutable(QStringLiteral("python3")), arguments);
    if (!clients.waitForFinished(120000) || clients.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(clients.readAllStandardOutput()).object();
}

// ---- the service's memory, from /proc -----------------------------------------------------

qint64 memoryKiB(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// ---- attackers -----------------------------------------------------------------------------

// A TCP connection from another loopback address, made by hand because a socket has to be
// bound to its source address before it connects.
int connectFrom(const char *source, int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(quint16(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0
        || ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

enum class EzpAttack {
    IdleConnections,  // connect and say nothing
    TrickledTlsHello, // the TLS opening, one byte at a time
    TrickledHead,     // TLS, then the request head one header line at a time
    TrickledBody,     // TLS and a whole head, then the body one byte at a time
};

// A set of hostile connections that keep trickling until the object goes.
class Attackers final
{
public:
    explicit Attackers(int port)
        : m_port(port)
    {
        m_trickle.setInterval(1000);
        QObject::connect(&m_trickle, &QTimer::timeout, [this] { trickle(); });
        m_trickle.start();
    }
    ~Attackers()
    {
        m_tls.clear();
        for (const int fd : std::as_const(m_raw))
            ::close(fd);
    }

    // Connections from source; returns how many the kernel let connect.
    int launch(EzpAttack kind, int count, const char *source)
    {
        int connected = 0;
        for (int i = 0; i < count; ++i) {
            const int fd = connectFrom(source, m_port);
            if (fd < 0)
                continue;
            ++connected;
            if (kind == EzpAttack::IdleConnections || kind == EzpAttack::TrickledTlsHello) {
                m_raw.append(fd);
                if (kind == EzpAttack::TrickledTlsHello)
                    m_hello.append(fd);
                continue;
            }
            auto socket = std::make_unique<QSslSocket>();
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket->setSocketDescriptor(fd);
            socket->startClientEncryption();
            m_tls.push_back({std::move(socket), kind, 0});
        }
        // The handshakes go on in the event loop; the heads follow once they are done.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            const bool allEncrypted
                = std::all_of(m_tls.cbegin(), m_tls.cend(), [](const Connection &connection) {
                      return connection.socket->isEncrypted()
                             || connection.socket->state() != QAbstractSocket::ConnectedState;
                  });
            if (allEncrypted)
                break;
            QTest::qWait(handshakePollMs);
        }
        for (Connection &connection : m_tls) {
            if (connection.started || !connection.socket->isEncrypted())
                continue;
            connection.started = true;
            QByteArray head = "POST /zp-service/en.html?" + query.toLatin1()
                              + " HTTP/1.1\r\nHost: localhost\r\n";
            if (connection.kind == EzpAttack::TrickledBody) {
                head += "Content-Type: multipart/form-data; boundary=x\r\n"
                        "Content-Length: 100000\r\n\r\n--x\r\n";
            }
            connection.socket->write(head);
        }
        return connected;
    }

    // Connections the service still keeps open, as far as this side can tell.
    int openTlsConnections() const
    {
        return int(std::count_if(m_tls.cbegin(), m_tls.cend(), [](const Connection &connection) {
            return connection.socket->state() == QAbstractSocket::ConnectedState;
        }));
    }

private:
    struct Connection
    {
        std::unique_ptr<QSslSocket> socket;
        EzpAttack kind;
        int started;
    };

    void trickle()
    {
        // A TLS record header that announces a long handshake message, then its bytes.
        static const QByteArray hello
            = QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)
              + QByteArray(600, '\x01');
        ++m_ticks;
        for (const int fd : std::as_const(m_hello)) {
            const char byte = hello.at(m_ticks % hello.size());
            [[maybe_unused]] const ssize_t sent = ::send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        for (Connection &connection : m_tls) {
            if (!connection.started || !connection.socket->isEncrypted())
                continue;
            if (connection.kind == EzpAttack::TrickledHead)
                connection.socket->write("X-Trickle-" + QByteArray::number(m_ticks) + ": 1\r\n");
            else
                connection.socket->write("a");
        }
    }

    int m_port;
    QTimer m_trickle;
    int m_ticks = 0;
    QList<int> m_raw;
    QList<int> m_hello;
    std::vector<Connection> m_tls;
};

} // namespace

Q_DECLARE_METATYPE(EzpAttack)

class tst_ServiceAttack final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void legitimateRequestStaysQuick_data();
    void legitimateRequestStaysQuick();
    void slowClientsAreCutAtTheirDeadline_data();
    void slowClientsAreCutAtTheirDeadline();
    void pauseWithinTheDeadlineIsServed();
    void unfinishedGreetingsCostNoProcessorTime_data();
    void unfinishedGreetingsCostNoProcessorTime();
    void certificateQuestionHoldsTheHandshake();
    void failedHandshakesAreLoggedWithWhy_data();
    void failedHandshakesAreLoggedWithWhy();
    void crashLeavesNoCoreFile();
    void secretFileSwappedForAFifo();
    void requestHeadIsLimited_data();
    void requestHeadIsLimited();
    void headFloodCostsNoMemory();
    void archiveBombsAreRefusedAtOnce_data();
    void archiveBombsAreRefusedAtOnce();
    void manyEntryArchivesAtOnceStaySmall();
    void spoolIsPrivateWhateverTheMask();
    void bodiesAreNeverHeld();
    void refusedAtTheHead_data();
    void refusedAtTheHead();
    void underDeclaredArchivesAreRefused();
    void fewAddressesCannotFillThePlaces_data();
    void fewAddressesCannotFillThePlaces();
    void checksAreSharedByAddress();
    void bombsLeaveOthersServed_data();
    void bombsLeaveOthersServed();
    void checksOfClientsGoneAreDropped();
    void stopMeansStop();

private:
    Answer post(const CzpServiceFixture &service, const QByteArray &archive);
    // Starts the service with its defaults, has it serve one request, and gives its resident
    // size then (KiB), or -1.
    qint64 startAtRest(CzpServiceFixture &service);
    Answer rawExchange(const CzpServiceFixture &service, const QByteArray &request);

    CzpServiceFixture m_service;
    // Short deadlines, so that they can be seen to work: 2 s for the handshake and the
    // request head, pauses of 1 s in a body.
    CzpServiceFixture m_hurried;
};

void tst_ServiceAttack::initTestCase()
{
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    QString error;
    // The attack's own connections need descriptors beyond the usual 1024.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 4096) {
        files.rlim_cur = std::min<rlim_t>(4096, files.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    // The service with its defaults, as the tool meets it.
    QVERIFY2(m_service.start({}, &error), qPrintable(error));
    // The tool's handshake waits while its user reads the certificate question: the default
    // allows a person two minutes at least.
    static const QRegularExpression headDeadline(QStringLiteral("request head within (\\d+) s"));
    const QRegularExpressionMatch limit = headDeadline.match(m_service.log());
    QVERIFY2(limit.hasMatch(), qPrintable(m_service.log()));
    QVERIFY2(limit.captured(1).toInt() >= 120, qPrintable(limit.captured(0)));

    QVERIFY2(m_hurried.start({QStringLiteral("--head-timeout"),
                              QStringLiteral("2"),
                              QStringLiteral("--body-timeout"),
                              QStringLiteral("1")},
                             &error),
             qPrintable(error));
}

void tst_ServiceAttack::cleanupTestCase()
{
    m_service.stop();
    m_hurried.stop();
}

Answer tst_ServiceAttack::post(const CzpServiceFixture &service, const QByteArray &archive)
{
    // A manager per request: no connection is shared with an earlier one.
    QNetworkAccessManager manager;
    QUrl url(QStringLiteral("https://%1/zp-service/en.html").arg(service.hostAndPort()));
    url.setQuery(query);
    QHttpMultiPart *body = multipart(archive);
    QElapsedTimer clock;
    clock.start();
    QNetworkRequest request(url);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = manager.post(request, body);
    body->setParent(reply);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(31000);
    Answer answer;
    answer.ms = clock.elapsed();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    delete reply;
    return answer;
}

qint64 tst_ServiceAttack::startAtRest(CzpServiceFixture &service)
{
    QString error;
    if (!service.start({}, &error)) {
        qWarning("%s", qPrintable(error));
        return -1;
    }
    if (post(service, smallZip()).status != 200)
        return -1;
    return memoryKiB(service.process().processId(), "VmRSS:");
}

Answer tst_ServiceAttack::rawExchange(const CzpServiceFixture &service, const QByteArray &request)
{
    Answer answer;
    QSslSocket socket;
    socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(service.port()));
    if (!socket.waitForEncrypted(10000))
        return answer;
    QElapsedTimer clock;
    clock.start();
    socket.write(request);
    QByteArray received;
    while (clock.elapsed() < 15000) {
        if (!socket.waitForReadyRead(200) && socket.state() != QAbstractSocket::ConnectedState)
            break;
        received += socket.readAll();
    }
    received += socket.readAll();
    answer.ms = clock.elapsed();
    if (received.startsWith("HTTP/1.1 "))
        answer.status = received.mid(9, 3).toInt();
    answer.body = received.mid(received.indexOf("\r\n\r\n") + 4);
    return answer;
}

void tst_ServiceAttack::legitimateRequestStaysQuick_data()
{
    QTest::addColumn<QList<EzpAttack>>("attacks");
    QTest::addColumn<int>("connections");

    QTest::addRow("1100 idle connections") << QList<EzpAttack>{EzpAttack::IdleConnections} << 1100;
    QTest::addRow("64 connections trickling the TLS opening")
        << QList<EzpAttack>{EzpAttack::TrickledTlsHello} << 64;
    QTest::addRow("64 connections trickling headers")
        << QList<EzpAttack>{EzpAttack::TrickledHead} << 64;
    QTest::addRow("8 uploads trickling their bodies")
        << QList<EzpAttack>{EzpAttack::TrickledBody} << 8;
    QTest::addRow("all of them at once") << QList<EzpAttack>{EzpAttack::IdleConnections,
                                                             EzpAttack::TrickledTlsHello,
                                                             EzpAttack::TrickledHead,
                                                             EzpAttack::TrickledBody}
                                         << 0;
}

// While the attack goes on, the tool's request from another address is answered at once,
// every time.
void tst_ServiceAttack::legitimateRequestStaysQuick()
{
    QFETCH(QList<EzpAttack>, attacks);
    QFETCH(int, connections);

    Attackers attackers(m_service.port());
    static const std::array<const char *, 4> sources
        = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    static const std::array<int, 4> defaultCounts = {1100, 64, 64, 8};
    int launched = 0;
    for (const EzpAttack attack : attacks) {
        const int index = int(attack);
        launched += attackers.launch(
            attack, connections ? connections : defaultCounts[index], sources[index]);
    }
    QVERIFY(launched > 0);
    QTest::qWait(trickleStartMs);

    QList<qint64> times;
    for (int i = 0; i < legitimateRequests; ++i) {
        const Answer answer = post(m_service, smallZip());
        QVERIFY2(answer.status == 200 && answer.body.startsWith("OK "),
                 qPrintable(QStringLiteral("request %1 after %2 ms: %3 %4")
                                .arg(i)
                                .arg(answer.ms)
                                .arg(answer.status)
                                .arg(QString::fromUtf8(answer.body))));
        times.append(answer.ms);
    }
    std::sort(times.begin(), times.end());
    const qint64 median
        = (times.at(legitimateRequests / 2 - 1) + times.at(legitimateRequests / 2)) / 2;
    qInfo("%s (%d connections): %d of %d requests answered, median %lld ms, slowest %lld ms; "
          "%d trickling TLS connections still open",
          QTest::currentDataTag(),
          launched,
          int(times.size()),
          legitimateRequests,
          static_cast<long long>(median),
          static_cast<long long>(times.last()),
          attackers.openTlsConnections());
    QVERIFY2(median < quickAnswerMs, qPrintable(QStringLiteral("median %1 ms").arg(median)));
}

void tst_ServiceAttack::slowClientsAreCutAtTheirDeadline_data()
{
    QTest::addColumn<EzpAttack>("attack");
    QTest::addColumn<int>("earliestMs");
    QTest::addColumn<int>("latestMs");

    QTest::addRow("idle") << EzpAttack::IdleConnections << 1800 << 3500;
    QTest::addRow("TLS opening trickled") << EzpAttack::TrickledTlsHello << 1800 << 3500;
    QTest::addRow("head trickled") << EzpAttack::TrickledHead << 1800 << 3500;
    QTest::addRow("body trickled") << EzpAttack::TrickledBody << 900 << 3500;
}

// Each slow connection ends at its own deadline, not earlier, and a trickle does not make
// it last longer.
void tst_ServiceAttack::slowClientsAreCutAtTheirDeadline()
{
    QFETCH(EzpAttack, attack);
    QFETCH(int, earliestMs);
    QFETCH(int, latestMs);

    CzpServiceFixture &service = m_hurried;
    // A raw socket sees the end of the connection whatever was said on it.
    const int fd = connectFrom("127.0.0.2", service.port());
    QVERIFY(fd >= 0);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QSslSocket> tls;
    QByteArray trickle;
    if (attack == EzpAttack::TrickledTlsHello)
        trickle = QByteArray("\x16\x03\x01\x02\x00", 5) + QByteArray(512, '\x01');
    if (attack == EzpAttack::TrickledHead || attack == EzpAttack::TrickledBody) {
        tls = std::make_unique<QSslSocket>();
        tls->setPeerVerifyMode(QSslSocket::VerifyNone);
        QVERIFY(tls->setSocketDescriptor(::dup(fd)));
        tls->startClientEncryption();
        QVERIFY2(tls->waitForEncrypted(5000), qPrintable(tls->errorString()));
        QByteArray head
            = "POST /zp-service/en.html?" + query.toLatin1() + " HTTP/1.1\r\nHost: localhost\r\n";
        if (attack == EzpAttack::TrickledBody) {
            head += "Content-Type: multipart/form-data; boundary=x\r\n"
                    "Content-Length: 100000\r\n\r\n";
        }
        tls->write(head);
        tls->flush();
        clock.restart(); // the body's clock starts with its head
    }

    qint64 closedAfter = -1;
    for (int tick = 0; clock.elapsed() < 8000; ++tick) {
        if (attack == EzpAttack::TrickledTlsHello) {
            [[maybe_unused]] const ssize_t sent
                = ::send(fd, trickle.constData() + tick % trickle.size(), 1, MSG_NOSIGNAL);
        } else if (tls) {
            tls->write(attack == EzpAttack::TrickledHead ? "X-Trickle: 1\r\n" : "a");
            tls->flush();
        }
        QTest::qWait(trickleStepMs);
        // The service closing shows as an end of input (or a reset) on the raw socket.
        char peek = 0;
        const ssize_t got = ::recv(fd, &peek, 1, MSG_PEEK | MSG_DONTWAIT);
        const bool ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        const bool tlsEnded = tls && tls->state() != QAbstractSocket::ConnectedState;
        if (ended || tlsEnded) {
            closedAfter = clock.elapsed();
            break;
        }
        if (tls)
            tls->readAll();
    }
    ::close(fd);
    qInfo("%s: closed by the service after %lld ms",
          QTest::currentDataTag(),
          static_cast<long long>(closedAfter));
    QVERIFY2(closedAfter >= earliestMs && closedAfter <= latestMs,
             qPrintable(QStringLiteral("closed after %1 ms").arg(closedAfter)));
}

// A person's pause: connected, then silent for most of the deadline (as while the
// certificate question is open), then the handshake and the whole request.
void tst_ServiceAttack::pauseWithinTheDeadlineIsServed()
{
    const int fd = connectFrom("127.0.0.1", m_hurried.port());
    QVERIFY(fd >= 0);
    QTest::qWait(personsPauseMs);
    QSslSocket socket;
    QVERIFY(socket.setSocketDescriptor(fd));
    socket.setPeerVerifyName(QStringLiteral("localhost"));
    socket.startClientEncryption();
    QVERIFY2(socket.waitForEncrypted(5000), qPrintable(socket.errorString()));
    const QByteArray body = handMadeBody("Pause", "Thought about it.");
    socket.write("POST /zp-service/en.html?" + query.toLatin1()
                 + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                   "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    const QByteArray received = readToTheEnd(socket, 10000);
    QVERIFY2(received.startsWith("HTTP/1.1 200 "), received.left(300).constData());
    QVERIFY(received.contains("\r\n\r\nOK "));
}

namespace {

// The first flight of a real TLS client (Qt's): a complete ClientHello, taken from a
// connection to a listener of this test.
QByteArray clientHello()
{
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost))
        return QByteArray();
    QSslSocket client;
    client.setPeerVerifyMode(QSslSocket::VerifyNone);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), listener.serverPort());
    if (!listener.waitForNewConnection(5000))
        return QByteArray();
    std::unique_ptr<QTcpSocket> accepted(listener.nextPendingConnection());
    QByteArray hello;
    QElapsedTimer clock;
    clock.start();
    // One record: its length is in bytes 3 and 4 of its header.
    while (clock.elapsed() < 5000
           && (hello.size() < 5
               || hello.size() < 5 + (quint8(hello.at(3)) << 8 | quint8(hello.at(4))))) {
        QTest::qWait(10);
        hello += accepted->readAll();
    }
    return hello;
}

} // namespace

void tst_ServiceAttack::unfinishedGreetingsCostNoProcessorTime_data()
{
    QTest::addColumn<QByteArray>("sent"); // at once
    QTest::addColumn<bool>("trickled");   // then the same again, a byte at a time
    QTest::addColumn<bool>("cut");        // at the greeting deadline
    QTest::addColumn<QByteArray>("source");

    QTest::addRow("silent") << QByteArray() << false << true << QByteArray("127.0.0.31");
    // A record header that announces 512 bytes of handshake, and a few of them.
    const QByteArray half
        = QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) + QByteArray(100, '\x01');
    QTest::addRow("half a ClientHello") << half << false << true << QByteArray("127.0.0.32");
    QTest::addRow("a ClientHello trickled")
        << half.left(5) << true << true << QByteArray("127.0.0.33");
    // The service has answered: from here the client may take the head deadline (it asks its
    // user about the certificate).
    QTest::addRow("a whole ClientHello, then silent")
        << clientHello() << false << false << QByteArray("127.0.0.34");
}

// Connections that never finish their TLS greeting cost the service no processor time, however
// many, and each is closed at the greeting deadline, logged once for its address.
void tst_ServiceAttack::unfinishedGreetingsCostNoProcessorTime()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, trickled);
    QFETCH(bool, cut);
    QFETCH(QByteArray, source);
    QVERIFY(sent.isEmpty() || sent.startsWith('\x16'));

    constexpr int connections = 4;
    constexpr int greetingSeconds = 3;
    CzpServiceFixture service;
    QString error;
    QVERIFY2(service.start({QStringLiteral("--greeting-timeout"), QString::number(greetingSeconds)},
                           &error),
             qPrintable(error));
    const qint64 pid = service.processId();

    std::array<int, connections> fds{};
    std::array<qint64, connections> closedAfter{};
    for (int i = 0; i < connections; ++i) {
        fds[i] = connectFrom(source.constData(), service.port());
        QVERIFY(fds[i] >= 0);
        closedAfter[i] = -1;
        if (!sent.isEmpty())
            QCOMPARE(::send(fds[i], sent.constData(), size_t(sent.size()), MSG_NOSIGNAL),
                     ssize_t(sent.size()));
    }
    const qint64 processorBefore = processorMs(pid);
    QElapsedTimer clock;
    clock.start();
    const qint64 windowMs = greetingSeconds * 1000 + 2000;
    for (int tick = 0; clock.elapsed() < windowMs; ++tick) {
        QTest::qWait(trickleStepMs);
        for (int i = 0; i < connections; ++i) {
            if (closedAfter[i] >= 0)
                continue;
            if (trickled) {
                const char byte = '\x01';
                [[maybe_unused]] const ssize_t written
                    = ::send(fds[i], &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            char peek = 0;
            const ssize_t got = ::recv(fds[i], &peek, 1, MSG_PEEK | MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                closedAfter[i] = clock.elapsed();
        }
    }
    const qint64 processor = processorMs(pid) - processorBefore;
    for (const int fd : fds)
        ::close(fd);

    QStringList closed;
    for (const qint64 after : closedAfter)
        closed.append(QString::number(after));
    qInfo("%s: %d connections cost %lld ms of processor time in %lld ms; closed after %s ms",
          QTest::currentDataTag(),
          connections,
          static_cast<long long>(processor),
          static_cast<long long>(windowMs),
          qPrintable(closed.join(QLatin1String(", "))));
    // An engine that polls such connections without waiting spends the window on each core.
    QVERIFY2(processor >= 0 && processor < 500, qPrintable(QString::number(processor)));
    for (const qint64 after : closedAfter) {
        if (cut) {
            QVERIFY2(after >= greetingSeconds * 1000 - 200
                         && after <= greetingSeconds * 1000 + 1500,
                     qPrintable(closed.join(QLatin1String(", "))));
        } else {
            QCOMPARE(after, qint64(-1));
        }
    }
    const QString line = QStringLiteral("%1:\\d+ closed: no TLS ClientHello within %2 s")
                             .arg(QRegularExpression::escape(QString::fromLatin1(source)))
                             .arg(greetingSeconds);
    QTRY_COMPARE(service.log().count(QRegularExpression(line)), cut ? 1 : 0);
}

// The tool asks its user about a certificate it cannot verify in the middle of the handshake,
// and the user may read the question for a minute: the handshake then goes on and the request
// is served.
void tst_ServiceAttack::certificateQuestionHoldsTheHandshake()
{
    constexpr int questionMs = 60 * 1000;
    const qsizetype logBefore = m_service.log().size();
    // As the tool does it: the network thread waits inside the handshake until the answer to
    // sslErrors has come, here after a minute.
    QNetworkAccessManager manager;
    QUrl url(QStringLiteral("https://%1/zp-service/en.html").arg(m_service.hostAndPort()));
    url.setQuery(query);
    QNetworkRequest request(url);
    // No authority to trust: the service's certificate cannot be verified, as the local
    // service's own cannot, and the user is asked.
    QSslConfiguration configuration = request.sslConfiguration();
    configuration.setCaCertificates({});
    request.setSslConfiguration(configuration);
    QHttpMultiPart *body = multipart(smallZip());
    QNetworkReply *reply = manager.post(request, body);
    body->setParent(reply);
    QElapsedTimer clock;
    clock.start();
    qint64 askedAfter = -1;
    QObject::connect(reply, &QNetworkReply::sslErrors, [&](const QList<QSslError> &errors) {
        askedAfter = clock.elapsed();
        QTest::qWait(questionMs);
        reply->ignoreSslErrors(errors);
    });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(questionMs + 30000));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    qInfo("the handshake waited %lld ms for its user; answered %d after %lld ms",
          static_cast<long long>(clock.elapsed() - askedAfter),
          status,
          static_cast<long long>(clock.elapsed()));
    QVERIFY(askedAfter >= 0);
    QVERIFY2(clock.elapsed() - askedAfter >= questionMs, qPrintable(reply->errorString()));
    QVERIFY2(status == 200 && answer.startsWith("OK "),
             qPrintable(reply->errorString() + QLatin1Char(' ') + QString::fromUtf8(answer)));
    delete reply;
    // A request served well leaves its line in the log, and nothing that reads as a failure.
    QTRY_VERIFY(m_service.log().mid(logBefore).contains(QStringLiteral("\" 200 ")));
    const QString logged = m_service.log().mid(logBefore);
    QVERIFY2(!logged.contains(QLatin1String("Error")) && !logged.contains(QLatin1String("failed")),
             qPrintable(logged));
}

void tst_ServiceAttack::failedHandshakesAreLoggedWithWhy_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("ciphers"); // empty: Qt's own
    QTest::addColumn<bool>("trusting");   // whether the client trusts the service's certificate
    QTest::addColumn<bool>("probe");      // connect and close, no TLS at all
    QTest::addColumn<QString>("logged");  // empty: no line

    QTest::addRow("a client that does not trust the certificate")
        << QByteArray("127.0.0.41") << QString() << false << false
        << QStringLiteral("TLS handshake failed: the client closed the connection after the "
                          "service's certificate");
    // Plain RSA key exchange, without forward secrecy: none of the suites the service offers.
    QTest::addRow("no cipher suite in common")
        << QByteArray("127.0.0.42") << QStringLiteral("AES128-GCM-SHA256") << true << false
        << QStringLiteral("TLS handshake failed: its ClientHello was refused");
    QTest::addRow("a probe of the port")
        << QByteArray("127.0.0.43") << QString() << true << true << QString();
    QTest::addRow("a handshake that completes")
        << QByteArray("127.0.0.44") << QString() << true << false << QString();
}

// A handshake that does not complete is one line: the peer and how far it came. Nothing else
// of it is logged, and a handshake that completes logs nothing.
void tst_ServiceAttack::failedHandshakesAreLoggedWithWhy()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, ciphers);
    QFETCH(bool, trusting);
    QFETCH(bool, probe);
    QFETCH(QString, logged);

    const qsizetype logBefore = m_service.log().size();
    const int fd = connectFrom(source.constData(), m_service.port());
    QVERIFY(fd >= 0);
    if (probe) {
        ::close(fd);
    } else {
        QSslSocket socket;
        QSslConfiguration configuration = socket.sslConfiguration();
        if (!trusting)
            configuration.setCaCertificates({});
        if (!ciphers.isEmpty()) {
            configuration.setProtocol(QSsl::TlsV1_2);
            configuration.setCiphers(ciphers);
        }
        socket.setSslConfiguration(configuration);
        socket.setPeerVerifyName(QStringLiteral("localhost"));
        QVERIFY(socket.setSocketDescriptor(fd));
        socket.startClientEncryption();
        const bool encrypted = socket.waitForEncrypted(5000);
        QCOMPARE(encrypted, logged.isEmpty());
        socket.disconnectFromHost();
        if (socket.state() != QAbstractSocket::UnconnectedState)
            socket.waitForDisconnected(2000);
    }
    // The service has seen the end of the connection once another request's line follows.
    QCOMPARE(post(m_service, smallZip()).status, 200);
    QTRY_VERIFY(m_service.log().mid(logBefore).contains(QStringLiteral("\" 200 ")));
    if (!logged.isEmpty())
        QTRY_VERIFY(m_service.log().mid(logBefore).contains(logged));
    const QString peer = QString::fromLatin1(source) + QLatin1Char(':');
    const QStringList lines = m_service.log().mid(logBefore).split(QLatin1Char('\n'));
    QStringList aboutPeer;
    for (const QString &line : lines) {
        if (line.contains(peer))
            aboutPeer.append(line);
    }
    if (logged.isEmpty()) {
        QVERIFY2(aboutPeer.isEmpty(), qPrintable(aboutPeer.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(aboutPeer.size(), 1);
        QVERIFY2(aboutPeer.first().contains(logged), qPrintable(aboutPeer.first()));
    }
    QVERIFY2(!m_service.log().mid(logBefore).contains(QLatin1String("Error")),
             qPrintable(m_service.log().mid(logBefore)));
}

// The helpdesk's token and the mail password are in the service's memory: a crash writes no
// core file, even where core files are allowed.
void tst_ServiceAttack::crashLeavesNoCoreFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray binary = QFile::encodeName(CzpServiceProcess::binary());
    const QByteArray data = QFile::encodeName(folder.filePath(QStringLiteral("data")));
    const QByteArray log = QFile::encodeName(folder.filePath(QStringLiteral("service.log")));
    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        // Core files allowed, written into the current folder.
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_CORE, &unlimited);
        if (::chdir(QFile::encodeName(folder.path()).constData()) != 0)
            ::_exit(126);
        const int output = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(output, STDERR_FILENO);
        ::execl(binary.constData(),
                binary.constData(),
                "--port",
                "0",
                "--data",
                data.constData(),
                static_cast<char *>(nullptr));
        ::_exit(127);
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile(QString::fromLocal8Bit(log)).size() > 0 &&
            [&] {
                QFile file(QString::fromLocal8Bit(log));
                return file.open(QIODevice::ReadOnly) && file.readAll().contains("listening on");
            }(),
        10000);
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    QVERIFY(limits.open(QIODevice::ReadOnly));
    const QByteArray limitsText = limits.readAll();
    static const QRegularExpression noCore(QStringLiteral("Max core file size +0 +0 "));
    QVERIFY2(noCore.match(QString::fromLatin1(limitsText)).hasMatch(), limitsText.constData());

    QCOMPARE(::kill(pid, SIGABRT), 0);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
    // Whatever the system's core pattern (a file, or a program it is piped to), nothing dumped.
    QVERIFY(!WCOREDUMP(status));
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("core*")}, QDir::Files), QStringList());
}

// A secret file replaced by a FIFO is named at the next hand-off, in the log and the status,
// and does not hold a stop.
void tst_ServiceAttack::secretFileSwappedForAFifo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString token = folder.filePath(QStringLiteral("token"));
    {
        QFile file(token);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1-2-3-secret\n");
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    // A helpdesk address where nothing listens: every hand-off fails and is tried again soon.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 nowhere = closed.serverPort();
    closed.close();
    CzpServiceFixture service;
    QString error;
    QVERIFY2(service.start({QStringLiteral("--rt-url"),
                            QStringLiteral("http://127.0.0.1:%1").arg(nowhere),
                            QStringLiteral("--rt-token-file"),
                            token,
                            QStringLiteral("--forward-retry-max"),
                            QStringLiteral("2")},
                           &error),
             qPrintable(error));
    QCOMPARE(post(service, smallZip()).status, 200);
    QTRY_VERIFY_WITH_TIMEOUT(
        service.log().contains(QLatin1String("127.0.0.1:") + QString::number(nowhere)), 20000);

    QVERIFY(QFile::remove(token));
    QCOMPARE(::mkfifo(QFile::encodeName(token).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY2_WITH_TIMEOUT(service.log().contains(QLatin1String("but a FIFO")),
                              qPrintable(service.log().right(800)),
                              20000);
    qInfo("the FIFO named in the log after %lld ms", static_cast<long long>(clock.elapsed()));

    QProcess status;
    status.start(CzpServiceProcess::binary(),
                 service.serviceArguments() + QStringList{QStringLiteral("--status")});
    QVERIFY(status.waitForFinished(10000));
    const QString report = QString::fromUtf8(status.readAllStandardOutput());
    QVERIFY2(report.contains(QLatin1String("but a FIFO")), qPrintable(report));

    clock.restart();
    service.process().terminate();
    QVERIFY(service.process().waitForEnd(6000));
    qInfo("SIGTERM ended the service after %lld ms", static_cast<long long>(clock.elapsed()));
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
}

void tst_ServiceAttack::requestHeadIsLimited_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("lineBytes");
    QTest::addColumn<int>("status");

    // The head below has four lines of its own besides the filler.
    QTest::addRow("100 header lines") << 96 << 20 << 200;
    QTest::addRow("101 header lines") << 97 << 20 << 431;
    QTest::addRow("64 KiB in all") << 8 << 7000 << 200;
    QTest::addRow("over 64 KiB in all") << 10 << 7000 << 431;
}

void tst_ServiceAttack::requestHeadIsLimited()
{
    QFETCH(int, lines);
    QFETCH(int, lineBytes);
    QFETCH(int, status);

    const QByteArray body = handMadeBody("Head", "Many headers.");
    QByteArray request = "POST /zp-service/en.html?" + query.toLatin1()
                         + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                           "Content-Type: multipart/form-data; boundary=b\r\n"
                           "Content-Length: "
                         + QByteArray::number(body.size()) + "\r\n";
    for (int i = 0; i < lines; ++i) {
        const QByteArray name = "X-Filler-" + QByteArray::number(i) + ": ";
        request += name + QByteArray(qMax(1, lineBytes - int(name.size()) - 2), 'f') + "\r\n";
    }
    request += "\r\n" + body;

    const Answer answer = rawExchange(m_service, request);
    QCOMPARE(answer.status, status);
    QVERIFY2(answer.body.startsWith(status == 200 ? "OK " : "ERROR "), answer.body.constData());
}

// Header lines without end: refused as soon as the limit is passed, the connection closed,
// and the memory the service holds stays as it was.
void tst_ServiceAttack::headFloodCostsNoMemory()
{
    const qint64 pid = m_service.processId();
    const qint64 before = memoryKiB(pid, "VmRSS:");
    QVERIFY(before > 0);

    QSslSocket socket;
    socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(m_service.port()));
    QVERIFY2(socket.waitForEncrypted(10000), qPrintable(socket.errorString()));
    socket.write("POST /zp-service/en.html?" + query.toLatin1()
                 + " HTTP/1.1\r\nHost: localhost\r\n");
    const QByteArray line = "X-Flood: " + QByteArray(1014, 'f') + "\r\n";
    qint64 sent = 0;
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    // At most 64 MiB, sent as fast as the service takes it.
    while (sent < (qint64(64) << 20) && clock.elapsed() < 20000
           && socket.state() == QAbstractSocket::ConnectedState && received.isEmpty()) {
        if (socket.bytesToWrite() < 1 << 20) {
            for (int i = 0; i < 256; ++i)
                socket.write(line);
            sent += 256 * line.size();
        }
        socket.waitForBytesWritten(50);
        received += socket.readAll();
    }
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 20000) {
        socket.waitForReadyRead(100);
        received += socket.readAll();
    }
    const qint64 refusedAfterMs = clock.elapsed();
    const qint64 after = memoryKiB(pid, "VmRSS:");
    qInfo("header flood: %lld KiB sent, answered \"%s\", connection closed after %lld ms; "
          "service memory %lld KiB before, %lld KiB after",
          static_cast<long long>(sent / 1024),
          received.left(received.indexOf('\r')).constData(),
          static_cast<long long>(refusedAfterMs),
          static_cast<long long>(before),
          static_cast<long long>(after));
    QVERIFY2(received.startsWith("HTTP/1.1 431 "), received.left(200).constData());
    QVERIFY(socket.state() != QAbstractSocket::ConnectedState);
    QVERIFY2(refusedAfterMs < 5000, qPrintable(QString::number(refusedAfterMs)));
    // A few MiB of slack for the allocator; the flood itself would be far more.
    QVERIFY2(after - before < 8 * 1024, qPrintable(QString::number(after - before)));
}

void tst_ServiceAttack::archiveBombsAreRefusedAtOnce_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("reason");

    // 1,000 bytes declared, 256 MiB inside.
    SzpZipEntry lying
        = SzpZipEntry::deflated("ZP9/LogFiles/LogFile.txt", QByteArray(256 << 20, '\0'));
    lying.size = 1000;
    QTest::addRow("entry inflating beyond its declared size")
        << zpBuildZip({lying})
        << QStringLiteral("inflates to more than the 1000 bytes it declares");
    // Another maker's program: a bzip2 entry, refused by its method before anything inflates.
    SzpZipEntry bzip2 = SzpZipEntry::stored("ZP9/LogFiles/LogFile.txt", "BZh91AY&SY");
    bzip2.method = 12;
    QTest::addRow("bzip2 entry") << zpBuildZip({bzip2})
                                 << QStringLiteral("compressed with method 12 (only stored and "
                                                   "deflated entries are accepted)");
    QTest::addRow("100 000 entries")
        << zpManyEntryZip(100000) << QStringLiteral("holds more than 65536 entries");
}

void tst_ServiceAttack::archiveBombsAreRefusedAtOnce()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, reason);

    QVERIFY(!archive.isEmpty());
    const Answer answer = post(m_service, archive);
    qInfo("%s (%lld bytes): answered %d in %lld ms",
          QTest::currentDataTag(),
          static_cast<long long>(archive.size()),
          answer.status,
          static_cast<long long>(answer.ms));
    QCOMPARE(answer.status, 422);
    QVERIFY2(answer.body.startsWith("ERROR the archive ") && answer.body.contains(reason.toUtf8()),
             answer.body.constData());
    // The upload over loopback included.
    QVERIFY2(answer.ms < quickAnswerMs, qPrintable(QString::number(answer.ms)));
}

// Archives of many entries all at once: those within the limit are taken, those beyond it
// refused before their directory is read, and the service's memory stays small.
void tst_ServiceAttack::manyEntryArchivesAtOnceStaySmall()
{
    CzpServiceFixture service;
    QString error;
    // Every archive comes from this one machine at once: each gets a place in the queue.
    QVERIFY2(
        service.start({QStringLiteral("--max-queued-per-address"), QStringLiteral("64")}, &error),
        qPrintable(error));

    const QByteArray allowed = zpManyEntryZip(65536);
    const QByteArray tooMany = zpManyEntryZip(600000);
    QList<std::shared_ptr<QNetworkAccessManager>> managers;
    QList<QNetworkReply *> replies;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 16; ++i) {
        auto manager = std::make_shared<QNetworkAccessManager>();
        QUrl url(QStringLiteral("https://%1/zp-service/en.html").arg(service.hostAndPort()));
        url.setQuery(query);
        QHttpMultiPart *body = multipart(i % 2 ? tooMany : allowed);
        QNetworkReply *reply = manager->post(QNetworkRequest(url), body);
        body->setParent(reply);
        managers.append(manager);
        replies.append(reply);
    }
    for (QNetworkReply *reply : std::as_const(replies)) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            QVERIFY(finished.wait(60000));
    }
    const qint64 elapsed = clock.elapsed();
    for (int i = 0; i < replies.size(); ++i) {
        const int status
            = replies.at(i)->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QCOMPARE(status, i % 2 ? 422 : 200);
    }
    const qint64 peak = memoryKiB(service.processId(), "VmHWM:");
    qInfo("8 archives of 65,536 entries (%lld bytes each) and 8 of 600,000 (%lld bytes each) at "
          "once: answered in %lld ms, service peak memory %lld KiB",
          static_cast<long long>(allowed.size()),
          static_cast<long long>(tooMany.size()),
          static_cast<long long>(elapsed),
          static_cast<long long>(peak));
    QVERIFY(peak > 0);
    if (!zpAddressSanitizerBuild)
        QVERIFY2(peak < 300 * 1024, qPrintable(QString::number(peak)));
}

// Under a mask that takes nothing away, with the spool outside the data folder: still only
// the service's user may see the requests.
void tst_ServiceAttack::spoolIsPrivateWhateverTheMask()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString spool = dir.filePath(QStringLiteral("elsewhere/requests"));
    const mode_t previousMask = ::umask(0);
    CzpServiceFixture service;
    QString error;
    const bool started = service.start({QStringLiteral("--spool"), spool}, &error);
    ::umask(previousMask);
    QVERIFY2(started, qPrintable(error));

    const Answer answer = post(service, smallZip());
    QCOMPARE(answer.status, 200);
    const QString id = QString::fromUtf8(answer.body.mid(3).trimmed());

    const auto mode = [](const QString &path) {
        struct stat info;
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                        : -1;
    };
    for (const QString &folder : {dir.filePath(QStringLiteral("elsewhere")),
                                  spool,
                                  spool + QStringLiteral("/.incoming"),
                                  spool + QLatin1Char('/') + id}) {
        QCOMPARE(mode(folder), 0700);
    }
    for (const QString &file : {QStringLiteral("archive.zip"), QStringLiteral("request.json")})
        QCOMPARE(mode(spool + QLatin1Char('/') + id + QLatin1Char('/') + file), 0600);
}

namespace {

// The head of a request to the service's page; body bytes follow it.
QByteArray
requestHead(const QByteArray &method, qint64 contentLength, const QByteArray &boundary = "x")
{
    return method + " /zp-service/en.html?" + query.toLatin1()
           + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: multipart/form-data; boundary="
           + boundary + "\r\nContent-Length: " + QByteArray::number(contentLength) + "\r\n\r\n";
}

// Connections that each send a head and then up to their body's length, as fast as the
// service takes it, until it closes them; their answers are collected.
class Uploaders final
{
public:
    void add(const CzpServiceFixture &service,
             const QByteArray &head,
             qint64 bodyBytes,
             const QByteArray &opening)
    {
        auto upload = std::make_unique<Upload>();
        upload->socket.setPeerVerifyName(QStringLiteral("localhost"));
        upload->socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(service.port()));
        upload->head = head;
        upload->left = bodyBytes;
        upload->opening = opening;
        m_uploads.push_back(std::move(upload));
    }

    // Runs until every connection has ended or the time is up; calls sample now and then.
    void run(int timeoutMs, const std::function<void()> &sample)
    {
        static const QByteArray filler(1 << 20, 'Z');
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            bool open = false;
            for (auto &upload : m_uploads) {
                QSslSocket &socket = upload->socket;
                upload->answer += socket.readAll();
                if (socket.state() == QAbstractSocket::UnconnectedState)
                    continue;
                open = true;
                if (!socket.isEncrypted() || socket.state() != QAbstractSocket::ConnectedState)
                    continue;
                if (!upload->head.isEmpty()) {
                    socket.write(upload->head + upload->opening);
                    upload->left -= upload->opening.size();
                    upload->head.clear();
                }
                while (upload->left > 0 && socket.bytesToWrite() < (2 << 20)) {
                    const qint64 piece = qMin<qint64>(upload->left, filler.size());
                    socket.write(filler.constData(), piece);
                    upload->left -= piece;
                }
            }
            sample();
            if (!open)
                break;
            QTest::qWait(20);
        }
    }

    struct Outcome
    {
        QByteArray statusLine;
        qint64 unsent = 0; // of the body, when the service closed the connection
    };
    QList<Outcome> outcomes() const
    {
        QList<Outcome> list;
        for (const auto &upload : m_uploads) {
            list.append({upload->answer.left(upload->answer.indexOf('\r')),
                         upload->left + upload->socket.bytesToWrite()});
        }
        return list;
    }

    void closeAll() { m_uploads.clear(); }

private:
    struct Upload
    {
        QSslSocket socket;
        QByteArray head;
        QByteArray opening;
        qint64 left = 0;
        QByteArray answer;
    };
    std::vector<std::unique_ptr<Upload>> m_uploads;
};

} // namespace

// Bodies the service will not take are not kept either: requests of another method, and
// multipart bodies that break off right after their opening boundary, 64 MiB each from one
// address, sent as fast as the service reads.
void tst_ServiceAttack::bodiesAreNeverHeld()
{
    CzpServiceFixture service;
    const qint64 rest = startAtRest(service);
    QVERIFY(rest > 0);
    const qint64 pid = service.process().processId();

    constexpr qint64 bodyBytes = qint64(64) << 20;
    Uploaders uploaders;
    for (int i = 0; i < 16; ++i) {
        uploaders.add(service, requestHead("PUT", bodyBytes), bodyBytes, QByteArray());
        uploaders.add(service, requestHead("POST", bodyBytes), bodyBytes, "--x\r\nZZ");
    }
    qint64 peak = rest;
    QElapsedTimer clock;
    clock.start();
    uploaders.run(90000, [&] { peak = qMax(peak, memoryKiB(pid, "VmRSS:")); });
    const qint64 elapsed = clock.elapsed();
    const QList<Uploaders::Outcome> outcomes = uploaders.outcomes();
    uploaders.closeAll();
    QTest::qWait(settleMs);
    const qint64 after = memoryKiB(pid, "VmRSS:");
    // The high-water mark catches a peak between two samples.
    peak = qMax(peak, memoryKiB(pid, "VmHWM:"));
    qint64 putUnsent = bodyBytes;
    for (int i = 0; i < outcomes.size(); i += 2)
        putUnsent = qMin(putUnsent, outcomes.at(i).unsent);
    qInfo("16 PUTs and 16 broken multipart POSTs of 64 MiB: done in %lld ms, every PUT cut off "
          "with at least %lld MiB of its body unsent; service memory %lld KiB at rest, %lld KiB "
          "at the peak (+%lld), %lld KiB after (+%lld)",
          static_cast<long long>(elapsed),
          static_cast<long long>(putUnsent >> 20),
          static_cast<long long>(rest),
          static_cast<long long>(peak),
          static_cast<long long>(peak - rest),
          static_cast<long long>(after),
          static_cast<long long>(after - rest));
    for (int i = 0; i < outcomes.size(); ++i) {
        const Uploaders::Outcome &outcome = outcomes.at(i);
        if (i % 2) {
            // The broken body is refused once it has ended.
            QVERIFY2(outcome.statusLine.startsWith("HTTP/1.1 400 "),
                     outcome.statusLine.constData());
        } else {
            // Answered at the head and closed; a client still sending may see the answer lost
            // to the reset that closing on its unread bytes causes.
            QVERIFY2(outcome.statusLine.isEmpty() || outcome.statusLine.startsWith("HTTP/1.1 405 "),
                     outcome.statusLine.constData());
            QVERIFY2(outcome.unsent > bodyBytes / 2, qPrintable(QString::number(outcome.unsent)));
        }
    }
    if (!zpAddressSanitizerBuild) {
        QVERIFY2(peak - rest < peakAllowanceKiB, qPrintable(QString::number(peak - rest)));
        QVERIFY2(after - rest < afterAllowanceKiB, qPrintable(QString::number(after - rest)));
    }
}

void tst_ServiceAttack::refusedAtTheHead_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("status");

    QTest::addRow("Content-Length of 10^18") << requestHead("POST", 1000000000000000000) << 413;
    QTest::addRow("PUT of 64 MiB") << requestHead("PUT", qint64(64) << 20) << 405;
    QTest::addRow("DELETE") << requestHead("DELETE", 0) << 405;
}

// Answered from the head alone, while the body would still be on its way.
void tst_ServiceAttack::refusedAtTheHead()
{
    QFETCH(QByteArray, head);
    QFETCH(int, status);

    QSslSocket socket;
    socket.connectToHostEncrypted(QStringLiteral("localhost"), quint16(m_service.port()));
    QVERIFY2(socket.waitForEncrypted(10000), qPrintable(socket.errorString()));
    QElapsedTimer clock;
    clock.start();
    socket.write(head + QByteArray(64 * 1024, 'Z'));
    QByteArray received;
    while (!received.contains("\r\n\r\n") && clock.elapsed() < 10000
           && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(50);
        received += socket.readAll();
    }
    const qint64 answeredMs = clock.elapsed();
    while (socket.waitForReadyRead(200))
        received += socket.readAll();
    qInfo("%s: answered \"%s\" %lld ms after the head",
          QTest::currentDataTag(),
          received.left(received.indexOf('\r')).constData(),
          static_cast<long long>(answeredMs));
    QVERIFY2(received.startsWith("HTTP/1.1 " + QByteArray::number(status) + ' '),
             received.left(200).constData());
    QVERIFY2(received.contains("\r\n\r\nERROR "), received.constData());
    QVERIFY2(answeredMs < quickAnswerMs, qPrintable(QString::number(answeredMs)));
}

// An end record that states one entry in front of 1,310,721 (61.6 MB of directory): counted
// from the directory itself, refused before libzip reads it, 8 at once.
void tst_ServiceAttack::underDeclaredArchivesAreRefused()
{
    CzpServiceFixture service;
    const qint64 rest = startAtRest(service);
    QVERIFY(rest > 0);
    const qint64 pid = service.process().processId();

    SzpZipEnd lie;
    lie.declaredEntries = 1;
    const QByteArray archive = zpRepeatedEntryZip(1310721, lie);
    QList<std::shared_ptr<QNetworkAccessManager>> managers;
    QList<QNetworkReply *> replies;
    QList<qint64> uploadedAt(8, -1);
    QList<qint64> answeredAt(8, -1);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 8; ++i) {
        auto manager = std::make_shared<QNetworkAccessManager>();
        QHttpMultiPart *body = multipart(archive);
        QNetworkReply *reply = manager->post(
            QNetworkRequest(service.url(QStringLiteral("/zp-service/en.html"), query)), body);
        body->setParent(reply);
        QObject::connect(
            reply, &QNetworkReply::uploadProgress, reply, [&, i](qint64 sent, qint64 total) {
                if (total > 0 && sent == total && uploadedAt[i] < 0)
                    uploadedAt[i] = clock.elapsed();
            });
        QObject::connect(
            reply, &QNetworkReply::finished, reply, [&, i] { answeredAt[i] = clock.elapsed(); });
        managers.append(manager);
        replies.append(reply);
    }
    qint64 peak = rest;
    while (
        clock.elapsed() < 120000
        && std::any_of(answeredAt.cbegin(), answeredAt.cend(), [](qint64 at) { return at < 0; })) {
        QTest::qWait(20);
        peak = qMax(peak, memoryKiB(pid, "VmRSS:"));
    }
    peak = qMax(peak, memoryKiB(pid, "VmHWM:"));
    qint64 slowest = 0;
    for (int i = 0; i < replies.size(); ++i) {
        const QByteArray body = replies.at(i)->readAll();
        QCOMPARE(replies.at(i)->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 422);
        QVERIFY2(body.contains("holds more than 65536 entries"), body.constData());
        QVERIFY(uploadedAt.at(i) >= 0);
        slowest = qMax(slowest, answeredAt.at(i) - uploadedAt.at(i));
    }
    qInfo("8 archives stating 1 entry in front of 1,310,721 (%lld bytes each) at once: all "
          "refused 422 within %lld ms of their upload, in %lld ms in all; service memory %lld "
          "KiB at rest, %lld KiB at the peak (+%lld)",
          static_cast<long long>(archive.size()),
          static_cast<long long>(slowest),
          static_cast<long long>(clock.elapsed()),
          static_cast<long long>(rest),
          static_cast<long long>(peak),
          static_cast<long long>(peak - rest));
    QVERIFY2(slowest < quickAnswerMs, qPrintable(QString::number(slowest)));
    if (!zpAddressSanitizerBuild)
        QVERIFY2(peak - rest < peakAllowanceKiB, qPrintable(QString::number(peak - rest)));
}

void tst_ServiceAttack::fewAddressesCannotFillThePlaces_data()
{
    QTest::addColumn<QStringList>("sources");

    QStringList eight;
    for (int i = 2; i <= 9; ++i)
        eight.append(QStringLiteral("127.0.0.%1").arg(i));
    QStringList sixteen = eight;
    for (int i = 11; i <= 18; ++i)
        sixteen.append(QStringLiteral("127.0.0.%1").arg(i));
    QTest::addRow("8 addresses") << eight;
    QTest::addRow("16 addresses") << sixteen;
}

// 64 idle connections from each of a few addresses fill every place (512) or would take
// twice as many; a client from another address is still served at once.
void tst_ServiceAttack::fewAddressesCannotFillThePlaces()
{
    QFETCH(QStringList, sources);

    CzpServiceFixture service;
    QString error;
    QVERIFY2(service.start({}, &error), qPrintable(error));
    Attackers attackers(service.port());
    int launched = 0;
    for (const QString &source : std::as_const(sources))
        launched += attackers.launch(EzpAttack::IdleConnections, 64, source.toLatin1().constData());
    QTest::qWait(trickleStartMs);

    const int fd = connectFrom("127.0.0.10", service.port());
    QVERIFY(fd >= 0);
    QElapsedTimer clock;
    clock.start();
    QSslSocket socket;
    QVERIFY(socket.setSocketDescriptor(fd));
    socket.setPeerVerifyName(QStringLiteral("localhost"));
    socket.startClientEncryption();
    QVERIFY2(socket.waitForEncrypted(5000), qPrintable(socket.errorString()));
    const QByteArray body = handMadeBody("Crowded", "Many idle neighbours.");
    socket.write(requestHead("POST", body.size(), "b") + body);
    const QByteArray received = readToTheEnd(socket, 10000);
    const qint64 servedMs = clock.elapsed();
    qInfo("%s, %d idle connections: a client from 127.0.0.10 answered \"%s\" in %lld ms",
          QTest::currentDataTag(),
          launched,
          received.left(received.indexOf('\r')).constData(),
          static_cast<long long>(servedMs));
    QVERIFY2(received.startsWith("HTTP/1.1 200 "), received.left(300).constData());
    QVERIFY2(servedMs < quickAnswerMs, qPrintable(QString::number(servedMs)));
}

// Ten requests from one address whose archives take long to check, then one small request
// from another: the checks are taken by address in turn, so the small one waits for the checks
// under way, not for the whole queue of the first address; that address's checks beyond its
// share are turned away at once with 503 and a time to come back.
void tst_ServiceAttack::checksAreSharedByAddress()
{
    CzpServiceFixture service;
    QString error;
    QVERIFY2(service.start({QStringLiteral("--plain-http"),
                            QStringLiteral("--max-queued-per-address"),
                            QStringLiteral("4")},
                           &error),
             qPrintable(error));
    const QJsonObject result = runFairShare(service.port(), 10);
    const QJsonArray answers = result.value(QStringLiteral("answers")).toArray();
    QCOMPARE(answers.size(), 11);

    int accepted = 0;
    int turnedAway = 0;
    int heavyAfterSmall = -1;
    for (const QJsonValue &value : answers) {
        const QJsonObject answer = value.toObject();
        const int status = answer.value(QStringLiteral("status")).toInt();
        const QString body = answer.value(QStringLiteral("body")).toString();
        if (answer.value(QStringLiteral("label")).toString() == QLatin1String("small")) {
            QVERIFY2(status == 200, qPrintable(body));
            heavyAfterSmall = 0;
            ++accepted;
        } else if (status == 503) {
            QCOMPARE(answer.value(QStringLiteral("retryAfter")).toString(), QStringLiteral("30"));
            ++turnedAway;
        } else {
            QVERIFY2(status == 200, qPrintable(body));
            ++accepted;
            if (heavyAfterSmall >= 0)
                ++heavyAfterSmall;
        }
    }
    qInfo("%d accepted, %d turned away; the small request was answered after %.2f s, ahead of "
          "%d of the first address's checks",
          accepted,
          turnedAway,
          result.value(QStringLiteral("smallSeconds")).toDouble(),
          heavyAfterSmall);
    QVERIFY(turnedAway > 0);
    // In arrival order the small request would have come last.
    QVERIFY2(heavyAfterSmall >= 2, qPrintable(QString::number(heavyAfterSmall)));
    QCOMPARE(service.storedRequests().size(), accepted);
}

void tst_ServiceAttack::bombsLeaveOthersServed_data()
{
    QTest::addColumn<int>("bombs");
    QTest::addColumn<int>("sources");
    QTest::addRow("64 from one address") << 64 << 1;
    QTest::addRow("96 from six addresses") << 96 << 6;
}

// Compression bombs from a few addresses: each is refused from its directory, before anything
// is inflated, for little processor time; a small request from another address is answered at
// once.
void tst_ServiceAttack::bombsLeaveOthersServed()
{
    QFETCH(int, bombs);
    QFETCH(int, sources);

    QTemporaryFile bomb;
    QVERIFY(bomb.open());
    bomb.write(zpBombZip());
    bomb.close();

    CzpServiceFixture service;
    QString error;
    QVERIFY2(service.start({QStringLiteral("--plain-http")}, &error), qPrintable(error));
    const qint64 before = processorMs(service.process().processId());
    const QJsonObject result = runFairShare(service.port(), bombs, bomb.fileName(), sources);
    const qint64 spentMs = processorMs(service.process().processId()) - before;
    const QJsonArray answers = result.value(QStringLiteral("answers")).toArray();
    QCOMPARE(answers.size(), bombs + 1);
    int refused = 0;
    for (const QJsonValue &value : answers) {
        const QJsonObject answer = value.toObject();
        const int status = answer.value(QStringLiteral("status")).toInt();
        const QString body = answer.value(QStringLiteral("body")).toString();
        if (answer.value(QStringLiteral("label")).toString() == QLatin1String("small")) {
            QVERIFY2(status == 200, qPrintable(body));
            continue;
        }
        // A bomb is refused for what it declares, or turned away with its address's share.
        QVERIFY2((status == 422 && body.contains(QStringLiteral("expands to more than")))
                     || status == 503,
                 qPrintable(body));
        refused += status == 422;
    }
    const double smallSeconds = result.value(QStringLiteral("smallSeconds")).toDouble();
    qInfo("%d bombs from %d addresses: %d refused from their directory, the rest turned away; "
          "the small request answered in %.3f s; %lld ms of processor time in all",
          bombs,
          sources,
          refused,
          smallSeconds,
          static_cast<long long>(spentMs));
    QVERIFY2(smallSeconds < 1.0, qPrintable(QString::number(smallSeconds)));
    QVERIFY2(spentMs < 50 * bombs, qPrintable(QString::number(spentMs)));
    QCOMPARE(service.storedRequests().size(), 1);
}

// Clients that go away while their archives wait or are being checked: their checks are
// dropped or abandoned, and nothing of them is filed.
void tst_ServiceAttack::checksOfClientsGoneAreDropped()
{
    CzpServiceFixture service;
    QString error;
    QVERIFY2(service.start({QStringLiteral("--plain-http")}, &error), qPrintable(error));
    QVERIFY(!runFairShare(service.port(), 4, QString(), 1, true).isEmpty());
    QTRY_VERIFY2_WITH_TIMEOUT(service.process().log().count(QStringLiteral("127.0.0.2:")) == 4,
                              qPrintable(service.process().log()),
                              30000);
    QVERIFY2(service.process().log().contains(QStringLiteral("abandoned: the client went away")),
             qPrintable(service.process().log()));
    QCOMPARE(service.storedRequests(), QStringList());
}

// SIGTERM while a body trickles in: the port is free at once, the process gone within 15 s.
void tst_ServiceAttack::stopMeansStop()
{
    CzpServiceFixture service;
    QString error;
    QVERIFY2(service.start({}, &error), qPrintable(error));
    const int port = service.port();
    Attackers attackers(port);
    QCOMPARE(attackers.launch(EzpAttack::TrickledBody, 4, "127.0.0.2"), 4);
    QTest::qWait(trickleStartMs);

    QElapsedTimer clock;
    clock.start();
    service.process().terminate();
    qint64 portFreeMs = -1;
    while (service.process().isRunning() && clock.elapsed() < 20000) {
        if (portFreeMs < 0) {
            QTcpServer listener;
            if (listener.listen(QHostAddress::LocalHost, quint16(port)))
                portFreeMs = clock.elapsed();
        }
        QTest::qWait(50);
    }
    const qint64 goneMs = service.process().isRunning() ? -1 : clock.elapsed();
    QTcpServer listener;
    const bool portFree = listener.listen(QHostAddress::LocalHost, quint16(port));
    qInfo("SIGTERM with 4 bodies trickling: the port free after %lld ms, the process gone after "
          "%lld ms",
          static_cast<long long>(portFreeMs),
          static_cast<long long>(goneMs));
    QVERIFY2(goneMs >= 0 && goneMs < 15000, qPrintable(QString::number(goneMs)));
    QVERIFY(portFree);
    QVERIFY2(portFreeMs >= 0 && portFreeMs < 1000, qPrintable(QString::number(portFreeMs)));
}

QTEST_GUILESS_MAIN(tst_ServiceAttack)
#include "tst_serviceattack.moc"
