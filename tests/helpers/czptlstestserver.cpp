/*
 * Provides the TLS side of the sending tests: CzpTestPki makes a throw-away CA and a localhost
 * server certificate with the openssl command line, CzpTrustTestCa adds that CA to the toolkit's
 * default TLS configuration for as long as it lives, and CzpTlsTestServer is an HTTPS server on
 * loopback that answers one request per connection. Each accepted socket collects bytes in
 * m_buffers until a request is complete by its Content-Length, records it in m_requests, and
 * answers with the configured status and body, shaped by the chosen EzpServerFault. The multipart
 * helpers at the end hand a captured body to a Python script and unpack its JSON result.
 */
#include "tests/helpers/czptlstestserver.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace {

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // True only when every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Runs openssl in workDir so that the relative file names in the arguments are read and written in
// the PKI folder.
bool runOpenssl(const QString &workDir, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished also fails when openssl could not be started, and errorString() then tells
    // why; a crash or a nonzero exit code fails too, with the command line and the merged output
    // in the error.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.join(QLatin1Char(' ')),
                          QString::fromLocal8Bit(process.readAll()) + process.errorString());
        return false;
    }
    return true;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which loads as a null certificate or key and is
    // caught in create().
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray reasonPhrase(int status)
{
    // Only these codes get their usual phrases; any other status goes out with the word "Status".
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

// Three openssl steps, each stopping the chain on failure: a self-signed CA, then a key and
// signing request for localhost, then the CA signs that request with the ext section of
// server.cnf. The results are loaded back so that the accessors hand out ready certificate and key
// objects, and a file that does not load fails the whole call.
bool CzpTestPki::create(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString dir = m_dir.path();
    // The CA may only sign certificates and revocation lists; its subject key identifier gives the
    // server certificate's authorityKeyIdentifier a key to point at.
    const QByteArray caConfig = "[req]\n"
                                "distinguished_name = dn\n"
                                "prompt = no\n"
                                "x509_extensions = v3_ca\n"
                                "[dn]\n"
                                "CN = SupportCourier Test CA\n"
                                "[v3_ca]\n"
                                "basicConstraints = critical,CA:TRUE\n"
                                "keyUsage = critical,keyCertSign,cRLSign\n"
                                "subjectKeyIdentifier = hash\n";
    const QByteArray serverConfig = "[req]\n"
                                    "distinguished_name = dn\n"
                                    "prompt = no\n"
                                    "[dn]\n"
                                    "CN = localhost\n"
                                    "[ext]\n"
                                    "basicConstraints = critical,CA:FALSE\n"
                                    "keyUsage = critical,digitalSignature\n"
                                    "extendedKeyUsage = serverAuth\n"
                                    "subjectAltName = DNS:localhost,IP:127.0.0.1\n"
                                    "authorityKeyIdentifier = keyid\n";
    if (!writeText(m_dir.filePath(QStringLiteral("ca.cnf")), caConfig)
        || !writeText(m_dir.filePath(QStringLiteral("server.cnf")), serverConfig)) {
        *error = QStringLiteral("cannot write the openssl configurations");
        return false;
    }

    // EC P-256 keys, written without a passphrase (-nodes) so that they load without one.
    const QStringList ecKey = {QStringLiteral("-newkey"),
                               QStringLiteral("ec"),
                               QStringLiteral("-pkeyopt"),
                               QStringLiteral("ec_paramgen_curve:P-256"),
                               QStringLiteral("-nodes")};
    if (!runOpenssl(dir,
                    QStringList{QStringLiteral("req"),
                                QStringLiteral("-x509"),
                                QStringLiteral("-config"),
                                QStringLiteral("ca.cnf")}
                        + ecKey
                        + QStringList{QStringLiteral("-keyout"),
                                      QStringLiteral("ca.key"),
                                      QStringLiteral("-out"),
                                      QStringLiteral("ca.pem"),
                                      QStringLiteral("-days"),
                                      QStringLiteral("2")},
                    error)
        || !runOpenssl(dir,
                       QStringList{QStringLiteral("req"),
                                   QStringLiteral("-new"),
                                   QStringLiteral("-config"),
                                   QStringLiteral("server.cnf")}
                           + ecKey
                           + QStringList{QStringLiteral("-keyout"),
                                         QStringLiteral("server.key"),
                                         QStringLiteral("-out"),
                                         QStringLiteral("server.csr")},
                       error)
        || !runOpenssl(dir,
                       {QStringLiteral("x509"),
                        QStringLiteral("-req"),
                        QStringLiteral("-in"),
                        QStringLiteral("server.csr"),
                        QStringLiteral("-CA"),
                        QStringLiteral("ca.pem"),
                        QStringLiteral("-CAkey"),
                        QStringLiteral("ca.key"),
                        QStringLiteral("-set_serial"),
                        QStringLiteral("2"),
                        QStringLiteral("-days"),
                        QStringLiteral("2"),
                        QStringLiteral("-extfile"),
                        QStringLiteral("server.cnf"),
                        QStringLiteral("-extensions"),
                        QStringLiteral("ext"),
                        QStringLiteral("-out"),
                        QStringLiteral("server.pem")},
                       error)) {
        return false;
    }

    m_ca = QSslCertificate(readAll(caFile()), QSsl::Pem);
    m_server = QSslCertificate(readAll(serverCertificateFile()), QSsl::Pem);
    // Loaded as an EC private key, matching the "-newkey ec" used to make it.
    m_key = QSslKey(readAll(serverKeyFile()), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (m_ca.isNull() || m_server.isNull() || m_key.isNull()) {
        *error = QStringLiteral("the generated certificates do not load");
        return false;
    }
    return true;
}

CzpTrustTestCa::CzpTrustTestCa(const QSslCertificate &ca)
    : m_saved(QSslConfiguration::defaultConfiguration())
{
    // The saved configuration is kept untouched so the destructor can put back exactly what was
    // there before.
    QSslConfiguration trusting = m_saved;
    trusting.addCaCertificate(ca);
    QSslConfiguration::setDefaultConfiguration(trusting);
}

CzpTrustTestCa::~CzpTrustTestCa()
{
    QSslConfiguration::setDefaultConfiguration(m_saved);
}

QByteArray SzpReceivedRequest::header(const QByteArray &name) const
{
    // The first header whose name matches without regard to case wins; a missing header gives an
    // empty array.
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

CzpTlsTestServer::CzpTlsTestServer(const CzpTestPki &pki, QObject *parent)
    : QTcpServer(parent)
    , m_certificate(pki.serverCertificate())
    , m_key(pki.serverKey())
{}

bool CzpTlsTestServer::listenOnLoopback()
{
    // Port 0 lets the system choose a free port, which hostAndPort() reports afterwards.
    return listen(QHostAddress::LocalHost, 0);
}

QString CzpTlsTestServer::hostAndPort() const
{
    // Uses the name localhost, which the certificate's alternative names cover.
    return QStringLiteral("localhost:%1").arg(serverPort());
}

void CzpTlsTestServer::setReply(int status, const QByteArray &body)
{
    // Read when an answer is written, so it also applies to held replies released later.
    m_status = status;
    m_body = body;
}

void CzpTlsTestServer::setHoldReplies(bool hold)
{
    m_hold = hold;
}

void CzpTlsTestServer::setRedirect(int status, const QByteArray &location)
{
    // Used only under the Redirect fault, and only for the first request.
    m_redirectStatus = status;
    m_redirectLocation = location;
}

void CzpTlsTestServer::setLaterCertificate(const QSslCertificate &certificate, const QSslKey &key)
{
    m_laterCertificate = certificate;
    m_laterKey = key;
}

void CzpTlsTestServer::releaseHeldReplies()
{
    // Cleared first so that requests arriving from now on are answered at once instead of being
    // held.
    m_hold = false;
    // The held list is copied and emptied before answering; QPointer skips sockets that were
    // destroyed while they waited.
    const auto held = m_held;
    m_held.clear();
    for (const QPointer<QSslSocket> &socket : held) {
        if (socket)
            answer(socket);
    }
}

void CzpTlsTestServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    // Counted before the fault decides what happens, so connections that never complete a
    // handshake count too.
    ++m_connections;

    // The two plain faults return before any TLS set-up, so the client meets no handshake at all.
    switch (m_fault) {
    case EzpServerFault::SilentAfterAccept:
        // Swallows whatever arrives; the socket stays open as long as the server lives.
        connect(socket, &QSslSocket::readyRead, socket, [socket] { socket->readAll(); });
        return;
    case EzpServerFault::PlainTextAnswer:
        // The client's first bytes, its TLS greeting, are answered with a plain HTTP reply.
        connect(socket, &QSslSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
                          "Connection: close\r\n\r\nOK");
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        return;
    default:
        break;
    }

    // From the second connection on, a set later certificate replaces the first; m_connections is
    // already incremented, so the first connection sees 1 and keeps the original.
    const bool later = m_connections > 1 && !m_laterCertificate.isNull();
    socket->setLocalCertificate(later ? m_laterCertificate : m_certificate);
    socket->setPrivateKey(later ? m_laterKey : m_key);
    if (m_fault == EzpServerFault::DropSlowHandshake) {
        const QPointer<QSslSocket> watched(socket);
        // After handshakeDeadline a connection that is still not encrypted is aborted and counted;
        // the QPointer guards against a socket that is already gone.
        QTimer::singleShot(handshakeDeadline, this, [this, watched] {
            if (watched && !watched->isEncrypted()) {
                ++m_droppedHandshakes;
                watched->abort();
                watched->deleteLater();
            }
        });
    }
    // The server asks for no client certificate.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    if (m_tls12Only)
        socket->setProtocol(QSsl::TlsV1_2);
    if (m_fault == EzpServerFault::SlowUpload || m_fault == EzpServerFault::ResetDuringUpload) {
        // A small receive window and a bounded read buffer: the client can send no faster
        // than the timer below reads.
        const qint64 chunk = m_slowReadChunk;
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, int(chunk));
        socket->setReadBufferSize(chunk);
        // The timer is a child of the socket, so it goes with it; it reads only after the
        // handshake and while still connected.
        auto *reader = new QTimer(socket);
        connect(reader, &QTimer::timeout, this, [this, socket, chunk] {
            if (socket->isEncrypted() && socket->state() == QAbstractSocket::ConnectedState)
                readFrom(socket, chunk);
        });
        reader->start(slowReadInterval);
    } else {
        // Otherwise everything readable is taken whenever it arrives.
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
    }
    // A socket is deleted after either an orderly disconnect or an error.
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::errorOccurred, this, [this, socket] {
        // An error before encryption counts as a failed handshake; a later error only ends the
        // socket.
        if (!socket->isEncrypted())
            ++m_handshakeFailures;
        socket->deleteLater();
    });
    // Dropping the buffer on destruction keeps m_buffers from keeping stale entries or handing an
    // old buffer to a new socket at the same address.
    connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    socket->startServerEncryption();
}

