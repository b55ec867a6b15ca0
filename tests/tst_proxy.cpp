// Sending through a real HTTP proxy (tinyproxy) on loopback, chosen the way the system says
// (https_proxy): the request arrives through the proxy's CONNECT, and a proxy that wants a
// user name and password gets them from the user, for that attempt only. A proxy that cannot
// be reached, or that cannot reach the service, is named as the cause it is.

#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpsendfixture.h"
#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpdialogdriver.h"
#include "tests/helpers/zptestconstants.h"
#include "tests/helpers/zptestmain.h"
#include "transmit/czptransferguard.h"
#include "widgets/czpproxyauthdialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// How often the watch for the proxy dialog looks for it.
constexpr int dialogPollInterval = 20;
// The answer deadline of a service that never answers, shortened for the test.
constexpr int silentServiceStallLimit = 3000;
// After the last box has closed, long enough for a wrongly repeated question to open.
constexpr int lateQuestionGrace = 500;
// A proxy that takes the connection and never answers: the stall limit has to run out after
// the greeting's watch and its probe through that proxy have come to nothing.
constexpr int silentProxyStallLimit
    = CzpTransferGuard::greetingLimitMs + CzpTransferGuard::greetingProbeLimitMs + 2000;
// From the service's connection to the alert, for a service that never begins TLS.
constexpr int greetingFailureWithin = 15000;

const QString proxyUser = QStringLiteral("courier");
const QString proxyPassword = QStringLiteral("s3cret42");
// An answer in the proxy dialog: a password, or Cancel.
const QString cancelAnswer = QStringLiteral("<cancel>");

// A name of this machine that resolves to a loopback address: the toolkit never sends
// "localhost" or a loopback address through a proxy, but it does send this.
QString loopbackHostName(QString *why)
{
    const QString name = QHostInfo::localHostName();
    if (name.isEmpty() || name == QLatin1String("localhost")) {
        *why = QStringLiteral("this machine has no host name of its own");
        return QString();
    }
    const QHostInfo info = QHostInfo::fromName(name);
    if (info.addresses().isEmpty()) {
        *why = QStringLiteral("the host name %1 does not resolve").arg(name);
        return QString();
    }
    for (const QHostAddress &address : info.addresses()) {
        if (!address.isLoopback()) {
            *why = QStringLiteral("the host name %1 resolves to %2, not to loopback")
                       .arg(name, address.toString());
            return QString();
        }
    }
    return name;
}

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool tinyproxyInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("tinyproxy")).isEmpty();
}

// What stands at the proxy's address.
enum class EzpProxyPeer {
    Nothing,        // nothing listens there
    ClosesAtOnce,   // takes every connection and closes it
    Silent,         // takes the connection and never answers
    NameNotFound,   // answers the tunnel's request: the service's name was not found (404)
    ServiceRefuses, // answers the tunnel's request: the service refused (503)
    Tinyproxy,      // a real proxy, in front of a service that never begins TLS
};

// A proxy on loopback that fails in one of the ways of EzpProxyPeer, counting connections.
class FakeProxy final : public QTcpServer
{
public:
    explicit FakeProxy(EzpProxyPeer peer)
        : m_peer(peer)
    {}

    int connections() const { return m_connections; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        ++m_connections;
        if (m_peer == EzpProxyPeer::ClosesAtOnce) {
            socket->close();
            return;
        }
        if (m_peer == EzpProxyPeer::Silent)
            return;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray &head = m_heads[socket];
            head += socket->readAll();
            if (!head.contains("\r\n\r\n"))
                return;
            socket->write(m_peer == EzpProxyPeer::NameNotFound
                              ? "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"
                              : "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
            socket->disconnectFromHost();
        });
    }

private:
    EzpProxyPeer m_peer;
    QHash<QTcpSocket *, QByteArray> m_heads;
    int m_connections = 0;
};

