#pragma once

// A throw-away home for the preferences-reset tests: the data, configuration and home folders
// of the process, the machine-wide ones included, are pointed into a fake home before the
// application object exists, so the reset under test can only ever reach fake edition folders
// and fake settings stores.

#include "shell/czpapplicationsetup.h"
#include "tests/helpers/czpfakehome.h"

#include <QApplication>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

class CzpPrefsResetSandbox final
{
public:
    CzpPrefsResetSandbox();

    bool isValid() const { return m_home.isValid(); }

    QString root() const { return m_home.root(); }
    QString dataHome() const { return m_home.dataHome(); }
    QString configHome() const { return m_home.configHome(); }
    QString zephaneFolder() const { return m_home.zephaneFolder(); }
    QString vividFolder() const { return m_home.vividFolder(); }
    QString databaseFolder() const
    {
        return m_home.systemData() + QStringLiteral("/Halvern Rarodav/Zephane 9/Database");
    }
    // Room for trees that are no edition's, such as the targets of links.
    QString scratch() const { return m_home.path(QStringLiteral("scratch")); }

    // Empty when the resolved folders and settings stores all lie in the sandbox; otherwise
    // why not, and nothing may be deleted.
    QString checkIsolation() const;

    // Starts every test from empty data, database, settings and scratch folders.
    void reset();

    enum class Lock {
        File,   // this file cannot be deleted, its neighbours can
        Folder, // no entry of this folder can be deleted
    };

    // Produces a real refusal of the file system: on Linux as root the immutable attribute
    // (permissions do not stop root), elsewhere on Unix a read-only folder, on Windows the
    // read-only attribute of a file. A probe checks that the refusal holds before the path is
    // locked. Returns an empty string on success, otherwise why no such fault can be made.
    QString makeUndeletable(const QString &path, Lock lock);
    void unlockAll();

    static bool writeFile(const QString &path);
    // Entries ending in "/" are folders, all others files.
    static void makeTree(const QString &root, const QStringList &entries);
    // Every entry below root, sorted: folders end in "/", links in "@" (and are not entered).
    static QStringList listTree(const QString &root);
    static QStringList sorted(QStringList list);

    static void writeStore(const QString &application, const QVariantMap &values);
    // The store's own keys as texts, without the organisation-wide fallback.
    static QMap<QString, QString> readStore(const QString &application);
    static QMap<QString, QString> asTexts(const QVariantMap &values);

private:
    static bool setLocked(const QString &path, Lock lock, bool on);

    CzpFakeHome m_home;
    QList<QPair<QString, Lock>> m_locked;
};

Q_DECLARE_METATYPE(CzpPrefsResetSandbox::Lock)

// Each edition folder and the database folder is filled from one of these kinds of tree.
enum class EzpSandboxTree { None, Cleanable, FrameSetInPreviews, EveryPassFails };
Q_DECLARE_METATYPE(EzpSandboxTree)

QStringList zpEditionTreeBefore(EzpSandboxTree tree);
// What a reset of the edition leaves of zpEditionTreeBefore(tree), as listTree() shows it.
QStringList zpEditionTreeAfter(EzpSandboxTree tree);
QStringList zpDatabaseTreeBefore(EzpSandboxTree tree);
QStringList zpDatabaseTreeAfter(EzpSandboxTree tree);

// Sets up the sandbox before the application object so that the toolkit's standard paths
// and settings stores see the fake folders from the start.
#define ZP_PREFSRESET_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        CzpPrefsResetSandbox sandbox;                                                              \
        if (!sandbox.isValid())                                                                    \
            return 1;                                                                              \
        QApplication app(argc, argv);                                                              \
        CzpApplicationSetup::configureQApp();                                                      \
        TestObject test(sandbox);                                                                  \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
