// The reverse-proxy set-up of packaging/nginx: nginx from the system, run on loopback with the
// shipped server block (only its addresses, port and certificate changed), in front of the
// local service in plain HTTP. A request sent through it must land in the spool as if sent
// directly, under the client's own address.

#include "tests/helpers/czpservicefixture.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpformbody.h"
#include "tests/helpers/zpzipbuilder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// How often the test looks whether nginx listens yet.
constexpr int listenPollMs = 50;

const QString query = QStringLiteral("action=jump&jp=getsupport&os=Linux12.0__64&version=9.1.7"
                                     "&email=someone@example.com&name=Someone&appid=qzc");

QHttpMultiPart *multipart(const QByteArray &archive, bool withEmail)
{
    QList<QPair<QByteArray, QByteArray>> texts{{"ticket", ""},
                                               {"subject", "Through the proxy"},
                                               {"problem", "It stops."},
                                               {"standalone", "1"}};
    if (withEmail)
        texts.prepend({"email", "someone@example.com"});
    return zpFormBody(texts, archive, false);
}

int freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

} // namespace

class tst_ServiceProxy final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void requestsPassThroughNginx_data();
    void requestsPassThroughNginx();
    void otherMethodsStopAtNginx();
    void bombsThroughNginx();

private:
    QTemporaryDir m_dir; // nginx's
    CzpServiceFixture m_service;
    QProcess m_nginx;
    int m_nginxPort = 0;
    QByteArray m_archive;
};

void tst_ServiceProxy::initTestCase()
{
    if (CzpServiceProcess::binary().isEmpty())
        QSKIP("The local support service is not part of this build.");
    const QString nginx = QStandardPaths::findExecutable(QStringLiteral("nginx"),
                                                         {QStringLiteral("/usr/sbin"),
                                                          QStringLiteral("/usr/local/sbin"),
                                                          QStringLiteral("/usr/bin")});
    QVERIFY2(!nginx.isEmpty(), "nginx is not installed (scripts/install-deps installs it)");
    QVERIFY(m_dir.isValid());
    QString error;
    const CzpTestPki *pki = CzpServiceFixture::pki(&error);
    QVERIFY2(pki, qPrintable(error));
    m_archive = zpBuildZip(
        {SzpZipEntry::deflated("ZP9/LogFiles/LogFile.txt", QByteArray("log line\n").repeated(50))});
    // nginx talks to the service from 127.0.0.2 (below), which the service is told to trust.
    QVERIFY2(m_service.start({QStringLiteral("--plain-http"),
                              QStringLiteral("--trusted-proxy"),
                              QStringLiteral("127.0.0.2")},
                             &error),
             qPrintable(error));

    // The shipped server block, pointed at this test's port, certificate and service.
    QFile shipped(QStringLiteral(ZP_SOURCE_DIR "/packaging/nginx/supportcourier-service.conf"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString site = QString::fromUtf8(shipped.readAll());
    m_nginxPort = freeLoopbackPort();
    QVERIFY(m_nginxPort > 0);
    const QList<QPair<QString, QString>> changes{
        {QStringLiteral("listen 443 ssl;"),
         QStringLiteral("listen 127.0.0.1:%1 ssl;").arg(m_nginxPort)},
        {QStringLiteral("listen [::]:443 ssl;"), QString()},
        {QStringLiteral("ssl_certificate /etc/ssl/certs/supportcourier-service.pem;"),
         QStringLiteral("ssl_certificate %1;").arg(pki->serverCertificateFile())},
        {QStringLiteral("ssl_certificate_key /etc/ssl/private/supportcourier-service.key;"),
         QStringLiteral("ssl_certificate_key %1;").arg(pki->serverKeyFile())},
        // nginx talks to the service from an address of its own, so that the client's and
        // the proxy's can be told apart.
        {QStringLiteral("proxy_pass http://127.0.0.1:8080;"),
         QStringLiteral("proxy_pass http://127.0.0.1:%1; proxy_bind 127.0.0.2;")
             .arg(m_service.port())},
    };
    for (const auto &[from, to] : changes) {
        QVERIFY2(site.count(from) == 1, qPrintable(from));
        site.replace(from, to);
    }

    const QDir prefix(m_dir.filePath(QStringLiteral("nginx")));
    QVERIFY(prefix.mkpath(QStringLiteral("temp")));
    QFile siteFile(prefix.filePath(QStringLiteral("site.conf")));
    QVERIFY(siteFile.open(QIODevice::WriteOnly));
    siteFile.write(site.toUtf8());
    siteFile.close();
    // Everything nginx writes stays in the test's folder.
    const QString temp = prefix.filePath(QStringLiteral("temp"));
    QFile main(prefix.filePath(QStringLiteral("nginx.conf")));
    QVERIFY(main.open(QIODevice::WriteOnly));
    main.write(QStringLiteral("daemon off;\n"
                              "master_process off;\n"
                              "pid %1/nginx.pid;\n"
                              "error_log %1/error.log info;\n"
                              "events { worker_connections 64; }\n"
                              "http {\n"
                              "    access_log off;\n"
                              "    client_body_temp_path %2/body;\n"
                              "    proxy_temp_path %2/proxy;\n"
                              "    fastcgi_temp_path %2/fastcgi;\n"
                              "    uwsgi_temp_path %2/uwsgi;\n"
                              "    scgi_temp_path %2/scgi;\n"
                              "    include %1/site.conf;\n"
                              "}\n")
                   .arg(prefix.path(), temp)
                   .toUtf8());
    main.close();

    m_nginx.setProcessChannelMode(QProcess::MergedChannels);
    m_nginx.start(nginx,
                  {QStringLiteral("-p"),
                   prefix.path(),
                   QStringLiteral("-c"),
                   main.fileName(),
                   QStringLiteral("-e"),
                   prefix.filePath(QStringLiteral("error.log"))});
    QVERIFY2(m_nginx.waitForStarted(10000), qPrintable(m_nginx.errorString()));
    // Up once it takes connections.
    bool listening = false;
    for (int attempt = 0; attempt < 100 && !listening; ++attempt) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(m_nginxPort));
        listening = probe.waitForConnected(100);
        if (!listening)
            QTest::qWait(listenPollMs);
        QVERIFY2(m_nginx.state() == QProcess::Running, m_nginx.readAll().constData());
    }
    QVERIFY2(listening, m_nginx.readAll().constData());
}

