#pragma once

#include "tests/helpers/czptlstestserver.h"
#include "tests/helpers/zpdialogdriver.h"

#include <QByteArray>
#include <QString>

#include <memory>

class CzpOnlineSupportDialog;
class CzpFakeHome;

// What a test of "Send request" stands on: a fake home, a loopback TLS test server the program
// sends to, and the dialog under test. A test class derives from it after QObject and calls
// the steps from its own initTestCase, init and cleanup.
class CzpSendFixture
{
protected:
    // home: the fake home of the program, made before the application object, which
    // writeLog() and archivePath() use; none for a test that makes a home for every test.
    explicit CzpSendFixture(const CzpFakeHome *home = nullptr);
    ~CzpSendFixture();
    CzpSendFixture(const CzpSendFixture &) = delete;
    CzpSendFixture &operator=(const CzpSendFixture &) = delete;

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

    const CzpFakeHome *m_fakeHome = nullptr;
    QString m_home; // the fake home's root, HOME
    CzpTestPki m_pki;
    std::unique_ptr<CzpTlsTestServer> m_server;
    std::unique_ptr<CzpOnlineSupportDialog> m_dialog;
};
