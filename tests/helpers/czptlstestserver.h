#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

class QSslSocket;

// A test certificate authority and a server certificate it signed for localhost and
// 127.0.0.1, made with the openssl command line in a temporary folder.
class CzpTestPki final
{
public:
    bool create(QString *error);

    QSslCertificate caCertificate() const { return m_ca; }
    QSslCertificate serverCertificate() const { return m_server; }
    QSslKey serverKey() const { return m_key; }
    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString serverCertificateFile() const { return m_dir.filePath(QStringLiteral("server.pem")); }
    QString serverKeyFile() const { return m_dir.filePath(QStringLiteral("server.key")); }

private:
    QTemporaryDir m_dir;
    QSslCertificate m_ca;
    QSslCertificate m_server;
    QSslKey m_key;
};

// Makes the process-wide TLS configuration trust the test CA (on top of the system's
// authorities) for as long as the object lives.
class CzpTrustTestCa final
{
public:
    explicit CzpTrustTestCa(const QSslCertificate &ca);
    ~CzpTrustTestCa();

private:
    Q_DISABLE_COPY_MOVE(CzpTrustTestCa)
    QSslConfiguration m_saved;
};

// One HTTP request as it arrived.
struct SzpReceivedRequest
{
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const;
};

// Ways in which the test server misbehaves, each a fault a real server or network shows.
enum class EzpServerFault {
    None,
    SilentAfterAccept, // takes the connection and never says a word, not even the TLS greeting
    PlainTextAnswer,   // answers the TLS greeting with plain HTTP "200 OK": no handshake
    ResetDuringUpload, // reads the body slowly and resets the connection part-way through
    SlowUpload,        // reads the body slowly, then answers
    TrickleReply,      // sends the reply body a few bytes at a time, with pauses
    EarlyReply,        // answers and closes as soon as the headers are in, before the body
    Redirect,          // answers the first request with a redirect, later ones as configured
    DropSlowHandshake, // drops a connection whose TLS handshake takes longer than a deadline,
                       // as a server does while the user reads the certificate question
    HugeBody,          // announces hugeBodyBytes by Content-Length: the body, then filler
    EndlessBody,       // no Content-Length: the body, then filler until the client goes away
    HugeHeaders,       // hugeHeaderBytes of header lines before the end of the head
    ByteTrickle,       // the head at once, the body one byte every byteTrickleInterval
};

// A loopback HTTPS server for the tests: TLS with the test PKI's server certificate, one
// request per connection, answered with a configurable status and body. Can hold its answers
// back until the test releases them, to look at the client while a request is under way, and
// can misbehave in the ways of EzpServerFault.
class CzpTlsTestServer final : public QTcpServer
{
    Q_OBJECT

public:
    explicit CzpTlsTestServer(const CzpTestPki &pki, QObject *parent = nullptr);

    bool listenOnLoopback();
    QString hostAndPort() const; // "localhost:<port>"

    void setReply(int status, const QByteArray &body);
    void setHoldReplies(bool hold);
    void releaseHeldReplies();

    void setFault(EzpServerFault fault) { m_fault = fault; }
    // Where the Redirect fault sends the client, and with which status.
    void setRedirect(int status, const QByteArray &location);
    // Slow reading: at most this many bytes every slowReadInterval.
    void setSlowReadChunk(qint64 bytes) { m_slowReadChunk = bytes; }
    // Speaks TLS 1.2 at most: there the client finishes its handshake only after the
    // server's last handshake message, so a connection cut after the certificate has gone
    // out leaves the client waiting with nothing to send.
    void setTls12Only(bool only) { m_tls12Only = only; }
    static constexpr int slowReadInterval = 50;
    // ResetDuringUpload resets after this many body bytes.
    static constexpr qint64 resetAfterBodyBytes = 256 * 1024;
    // Trickling: this many reply body bytes every interval.
    static constexpr int trickleChunk = 4;
    static constexpr int trickleInterval = 250;
    // DropSlowHandshake: how long a handshake may take.
    static constexpr int handshakeDeadline = 300;
    // The hostile answers.
    static constexpr qint64 hugeBodyBytes = qint64(1) << 30;
    static constexpr qint64 hugeHeaderBytes = qint64(300) << 20;
    void setByteTrickleInterval(int milliseconds) { m_byteTrickleInterval = milliseconds; }
    // Connections after the first present this certificate instead of the PKI's.
    void setLaterCertificate(const QSslCertificate &certificate, const QSslKey &key);

    QList<SzpReceivedRequest> requests() const { return m_requests; }
    int handshakeFailures() const { return m_handshakeFailures; }
    int connections() const { return m_connections; }
    // Connections reset by ResetDuringUpload, and the body bytes and declared length of the
    // last one when it was reset.
    int resets() const { return m_resets; }
    qint64 bodyBytesAtReset() const { return m_bodyBytesAtReset; }
    qint64 contentLengthAtReset() const { return m_contentLengthAtReset; }
    // Bytes of answer (head and body) handed to the sockets so far, by the hostile answers.
    qint64 streamedBytes() const { return m_streamedBytes; }
    int droppedHandshakes() const { return m_droppedHandshakes; }

Q_SIGNALS:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void readFrom(QSslSocket *socket, qint64 maxBytes = 0);
    void answer(QSslSocket *socket);
    void resetConnection(QSslSocket *socket);
    void stream(QSslSocket *socket, const QByteArray &head, const QByteArray &body);

    QSslCertificate m_certificate;
    QSslKey m_key;
    int m_status = 200;
    QByteArray m_body = "OK";
    bool m_hold = false;
    QList<QPointer<QSslSocket>> m_held;
    QHash<QSslSocket *, QByteArray> m_buffers;
    QList<SzpReceivedRequest> m_requests;
    int m_handshakeFailures = 0;
    EzpServerFault m_fault = EzpServerFault::None;
    int m_redirectStatus = 307;
    QByteArray m_redirectLocation;
    qint64 m_slowReadChunk = 64 * 1024;
    bool m_tls12Only = false;
    int m_connections = 0;
    int m_resets = 0;
    qint64 m_bodyBytesAtReset = -1;
    qint64 m_contentLengthAtReset = -1;
    int m_byteTrickleInterval = 1000;
    QSslCertificate m_laterCertificate;
    QSslKey m_laterKey;
    qint64 m_streamedBytes = 0;
    int m_droppedHandshakes = 0;
};

// Parses a multipart body with Python's email package (an independent reader) and the zip
// archive in it with Python's zipfile. The result: {"parts": [{"headers": [[name, value]...],
// "body": base64, "zip": [{"name": ..., "data": base64}...] (zip parts only)}]}, or an
// object with "error".
QJsonObject zpParseMultipart(const QByteArray &contentType, const QByteArray &body);

// Helpers over that result.
QByteArray zpPartBody(const QJsonObject &part);
QList<QPair<QString, QString>> zpPartHeaders(const QJsonObject &part);
QHash<QString, QByteArray> zpZipEntries(const QJsonObject &part);