// tinyproxy in the foreground on a free loopback port, with its configuration and log in a
// temporary folder, allowed to connect only to the test server's port.
class TinyProxy final
{
public:
    ~TinyProxy() { stop(); }

    bool start(quint16 targetPort, bool requireCredentials, QString *error)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
        if (program.isEmpty()) {
            *error = QStringLiteral("tinyproxy is not installed");
            return false;
        }
        m_port = freeLoopbackPort();
        QByteArray config = "Port " + QByteArray::number(m_port)
                            + "\n"
                              "Listen 127.0.0.1\n"
                              "Timeout 60\n"
                              "LogFile \""
                            + QFile::encodeName(logPath())
                            + "\"\n"
                              "LogLevel Connect\n"
                              "MaxClients 16\n"
                              "Allow 127.0.0.1\n"
                              "ConnectPort "
                            + QByteArray::number(targetPort)
                            + "\n"
                              "DisableViaHeader Yes\n";
        if (requireCredentials)
            config += "BasicAuth " + proxyUser.toUtf8() + ' ' + proxyPassword.toUtf8() + '\n';
        const QString configPath = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
        QFile file(configPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
            *error = QStringLiteral("cannot write the proxy configuration");
            return false;
        }
        file.close();

        m_process.setProgram(program);
        m_process.setArguments({QStringLiteral("-d"), QStringLiteral("-c"), configPath});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            *error = m_process.errorString();
            return false;
        }
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(200))
                return true;
            QTest::qWait(50);
        }
        *error = QStringLiteral("tinyproxy did not start: ")
                 + QString::fromLocal8Bit(m_process.readAll()) + log();
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    quint16 port() const { return m_port; }
    // Holds the proxy's own configuration, with the password it expects.
    QString configFolder() const { return m_dir.path(); }
    QString log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString logPath() const { return m_dir.filePath(QStringLiteral("tinyproxy.log")); }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

// Answers the proxy dialog whenever it is the active modal window, with the next of the given
// passwords (or Cancel), and records what it showed.
class ProxyDialogAnswerer final
{
public:
    explicit ProxyDialogAnswerer(const QStringList &answers)
        : m_answers(answers)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(dialogPollInterval);
    }

    QStringList texts;
    QStringList titles;
    // The user name each question started with, and whether it said the last answer was
    // refused.
    QStringList userNames;
    QList<bool> refusedShown;
    bool passwordHidden = true;

private:
    void poll()
    {
        auto *dialog = qobject_cast<CzpProxyAuthDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_current)
            return;
        m_current = dialog;
        titles.append(dialog->windowTitle());
        texts.append(dialog->findChild<QLabel *>(QStringLiteral("proxyTextLabel"))->text());
        auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("passwordLineEdit"));
        auto *user = dialog->findChild<QLineEdit *>(QStringLiteral("userNameLineEdit"));
        userNames.append(user->text());
        refusedShown.append(
            !dialog->findChild<QLabel *>(QStringLiteral("proxyRefusedLabel"))->isHidden());
        passwordHidden = passwordHidden && password->echoMode() == QLineEdit::Password;
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("proxyButtonBox"));
        const QString answer = m_answers.value(titles.size() - 1, cancelAnswer);
        if (answer == cancelAnswer) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        if (user->text() != proxyUser)
            QTest::keyClicks(user, proxyUser);
        QTest::keyClicks(password, answer);
        buttons->button(QDialogButtonBox::Ok)->click();
    }

    QStringList m_answers;
    QTimer m_timer;
    QPointer<CzpProxyAuthDialog> m_current;
};

} // namespace

class tst_Proxy final : public QObject, private CzpSendFixture
{
    Q_OBJECT

public:
    explicit tst_Proxy(const CzpFakeHome &home)
        : CzpSendFixture(&home)
    {}

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sendThroughProxy_data();
    void sendThroughProxy();
    void failureNamesItsCause_data();
    void failureNamesItsCause();

private:
    QString m_hostName;
    std::unique_ptr<TinyProxy> m_proxy;
};

