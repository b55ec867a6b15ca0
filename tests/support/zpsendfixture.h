#pragma once

#include "tests/support/zpdialogdriver.h"
#include "tests/support/zptlstestserver.h"

#include <QByteArray>
#include <QString>

#include <memory>

class CzpOnlineSupportDialog;
class ZpFakeHome;

// What a test of "Send request" stands on: a fake home, a loopback TLS test server the program
// sends to, and the dialog under test. A test class derives from it after QObject and calls
// the steps from its own initTestCase, init and cleanup.
class ZpSendFixture
{
protected:
    // home: the fake home of the program, made before the application object, which
    // writeLog() and archivePath() use; none for a test that makes a home for every test.
    explicit ZpSendFixture(const ZpFakeHome *home = nullptr);
    ~ZpSendFixture();
    ZpSendFixture(const ZpSendFixture &) = delete;
    ZpSendFixture &operator=(const ZpSendFixture &) = delete;

    // initTestCase: the application's set-up and the test certificates.
    void createPki();
    // init: a fresh server on loopback that the program sends to, in the C locale.
    void startServer();
    // cleanup: closes the dialog as exec() leaves it, stops the server and waits until no
    // window is left on screen.
    void closeDialogAndServer();

    // Types form into a new dialog, which the fixture keeps until closeDialogAndServer().
    CzpOnlineSupportDialog *openDialog(const SzpTypedForm &form = SzpTypedForm());

    // The log file the archive picks up from the fake home, and the archive it writes there.
    void writeLog(const QByteArray &content);
    QString archivePath() const;

    const ZpFakeHome *m_fakeHome = nullptr;
    QString m_home; // the fake home's root, HOME
    ZpTestPki m_pki;
    std::unique_ptr<ZpTlsTestServer> m_server;
    std::unique_ptr<CzpOnlineSupportDialog> m_dialog;
};