// Accumulates bytes per socket and parses the headers again on every call until the body is
// complete; a maxBytes of 0 or less reads everything available.
void CzpTlsTestServer::readFrom(QSslSocket *socket, qint64 maxBytes)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += maxBytes > 0 ? socket->read(maxBytes) : socket->readAll();

    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    // Splitting on "\n" and trimming each line also strips the "\r" of CRLF line ends.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    SzpReceivedRequest request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Lines without a colon, or beginning with one, are skipped.
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // A missing or unparsable Content-Length gives 0, so a request without a body is complete as
    // soon as the headers are.
    const qsizetype length = request.header("Content-Length").toLongLong();
    // The 4 skips the blank line itself; e.g. headers ending at offset 100 with 150 bytes buffered
    // give 150 - 100 - 4 = 46 body bytes so far.
    const qsizetype bodyBytes = buffer.size() - headerEnd - 4;

    // Resets once at least resetAfterBodyBytes of the body are in but not all of it, and records
    // how far the upload got and what length it announced.
    if (m_fault == EzpServerFault::ResetDuringUpload && bodyBytes >= resetAfterBodyBytes
        && bodyBytes < length) {
        ++m_resets;
        m_bodyBytesAtReset = bodyBytes;
        m_contentLengthAtReset = length;
        resetConnection(socket);
        return;
    }
    // Answers before the body is complete, recording the request with whatever body has arrived;
    // the buffer is cleared, so later bytes start a new parse.
    if (m_fault == EzpServerFault::EarlyReply && bodyBytes < length) {
        request.body = buffer.mid(headerEnd + 4);
        buffer.clear();
        m_requests.append(request);
        answer(socket);
        emit requestReceived();
        return;
    }

    // Not complete yet: the bytes stay buffered for the next call.
    if (bodyBytes < length)
        return;
    // Only Content-Length bytes become the body; anything after them is dropped with the buffer.
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();

    m_requests.append(request);
    // A held socket stays open without an answer until releaseHeldReplies().
    if (m_hold)
        m_held.append(socket);
    else
        answer(socket);
    // Emitted after the request is recorded, so a handler already finds it in m_requests.
    emit requestReceived();
}