void tst_ServiceProxy::cleanupTestCase()
{
    if (m_nginx.state() != QProcess::NotRunning) {
        m_nginx.terminate();
        if (!m_nginx.waitForFinished(10000))
            m_nginx.kill();
    }
    m_service.stop();
}

void tst_ServiceProxy::requestsPassThroughNginx_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");

    QTest::addRow("accepted") << true << 200 << QByteArray("OK ");
    QTest::addRow("refused by the service")
        << false << 400 << QByteArray("ERROR missing part \"email\"");
}

void tst_ServiceProxy::requestsPassThroughNginx()
{
    QFETCH(bool, complete);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);

    QNetworkAccessManager manager;
    QUrl url(QStringLiteral("https://localhost:%1/zp-service/en.html").arg(m_nginxPort));
    url.setQuery(query);
    QHttpMultiPart *body = multipart(m_archive, complete);
    QNetworkReply *reply = manager.post(QNetworkRequest(url), body);
    body->setParent(reply);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(reply->isFinished() || finished.wait(30000));
    const QByteArray received = reply->readAll();
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QVERIFY2(received.startsWith(answer), received.constData());
    delete reply;

    // The service saw the request come from the proxy and filed it under the client.
    const QRegularExpression logLine(QStringLiteral("127\\.0\\.0\\.2:\\d+ \"POST "
                                                    "/zp-service/en\\.html\" %1 ")
                                         .arg(status));
    QTRY_VERIFY2(m_service.log().contains(logLine), qPrintable(m_service.log()));
    if (!complete)
        return;
    const QString id = QString::fromUtf8(received.mid(3).trimmed());
    QFile record(m_service.spool() + QStringLiteral("/%1/request.json").arg(id));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QJsonObject client = QJsonDocument::fromJson(record.readAll())
                                   .object()
                                   .value(QStringLiteral("client"))
                                   .toObject();
    QCOMPARE(client.value(QStringLiteral("address")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(client.value(QStringLiteral("proxy")).toString(), QStringLiteral("127.0.0.2"));
    QFile stored(m_service.spool() + QStringLiteral("/%1/archive.zip").arg(id));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), m_archive);
}

