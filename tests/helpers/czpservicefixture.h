#pragma once

#include "tests/helpers/czpserviceprocess.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class CzpTestPki;

// One local service for a test: the service process on a free loopback port with a data and
// a spool folder of its own, the test PKI's server certificate, and what a test then looks at
// (the stored requests, leftovers of uploads, the log). The PKI is made once per test program
// and its CA trusted by the program's TLS clients.
class CzpServiceFixture final
{
public:
    CzpServiceFixture();
    ~CzpServiceFixture();

    // The test program's PKI, made on first use; null with error set when it cannot be made.
    static const CzpTestPki *pki(QString *error);

    // Starts the service with the PKI's certificate (unless plain HTTP is among the extra
    // arguments) and "--spool <its folder>", then the extra arguments.
    bool start(const QStringList &extraArguments, QString *error);
    void stop();

    CzpServiceProcess &process() { return m_process; }
    int port() const { return m_process.port(); }
    qint64 processId() const { return m_process.processId(); }
    QString hostAndPort() const { return m_process.hostAndPort(); }
    QString log() { return m_process.log(); }
    // https://localhost:<port><path>?<query>
    QUrl url(const QString &path, const QString &query) const;

    QString dataDir() const;
    QString spool() const;
    // The request folders in the spool, by name.
    QStringList storedRequests() const;
    // Whatever the spool's incoming folder still holds.
    QStringList incomingLeftovers() const;
    // The arguments start() gives the service, for a process a test starts by hand.
    QStringList serviceArguments() const;

private:
    Q_DISABLE_COPY_MOVE(CzpServiceFixture)

    QTemporaryDir m_dir;
    CzpServiceProcess m_process;
};
