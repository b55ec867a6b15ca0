// The upload on its own, without a dialog or any window: a loopback TLS server, the questions
// answered by the test through the upload's signals.

#include "tests/helpers/czptlstestserver.h"
#include "transmit/czpsupportupload.h"
#include "transmit/zpservicerequest.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// Loopback with a self-made certificate: a few seconds at most, unless the machine is very
// busy.
constexpr int networkTimeout = 60000;

// Ignore makes the test answer the certificate question with ignoreCertificateErrors(). Abort
// leaves the question unanswered, and the row expects the upload to end by the user with no
// request reaching the server. NotAsked trusts the test CA first, so no question is expected at
// all.
enum class EzpAnswer { Ignore, Abort, NotAsked };

} // namespace

// All rows share the PKI, which is built once in initTestCase, and the temporary directory, which
// holds the archive files the uploads read.
class tst_SupportUpload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void uploadEnds_data();
    void uploadEnds();
    void unreachableService();

private:
    CzpTestPki m_pki;
    QTemporaryDir m_dir;
};

// Runs before any test function; if the PKI cannot be made, the message from create() is reported
// and nothing else runs.
void tst_SupportUpload::initTestCase()
{
    QString error;
    QVERIFY2(m_pki.create(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

// requestsReceived is 0 only in the Abort row; that row also expects httpStatus 0 and a network
// error in place of the table's 200 and reply.
void tst_SupportUpload::uploadEnds_data()
{
    QTest::addColumn<EzpAnswer>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("requestNumber");
    QTest::addColumn<int>("requestsReceived");
    QTest::addColumn<EzpUploadFailure>("failure");

    // The text after "OK " up to the line end becomes the request number: "OK
    // 20261213T101010Z-5ab3\n" yields "20261213T101010Z-5ab3" without the newline, while a bare
    // "OK" still counts as delivered but with an empty number.
    QTest::addRow("filed, with a number")
        << EzpAnswer::Ignore << 200 << QByteArray("OK 20261213T101010Z-5ab3\n") << true
        << QStringLiteral("20261213T101010Z-5ab3") << 1 << EzpUploadFailure::None;
    QTest::addRow("filed, trusted: nothing asked")
        << EzpAnswer::NotAsked << 200 << QByteArray("OK") << true << QString() << 1
        << EzpUploadFailure::None;
    QTest::addRow("refused by the service")
        << EzpAnswer::Ignore << 422 << QByteArray("ERROR invalid e-mail address") << false
        << QString() << 1 << EzpUploadFailure::ServiceRefused;
    QTest::addRow("answered, but not OK")
        << EzpAnswer::Ignore << 200 << QByteArray("Maintenance until noon") << false << QString()
        << 1 << EzpUploadFailure::AnswerNotOk;
    QTest::addRow("certificate refused by the user")
        << EzpAnswer::Abort << 200 << QByteArray("OK 1") << false << QString() << 0
        << EzpUploadFailure::CertificateRefused;
}

void tst_SupportUpload::uploadEnds()
{
    QFETCH(EzpAnswer, answer);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(bool, delivered);
    QFETCH(QString, requestNumber);
    QFETCH(int, requestsReceived);
    QFETCH(EzpUploadFailure, failure);

    // Kept in an optional so the trust object exists, for the whole row, only in the NotAsked row,
    // and goes away when the function returns.
    std::optional<CzpTrustTestCa> trust;
    if (answer == EzpAnswer::NotAsked)
        trust.emplace(m_pki.caCertificate());
    CzpTlsTestServer server(m_pki);
    QVERIFY(server.listenOnLoopback());
    server.setReply(status, reply);

    // The 22 bytes are written, then the file is reopened read-only so the upload reads them from
    // the start; the same bytes are later compared with the last multipart part.
    const QByteArray archiveBytes = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    auto *archive = new QFile(m_dir.filePath(QStringLiteral("archive.zip")));
    QVERIFY(archive->open(QIODevice::WriteOnly));
    archive->write(archiveBytes);
    archive->close();
    QVERIFY(archive->open(QIODevice::ReadOnly));

    QNetworkAccessManager manager;
    auto *upload = new CzpSupportUpload(&manager);
    // Stays empty until the finished handler runs, which is what the QTRY wait below polls for.
    std::optional<SzpUploadResult> result;
    int posted = 0;
    int questions = 0;
    connect(upload, &CzpSupportUpload::signalPosted, this, [&posted] { ++posted; });
    connect(upload,
            &CzpSupportUpload::signalCertificateQuestion,
            this,
            [&](const QString &host,
                const QSslCertificate &certificate,
                const QList<QSslError> &errors) {
                ++questions;
                QVERIFY(!errors.isEmpty());
                // Named so that the user can compare them with what the operator gives.
                QCOMPARE(host, server.hostAndPort());
                QCOMPARE(certificate, m_pki.serverCertificate());
                // In the Abort row nothing is called here, and the row expects CertificateRefused
                // with endedByUser set.
                if (answer == EzpAnswer::Ignore)
                    upload->ignoreCertificateErrors();
            });
    // Made before post(), so TLS errors on the handshake reach the upload, which turns them into
    // the certificate question above.
    connect(
        &manager, &QNetworkAccessManager::sslErrors, upload, &CzpSupportUpload::handleSslErrors);
    connect(&manager, &QNetworkAccessManager::finished, this, [&](QNetworkReply *finished) {
        // of() must map the finished reply back to the upload that posted it.
        QCOMPARE(CzpSupportUpload::of(finished), upload);
        result = upload->handleFinished(finished);
    });

    SzpSupportRequestFields fields;
    fields.email = QStringLiteral("anna@example.org");
    fields.ticket = QStringLiteral("4711");
    fields.subject = QStringLiteral("Scanner not found");
    fields.problem = QStringLiteral("Since the update the scanner is no longer listed.");
    const QUrl url(QStringLiteral("https://%1/zp-service/en.html").arg(server.hostAndPort()));
    upload->post(url, fields, archive);

    // Spins the event loop while waiting, which lets the handshake, the question and the reply all
    // happen inside this call.
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), networkTimeout);
    QCOMPARE(posted, 1);
    // A question comes exactly once unless the test CA is trusted.
    QCOMPARE(questions, answer == EzpAnswer::NotAsked ? 0 : 1);
    QCOMPARE(result->delivered, delivered);
    QCOMPARE(result->requestNumber, requestNumber);
    QCOMPARE(result->endedByUser, answer == EzpAnswer::Abort);
    QCOMPARE(result->failure, failure);
    QCOMPARE(result->host, server.hostAndPort());
    // With no request at the server there is no HTTP status: the Abort row lists 200 but expects 0
    // here.
    QCOMPARE(result->httpStatus, requestsReceived > 0 ? status : 0);
    if (requestsReceived > 0)
        QCOMPARE(result->answer.toUtf8(), reply);
    else
        QVERIFY(result->networkError != QNetworkReply::NoError);

    QCOMPARE(server.requests().size(), requestsReceived);
    if (requestsReceived == 0)
        return;
    // Parts are checked by position: 0 to 3 carry the form fields in order, 5 the archive bytes;
    // part 4 is not checked.
    const SzpReceivedRequest request = server.requests().constFirst();
    QCOMPARE(request.method, QByteArray("POST"));
    const QJsonArray parts = zpParseMultipart(request.header("Content-Type"), request.body)
                                 .value(QStringLiteral("parts"))
                                 .toArray();
    QCOMPARE(parts.size(), 6);
    QCOMPARE(zpPartBody(parts.at(0).toObject()), fields.email.toUtf8());
    QCOMPARE(zpPartBody(parts.at(1).toObject()), fields.ticket.toUtf8());
    QCOMPARE(zpPartBody(parts.at(2).toObject()), fields.subject.toUtf8());
    QCOMPARE(zpPartBody(parts.at(3).toObject()), fields.problem.toUtf8());
    QCOMPARE(zpPartBody(parts.at(5).toObject()), archiveBytes);
}

// Binding to port 0 on loopback lets the system pick a free port; closing at once leaves a port
// with no listener, so the upload must end as ServiceUnreachable with no HTTP status.
void tst_SupportUpload::unreachableService()
{
    // A port nobody listens on: taken and given back at once.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    auto *archive = new QFile(m_dir.filePath(QStringLiteral("unreachable.zip")));
    QVERIFY(archive->open(QIODevice::WriteOnly));
    archive->write("PK");
    archive->close();
    QVERIFY(archive->open(QIODevice::ReadOnly));

    QNetworkAccessManager manager;
    auto *upload = new CzpSupportUpload(&manager);
    std::optional<SzpUploadResult> result;
    connect(&manager, &QNetworkAccessManager::finished, this, [&](QNetworkReply *finished) {
        result = upload->handleFinished(finished);
    });
    upload->post(QUrl(QStringLiteral("https://127.0.0.1:%1/zp-service/en.html").arg(port)),
                 SzpSupportRequestFields{},
                 archive);
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), networkTimeout);
    QVERIFY(!result->delivered);
    QCOMPARE(result->httpStatus, 0);
    QCOMPARE(result->failure, EzpUploadFailure::ServiceUnreachable);
    QCOMPARE(result->host, QStringLiteral("127.0.0.1:%1").arg(port));
}

// Runs the tests under a core application without a GUI, which the network and event loop need.
QTEST_GUILESS_MAIN(tst_SupportUpload)
#include "tst_supportupload.moc"
