#include "tests/support/zpsendfixture.h"

#include "app/czpapplicationsetup.h"
#include "base/czpapplication.h"
#include "support/czponlinesupportdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

void ZpSendFixture::makeFakeHome(const QTemporaryDir &home)
{
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("TEMP", root + "/temp");
    qputenv("TMPDIR", root + "/tmp");
    QDir(home.path()).mkpath(QStringLiteral("temp"));
    QDir(home.path()).mkpath(QStringLiteral("tmp"));
}

ZpSendFixture::ZpSendFixture(const QString &home)
    : m_home(home)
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
    const QString folder = m_home + QStringLiteral("/data/Halvern Rarodav/Zephane 9");
    QVERIFY(QDir().mkpath(folder));
    QFile log(folder + QStringLiteral("/LogFile.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(log.write(content), qint64(content.size()));
}

QString ZpSendFixture::archivePath() const
{
    return m_home + QStringLiteral("/temp/Halvern Rarodav/archive.zip");
}