// Builds an HTTP/1.1 response from the configured status and body; the fault decides the
// Content-Length header and how the bytes are written, and every answer carries "Connection:
// close".
void CzpTlsTestServer::answer(QSslSocket *socket)
{
    int status = m_status;
    QByteArray body = m_body;
    QByteArray extraHeaders;
    // Only the first recorded request is redirected, so the request that follows the Location gets
    // the normal reply.
    if (m_fault == EzpServerFault::Redirect && m_requests.size() == 1) {
        status = m_redirectStatus;
        body.clear();
        extraHeaders = "Location: " + m_redirectLocation + "\r\n";
    }
    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Content-Type: text/plain; charset=utf-8\r\n";
    head += extraHeaders;
    switch (m_fault) {
    // HugeBody announces hugeBodyBytes and stream() makes up the difference; EndlessBody and
    // HugeHeaders send no length at all.
    case EzpServerFault::HugeBody:
        head += "Content-Length: " + QByteArray::number(hugeBodyBytes) + "\r\n";
        break;
    case EzpServerFault::EndlessBody:
    case EzpServerFault::HugeHeaders:
        break;
    default:
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        break;
    }
    head += "Connection: close\r\n";

    switch (m_fault) {
    case EzpServerFault::HugeBody:
    case EzpServerFault::EndlessBody:
    case EzpServerFault::HugeHeaders:
        stream(socket, head, body);
        return;
    case EzpServerFault::ByteTrickle: {
        // The head goes out at once with its blank line; only the body trickles.
        socket->write(head + "\r\n");
        // The shared array lets the copied lambda work on one shrinking remainder; the timer is
        // the socket's child, so it goes with the socket.
        auto remaining = std::make_shared<QByteArray>(body);
        auto *trickle = new QTimer(socket);
        connect(trickle, &QTimer::timeout, socket, [this, socket, trickle, remaining] {
            socket->write(remaining->left(1));
            remaining->remove(0, 1);
            // Each tick adds one byte to m_streamedBytes.
            ++m_streamedBytes;
            if (remaining->isEmpty()) {
                trickle->stop();
                socket->disconnectFromHost();
            }
        });
        trickle->start(m_byteTrickleInterval);
        return;
    }
    default:
        break;
    }
    head += "\r\n";

    // Without TrickleReply, or with nothing to trickle, head and body go out in one write.
    if (m_fault != EzpServerFault::TrickleReply || body.isEmpty()) {
        socket->write(head + body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(head);
    auto remaining = std::make_shared<QByteArray>(body);
    auto *trickle = new QTimer(socket);
    connect(trickle, &QTimer::timeout, socket, [socket, trickle, remaining] {
        // On a remainder shorter than trickleChunk, left() and remove() just take what is left, so
        // the last tick empties it.
        socket->write(remaining->left(trickleChunk));
        remaining->remove(0, trickleChunk);
        if (remaining->isEmpty()) {
            trickle->stop();
            socket->disconnectFromHost();
        }
    });
    trickle->start(trickleInterval);
}

// Writes the hostile answers piece by piece, as fast as the client takes them, so that the
// server itself never holds more than a few pieces whatever the size it claims.
void CzpTlsTestServer::stream(QSslSocket *socket, const QByteArray &head, const QByteArray &body)
{
    // At most four 64 KiB pieces, 256 KiB, wait in the socket's plain and encrypted write buffers
    // together; each encryptedBytesWritten signal tops them up again.
    constexpr qint64 piece = 64 * 1024;
    constexpr qint64 queued = 4 * piece;
    const bool headers = m_fault == EzpServerFault::HugeHeaders;
    const bool endless = m_fault == EzpServerFault::EndlessBody;
    // Header lines of about 1 KiB each, or body filler that is not a line of text.
    QByteArray filler;
    if (headers) {
        // Each line is 10 + 1000 + 2 = 1012 bytes, so 64 lines, 64768 bytes, fit in a 65536-byte
        // piece.
        const QByteArray line = "X-Filler: " + QByteArray(1000, 'h') + "\r\n";
        while (filler.size() + line.size() <= piece)
            filler += line;
    } else {
        filler = QByteArray(piece, 'x');
    }
    // -1 stands for no end; for HugeBody the filler makes up the rest after the real body, so the
    // body totals the hugeBodyBytes that Content-Length claims.
    const qint64 fillerTotal
        = headers ? hugeHeaderBytes : (endless ? -1 : hugeBodyBytes - body.size());
    // With huge headers the blank line and body follow only after the filler; otherwise head,
    // blank line and body go now and the filler follows as more body.
    socket->write(headers ? head : head + "\r\n" + body);
    // The 2 counts the "\r\n" of the blank line.
    m_streamedBytes += head.size() + (headers ? 0 : 2 + body.size());

    auto fillerSent = std::make_shared<qint64>(0);
    auto refill = [this, socket, filler, fillerTotal, fillerSent, headers, body] {
        while (socket->state() == QAbstractSocket::ConnectedState
               && socket->bytesToWrite() + socket->encryptedBytesToWrite() < queued) {
            // Once the set amount is out, the blank line and body close the header block when
            // headers are the filler, and the socket is then closed.
            if (fillerTotal >= 0 && *fillerSent >= fillerTotal) {
                if (headers)
                    socket->write("\r\n" + body);
                socket->disconnectFromHost();
                return;
            }
            // The last piece is cut to what is still owed; e.g. 10000 bytes owed send 10000, not a
            // full 65536.
            const qint64 size = fillerTotal < 0
                                    ? filler.size()
                                    : qMin<qint64>(filler.size(), fillerTotal - *fillerSent);
            socket->write(filler.constData(), size);
            *fillerSent += size;
            m_streamedBytes += size;
        }
    };
    // The socket is the context of the connection, so refilling stops when it is destroyed.
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, refill);
    // The first call fills the queue; later ones come from the signal.
    refill();
}

void CzpTlsTestServer::resetConnection(QSslSocket *socket)
{
#ifdef Q_OS_UNIX
    // Without lingering, closing the socket sends a reset instead of an orderly end.
    const linger noLinger = {1, 0};
    ::setsockopt(
        int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
#endif
    // On other systems no linger option is set, and the socket is only aborted.
    socket->abort();
    socket->deleteLater();
}

// Writes the body to a temporary file and runs parse_multipart.py with python3 on it, passing the
// content type as given; the script's standard output must be one JSON object. Each failure comes
// back instead as an object with a single "error" key, so a caller checks that key first.
QJsonObject zpParseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QTemporaryFile bodyFile;
    // Flushed so the script reads the whole body; the file stays on disk until the function
    // returns.
    if (!bodyFile.open() || bodyFile.write(body) != body.size() || !bodyFile.flush())
        return QJsonObject{{QStringLiteral("error"), QStringLiteral("cannot write the body")}};

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return QJsonObject{{QStringLiteral("error"), QStringLiteral("python3 not found")}};

    QProcess process;
    process.start(python,
                  {QStringLiteral(ZP_TEST_SCRIPTS_DIR "/parse_multipart.py"),
                   QString::fromLatin1(contentType),
                   bodyFile.fileName()});
    // Gives the script up to 60 seconds.
    if (!process.waitForFinished(60000))
        return QJsonObject{{QStringLiteral("error"), QStringLiteral("the parser did not finish")}};
    const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput());
    // Output that is not a JSON object is replaced by the script's standard error text.
    if (!document.isObject()) {
        return QJsonObject{
            {QStringLiteral("error"), QString::fromLocal8Bit(process.readAllStandardError())}};
    }
    return document.object();
}

QByteArray zpPartBody(const QJsonObject &part)
{
    // A part without a "body" key gives an empty array.
    return QByteArray::fromBase64(part.value(QStringLiteral("body")).toString().toLatin1());
}

QList<QPair<QString, QString>> zpPartHeaders(const QJsonObject &part)
{
    QList<QPair<QString, QString>> headers;
    // Each header is a two-element array of name and value; order and duplicates stay as the
    // script gave them.
    const QJsonArray list = part.value(QStringLiteral("headers")).toArray();
    for (const QJsonValue &header : list) {
        const QJsonArray pair = header.toArray();
        headers.append({pair.at(0).toString(), pair.at(1).toString()});
    }
    return headers;
}

QHash<QString, QByteArray> zpZipEntries(const QJsonObject &part)
{
    QHash<QString, QByteArray> entries;
    const QJsonArray list = part.value(QStringLiteral("zip")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject entry = value.toObject();
        // A name that appears twice keeps its last data, as QHash::insert replaces the earlier
        // value.
        entries.insert(
            entry.value(QStringLiteral("name")).toString(),
            QByteArray::fromBase64(entry.value(QStringLiteral("data")).toString().toLatin1()));
    }
    return entries;
}