// A method other than POST is refused by nginx itself, before it reads the body, and never
// reaches the service.
void tst_ServiceProxy::otherMethodsStopAtNginx()
{
    QNetworkAccessManager manager;
    QUrl url(QStringLiteral("https://localhost:%1/zp-service/en.html").arg(m_nginxPort));
    url.setQuery(query);
    QNetworkReply *reply = manager.put(QNetworkRequest(url), QByteArray(1 << 20, 'Z'));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(reply->isFinished() || finished.wait(30000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 403);
    delete reply;
    QVERIFY2(!m_service.log().contains(QStringLiteral("\"PUT ")), qPrintable(m_service.log()));
}

// Compression bombs from one address through nginx with the shipped limits, and a small request
// from another address: nginx turns away what is beyond its rate, the service refuses the rest
// from their directory, and the small request is answered at once.
void tst_ServiceProxy::bombsThroughNginx()
{
    QTemporaryFile bomb;
    QVERIFY(bomb.open());
    bomb.write(zpBombZip());
    bomb.close();

    QProcess clients;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FAIR_SHARE_TLS"), QStringLiteral("1"));
    clients.setProcessEnvironment(environment);
    clients.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                  {QStringLiteral(ZP_SOURCE_DIR "/tests/scripts/fair_share.py"),
                   QString::number(m_nginxPort),
                   QStringLiteral("64"),
                   bomb.fileName(),
                   QStringLiteral("1")});
    QVERIFY(clients.waitForFinished(120000));
    QCOMPARE(clients.exitCode(), 0);
    const QJsonObject result = QJsonDocument::fromJson(clients.readAllStandardOutput()).object();
    const QJsonArray answers = result.value(QStringLiteral("answers")).toArray();
    QCOMPARE(answers.size(), 65);
    QHash<int, int> statuses;
    for (const QJsonValue &value : answers) {
        const QJsonObject answer = value.toObject();
        const int status = answer.value(QStringLiteral("status")).toInt();
        if (answer.value(QStringLiteral("label")).toString() == QLatin1String("small"))
            QVERIFY2(status == 200, qPrintable(answer.value(QStringLiteral("body")).toString()));
        else
            ++statuses[status];
    }
    const double smallSeconds = result.value(QStringLiteral("smallSeconds")).toDouble();
    qInfo("64 bombs through nginx: %d refused by the service (422), %d turned away by nginx "
          "(429), %d by the service's share (503), %d cut off before an answer; the small "
          "request answered in %.3f s",
          statuses.value(422),
          statuses.value(429),
          statuses.value(503),
          statuses.value(0),
          smallSeconds);
    // Every bomb is refused one way or another; none is filed.
    QVERIFY2(!statuses.contains(200), qPrintable(QString::number(statuses.value(200))));
    QString seen;
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it)
        seen += QStringLiteral(" %1\u00d7%2").arg(it.value()).arg(it.key());
    // Refused by the service, by nginx's limits, or cut: any refusal counts, as long as none
    // is an answer of success.
    QVERIFY2(std::all_of(statuses.keyBegin(),
                         statuses.keyEnd(),
                         [](int status) { return status == 0 || status >= 400; }),
             qPrintable(QStringLiteral("statuses:") + seen));
    QVERIFY(statuses.value(422) > 0);
    QVERIFY2(smallSeconds < 1.0, qPrintable(QString::number(smallSeconds)));
}

QTEST_GUILESS_MAIN(tst_ServiceProxy)
#include "tst_serviceproxy.moc"