void tst_Proxy::initTestCase()
{
    createPki();
    QString why;
    m_hostName = loopbackHostName(&why);
    if (m_hostName.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Cannot test sending through a proxy: ") + why
                         + QStringLiteral(". The toolkit sends neither localhost nor a loopback "
                                          "address through a proxy, and no other address may "
                                          "be used.")));
}

void tst_Proxy::init()
{
    startServer();
    writeLog("through the proxy\n");
    qputenv("SUPPORTCOURIER_SERVICE_HOST",
            QStringLiteral("%1:%2").arg(m_hostName).arg(m_server->serverPort()).toLatin1());
    m_proxy = std::make_unique<TinyProxy>();
}

void tst_Proxy::cleanup()
{
    CzpTransferGuard::setStallLimitForTesting(0);
    CzpTransferGuard::setAnswerWaitForTesting(0);
    qunsetenv("https_proxy");
    qunsetenv("no_proxy");
    closeDialogAndServer();
    m_proxy.reset();
}

void tst_Proxy::sendThroughProxy_data()
{
    QTest::addColumn<bool>("credentials"); // the proxy asks for a user name and password
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<bool>("silent"); // the service takes the request and never answers

    QTest::addRow("no credentials asked") << false << QStringList() << 0 << true << false;
    QTest::addRow("right credentials") << true << QStringList{proxyPassword} << 1 << true << false;
    // A wrong password is asked for again, twice at most, within the one attempt.
    QTest::addRow("wrong, then right")
        << true << QStringList{QStringLiteral("wrong"), proxyPassword} << 2 << true << false;
    QTest::addRow("wrong three times")
        << true
        << QStringList{QStringLiteral("wrong"), QStringLiteral("still"), QStringLiteral("no")} << 3
        << false << false;
    QTest::addRow("wrong, then cancel")
        << true << QStringList{QStringLiteral("wrong"), cancelAnswer} << 2 << false << false;
    QTest::addRow("cancel") << true << QStringList{cancelAnswer} << 1 << false << false;
    // The whole request went through the tunnel: the answer deadline ends the attempt, and
    // posting it again would be a second copy, so the password is not asked for again.
    QTest::addRow("right credentials, no answer")
        << true << QStringList{proxyPassword, proxyPassword} << 1 << false << true;
}

