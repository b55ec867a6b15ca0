/*
 * Runs one service process per fixture inside its own temporary folder, with data and spool
 * subfolders, and hands it the server certificate and key of one PKI shared by the whole test
 * program. pki() builds that PKI lazily in a function-local static and installs trust in its CA;
 * start() asks for it unless plain HTTP is requested, then passes everything on to
 * CzpServiceProcess. The spool readers only list names in the spool, so they see what the service
 * has written there so far.
 */
#include "tests/helpers/czpservicefixture.h"

#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zptesttimeouts.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {

struct SharedPki
{
    CzpTestPki pki;
    std::unique_ptr<CzpTrustTestCa> trust;
    bool made = false;
    QString error;
};

} // namespace

CzpServiceFixture::CzpServiceFixture() = default;

CzpServiceFixture::~CzpServiceFixture()
{
    stop();
}

const CzpTestPki *CzpServiceFixture::pki(QString *error)
{
    static SharedPki shared;
    // Only one attempt is ever made: after a failure the error stays set, and every later call
    // returns it without trying again.
    if (!shared.made && shared.error.isEmpty()) {
        if (shared.pki.create(&shared.error)) {
            shared.made = true;
            shared.trust = std::make_unique<CzpTrustTestCa>(shared.pki.caCertificate());
            // The trust ends with the application, while the toolkit it changes is still there.
            qAddPostRoutine([] { shared.trust.reset(); });
        } else if (shared.error.isEmpty()) {
            shared.error = QStringLiteral("the test PKI could not be made");
        }
    }
    if (!shared.made) {
        *error = shared.error;
        return nullptr;
    }
    return &shared.pki;
}

QStringList CzpServiceFixture::serviceArguments() const
{
    return {QStringLiteral("--data"), dataDir(), QStringLiteral("--spool"), spool()};
}

bool CzpServiceFixture::start(const QStringList &extraArguments, QString *error)
{
    if (CzpServiceProcess::binary().isEmpty()) {
        *error = QStringLiteral("the service is not built");
        return false;
    }
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // "--data" is left out here because CzpServiceProcess::start puts it in front of these
    // arguments.
    QStringList arguments{QStringLiteral("--spool"), spool()};
    if (!extraArguments.contains(QStringLiteral("--plain-http"))) {
        // The PKI is only made when TLS is used, so a plain HTTP run works even where openssl
        // cannot make it.
        const CzpTestPki *testPki = pki(error);
        if (!testPki)
            return false;
        arguments += {QStringLiteral("--cert"),
                      testPki->serverCertificateFile(),
                      QStringLiteral("--key"),
                      testPki->serverKeyFile()};
    }
    return m_process.start(dataDir(), arguments + extraArguments, error);
}

void CzpServiceFixture::stop()
{
    m_process.stop();
}

QUrl CzpServiceFixture::url(const QString &path, const QString &query) const
{
    QUrl url(QStringLiteral("https://%1%2").arg(hostAndPort(), path));
    // TolerantMode accepts a query with characters that strict parsing would reject.
    url.setQuery(query, QUrl::TolerantMode);
    return url;
}

QString CzpServiceFixture::dataDir() const
{
    return m_dir.filePath(QStringLiteral("data"));
}

QString CzpServiceFixture::spool() const
{
    return m_dir.filePath(QStringLiteral("spool"));
}

QStringList CzpServiceFixture::storedRequests() const
{
    // Only folders count as stored requests; loose files in the spool are ignored, and the list is
    // sorted by name.
    return QDir(spool()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList CzpServiceFixture::incomingLeftovers() const
{
    // Hidden is included so that dot-files left by an interrupted upload are counted too.
    return QDir(spool() + QStringLiteral("/.incoming"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
