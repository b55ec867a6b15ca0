/*
 * Carries out the fixture's set-up and tear-down steps for send tests. createPki prepares the
 * application and the certificates in m_pki, which startServer then hands to a new loopback TLS
 * server; that server's address goes into the environment before each test. The dialog from
 * openDialog and the server stay owned by the fixture until closeDialogAndServer releases them,
 * dialog first.
 */
#include "tests/support/zpsendfixture.h"

#include "app/czpapplicationsetup.h"
#include "base/czpapplication.h"
#include "support/czponlinesupportdialog.h"
#include "tests/support/zpfakehome.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

#include <algorithm>

// m_home stays an empty string when no fake home is given.
ZpSendFixture::ZpSendFixture(const ZpFakeHome *home)
    : m_fakeHome(home)
    , m_home(home ? home->root() : QString())
{}

ZpSendFixture::~ZpSendFixture() = default;

void ZpSendFixture::createPki()
{
    CzpApplicationSetup::setupQApp();
    QString error;
    QVERIFY2(m_pki.create(&error), qPrintable(error));
}

void ZpSendFixture::startServer()
{
    m_server = std::make_unique<ZpTlsTestServer>(m_pki);
    QVERIFY(m_server->listenOnLoopback());
    // The environment variable carries the host and port of the server just made, so each init
    // points sends at that server and not at one from an earlier test.
    qputenv("SUPPORTCOURIER_SERVICE_HOST", m_server->hostAndPort().toLatin1());
    CzpSingleton<CzpApplication>::instance().setLocale(QLocale(QLocale::C, QLocale::UnitedStates));
}

void ZpSendFixture::closeDialogAndServer()
{
    // Hidden first, as exec() leaves it: a visible dialog would see its fields lose the focus
    // while it is being destroyed.
    if (m_dialog)
        m_dialog->hide();
    m_dialog.reset();
    m_server.reset();
    // QTRY_VERIFY keeps processing events until no top-level widget is visible, so deferred closes
    // and deletions can run; the test fails if one is still visible after its timeout.
    QTRY_VERIFY(std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget *w) { return w->isVisible(); }));
}

CzpOnlineSupportDialog *ZpSendFixture::openDialog(const SzpTypedForm &form)
{
    m_dialog = zpOpenTypedDialog(form);
    return m_dialog.get();
}

void ZpSendFixture::writeLog(const QByteArray &content)
{
    // QVERIFY2 fails the test and returns from writeLog, so a null m_fakeHome is never
    // dereferenced below.
    QVERIFY2(m_fakeHome, "the fixture was made without a fake home");
    QVERIFY(m_fakeHome->writeLog(content));
}

QString ZpSendFixture::archivePath() const
{
    // An empty path when the fixture has no fake home.
    return m_fakeHome ? m_fakeHome->archivePath() : QString();
}