void tst_Proxy::sendThroughProxy()
{
    QFETCH(bool, credentials);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(bool, delivered);
    QFETCH(bool, silent);

    if (!tinyproxyInstalled())
        QSKIP("tinyproxy is not installed (scripts/install-deps installs it).");
    if (silent) {
        m_server->setHoldReplies(true);
        CzpTransferGuard::setStallLimitForTesting(silentServiceStallLimit);
        CzpTransferGuard::setAnswerWaitForTesting(silentServiceStallLimit);
    }
    QString error;
    QVERIFY2(m_proxy->start(m_server->serverPort(), credentials, &error), qPrintable(error));
    qputenv("https_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(m_proxy->port()));

    const CzpTrustTestCa trust(m_pki.caCertificate());
    CzpModalAnswerer answerer;
    // The test certificate names localhost, not this machine's name.
    answerer.answer(zptest::questionTitle, zptest::ignoreButton);
    ProxyDialogAnswerer proxyAnswerer(answers);

    CzpOnlineSupportDialog *dialog = openDialog();
    const SzpTypedForm typed = zpFormOf(dialog);
    zpSendButton(dialog)->click();
    // A cancelled question is the user's choice, told as such; anything else a failure.
    const bool cancelled = answers.contains(cancelAnswer);
    const QString resultTitle = delivered   ? zptest::successTitle
                                : cancelled ? zptest::notSentTitle
                                            : zptest::failureTitle;
    QTRY_COMPARE_WITH_TIMEOUT(answerer.count(resultTitle), 1, zptest::networkTimeout);
    QTRY_COMPARE(QApplication::activeModalWidget(), delivered ? nullptr : dialog);
    QTest::qWait(lateQuestionGrace);

    const QString proxyLog = m_proxy->log();
    const QByteArray target
        = QStringLiteral("CONNECT %1:%2").arg(m_hostName).arg(m_server->serverPort()).toLatin1();
    QVERIFY2(proxyLog.contains(QString::fromLatin1(target)), qPrintable(proxyLog));

    QCOMPARE(proxyAnswerer.titles.size(), questions);
    for (int i = 0; i < questions; ++i) {
        QCOMPARE(proxyAnswerer.titles.at(i),
                 QStringLiteral("SupportCourier - Proxy authentication"));
        QCOMPARE(proxyAnswerer.texts.at(i),
                 QStringLiteral("The proxy 127.0.0.1:%1 requires a user name and password.")
                     .arg(m_proxy->port()));
        // A repeated question says why it comes again and keeps the user name given.
        QCOMPARE(proxyAnswerer.refusedShown.at(i), i > 0);
        QCOMPARE(proxyAnswerer.userNames.at(i), i > 0 ? proxyUser : QString());
    }
    QVERIFY(proxyAnswerer.passwordHidden);
    // Never written down: neither the proxy's log nor any file in the home holds the password.
    QVERIFY(!proxyLog.contains(proxyPassword));
    QDirIterator files(m_home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.fileName().startsWith(m_proxy->configFolder()))
            continue;
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(proxyPassword.toUtf8()), qPrintable(file.fileName()));
    }

    if (delivered) {
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(answerer.count(zptest::questionTitle), 1);
    } else {
        QCOMPARE(m_server->requests().size(), silent ? 1 : 0);
        QCOMPARE(answerer.count(zptest::questionTitle), silent ? 1 : 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(zpSendButton(dialog)->isEnabled());
        QVERIFY(zpStatusMessage(dialog).isEmpty());
        QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
    }
}

void tst_Proxy::failureNamesItsCause_data()
{
    QTest::addColumn<EzpProxyPeer>("peer");
    QTest::addColumn<int>("stallLimit"); // 0: the program's own
    QTest::addColumn<QString>("cause");  // the alert's first paragraph, with <proxy> and <service>

    using P = EzpProxyPeer;
    // The proxy's own failures name the proxy, not the service it never reached.
    QTest::addRow("nothing listens at the proxy's address")
        << P::Nothing << 0
        << QStringLiteral("The proxy server at <proxy> could not be reached: the connection was "
                          "refused.");
    QTest::addRow("the proxy closes every connection at once")
        << P::ClosesAtOnce << 0
        << QStringLiteral(
               "The proxy server at <proxy> could not be reached: it closed the connection "
               "or did not answer.");
    // The tunnel through it cannot be told from a service that keeps silent: the probe of the
    // greeting's watch gets no tunnel either, and the stall limit ends the attempt.
    QTest::addRow("the proxy takes the connection and never answers")
        << P::Silent << silentProxyStallLimit
        << QStringLiteral(
               "No answer came from <service> through the proxy server at <proxy> within the "
               "time limit.");
    // What the proxy reports of the service is the service's failure.
    QTest::addRow("the proxy does not find the service's name")
        << P::NameNotFound << 0
        << QStringLiteral("The support service at <service> could not be reached: the name was not "
                          "found.");
    QTest::addRow("the service refuses the proxy's connection")
        << P::ServiceRefuses << 0
        << QStringLiteral(
               "The support service at <service> could not be reached: the connection was "
               "refused.");
    QTest::addRow("the service behind the proxy never begins TLS")
        << P::Tinyproxy << 0
        << QStringLiteral(
               "The server at <service> accepted the connection but did not begin the secure "
               "connection within 10 seconds. It may not be an HTTPS server: check "
               "the address and port.");
}

