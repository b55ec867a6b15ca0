/*
 * Carries a "Send request" test through its stages: createPki sets up the application and makes
 * the certificates once, startServer gives each test a fresh loopback TLS server and puts its host
 * and port into SUPPORTCOURIER_SERVICE_HOST, openDialog keeps the dialog it opens, and
 * closeDialogAndServer drops dialog and server again. The server is built from m_pki, so createPki
 * must run before startServer. The log and archive helpers work only when a fake home was given.
 */
#include "tests/helpers/czpsendfixture.h"

#include "base/czpapplication.h"
#include "shell/czpapplicationsetup.h"
#include "support/czponlinesupportdialog.h"
#include "tests/helpers/czpfakehome.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

#include <algorithm>

CzpSendFixture::CzpSendFixture(const CzpFakeHome *home)
    : m_fakeHome(home)
    , m_home(home ? home->root() : QString())
{}

CzpSendFixture::~CzpSendFixture() = default;

void CzpSendFixture::createPki()
{
    CzpApplicationSetup::setupQApp();
    QString error;
    QVERIFY2(m_pki.create(&error), qPrintable(error));
}

void CzpSendFixture::startServer()
{
    m_server = std::make_unique<CzpTlsTestServer>(m_pki);
    QVERIFY(m_server->listenOnLoopback());
    qputenv("SUPPORTCOURIER_SERVICE_HOST", m_server->hostAndPort().toLatin1());
    CzpSingleton<CzpApplication>::instance().setLocale(QLocale(QLocale::C, QLocale::UnitedStates));
}

void CzpSendFixture::closeDialogAndServer()
{
    // Hidden first, as exec() leaves it: a visible dialog would see its fields lose the focus
    // while it is being destroyed.
    if (m_dialog)
        m_dialog->hide();
    m_dialog.reset();
    m_server.reset();
    // QTRY_VERIFY keeps processing events and retrying until its timeout, so hides and deferred
    // deletions can take effect before the check counts as failed.
    QTRY_VERIFY(std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget *w) { return w->isVisible(); }));
}

CzpOnlineSupportDialog *CzpSendFixture::openDialog(const SzpTypedForm &form)
{
    m_dialog = zpOpenTypedDialog(form);
    return m_dialog.get();
}

void CzpSendFixture::writeLog(const QByteArray &content)
{
    // QVERIFY2 returns from this function on failure, so the null home is never dereferenced
    // below.
    QVERIFY2(m_fakeHome, "the fixture was made without a fake home");
    QVERIFY(m_fakeHome->writeLog(content));
}

QString CzpSendFixture::archivePath() const
{
    // Empty when the fixture was made without a fake home.
    return m_fakeHome ? m_fakeHome->archivePath() : QString();
}