void tst_Proxy::failureNamesItsCause()
{
    QFETCH(EzpProxyPeer, peer);
    QFETCH(int, stallLimit);
    QFETCH(QString, cause);

    FakeProxy fake(peer);
    quint16 proxyPort = 0;
    if (peer == EzpProxyPeer::Nothing) {
        proxyPort = freeLoopbackPort();
    } else if (peer == EzpProxyPeer::Tinyproxy) {
        if (!tinyproxyInstalled())
            QSKIP("tinyproxy is not installed (scripts/install-deps installs it).");
        m_server->setFault(EzpServerFault::SilentAfterAccept);
        QString error;
        QVERIFY2(m_proxy->start(m_server->serverPort(), false, &error), qPrintable(error));
        proxyPort = m_proxy->port();
    } else {
        QVERIFY(fake.listen(QHostAddress::LocalHost));
        proxyPort = fake.serverPort();
    }
    QVERIFY(proxyPort > 0);
    qputenv("https_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(proxyPort));
    CzpTransferGuard::setStallLimitForTesting(stallLimit);
    CzpTransferGuard::setAnswerWaitForTesting(stallLimit);
    const QString proxy = QStringLiteral("127.0.0.1:%1").arg(proxyPort);
    const QString service = QStringLiteral("%1:%2").arg(m_hostName).arg(m_server->serverPort());

    CzpModalAnswerer answerer;
    CzpOnlineSupportDialog *dialog = openDialog();
    const SzpTypedForm typed = zpFormOf(dialog);
    QElapsedTimer clock;
    clock.start();
    zpSendButton(dialog)->click();
    if (peer == EzpProxyPeer::Tinyproxy) {
        // From the service's connection on, through the tunnel.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->connections() > 0, zptest::networkTimeout);
        clock.restart();
    }
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, zptest::networkTimeout);
    const qint64 elapsed = clock.elapsed();
    const CzpModalAnswerer::Box alert = answerer.boxes.first();
    QVERIFY2(alert.title.endsWith(zptest::failureTitle), qPrintable(alert.title));
    cause.replace(QLatin1String("<proxy>"), proxy).replace(QLatin1String("<service>"), service);
    QCOMPARE(alert.detail.section(QStringLiteral("\n\n"), 0, 0), cause);
    QTRY_VERIFY(zpSendButton(dialog)->isEnabled());
    QVERIFY2(zpFormOf(dialog) == typed, qPrintable(zpFormOf(dialog).describe()));
    QVERIFY(m_server->requests().isEmpty());

    switch (peer) {
    case EzpProxyPeer::Nothing:
        break;
    case EzpProxyPeer::ClosesAtOnce:
    case EzpProxyPeer::NameNotFound:
    case EzpProxyPeer::ServiceRefuses:
        QVERIFY(fake.connections() > 0);
        break;
    case EzpProxyPeer::Silent:
        QVERIFY2(elapsed >= stallLimit, qPrintable(QString::number(elapsed)));
        // The tool's connection and the greeting watch's probe, both through the proxy.
        QCOMPARE(fake.connections(), 2);
        break;
    case EzpProxyPeer::Tinyproxy:
        QVERIFY2(elapsed < greetingFailureWithin, qPrintable(QString::number(elapsed)));
        // The tool's tunnel and the probe's: the probe asked the service, through the proxy.
        QCOMPARE(m_server->connections(), 2);
        break;
    }
}

namespace {
// No proxy of the machine the tests run on may carry a request; the tests set https_proxy
// themselves.
void clearProxyVariables()
{
    qunsetenv("http_proxy");
    qunsetenv("HTTPS_PROXY");
    qunsetenv("HTTP_PROXY");
}
} // namespace

ZP_TEST_MAIN_IN_FAKE_HOME_WITH_STEPS(tst_Proxy, clearProxyVariables, nullptr)

#include "tst_proxy.moc"
