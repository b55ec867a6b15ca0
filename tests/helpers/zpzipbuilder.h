#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

// Zip archives whose every byte a test chooses: entries stored or deflated as given, and the
// end records written as told, down to counts that lie about the directory behind them.

struct SzpZipEntry
{
    QByteArray name;
    QByteArray data; // as stored: the compressed bytes for deflate
    quint16 method = 0;
    quint32 crc = 0;
    quint32 size = 0; // the uncompressed size the archive declares
    quint16 madeBy = 20;
    quint32 externalAttributes = 0;

    static SzpZipEntry stored(const QByteArray &name, const QByteArray &content);
    static SzpZipEntry deflated(const QByteArray &name, const QByteArray &content);
    // A symbolic link as a Unix archiver records it: the target as content, the mode in the
    // external attributes.
    static SzpZipEntry symlink(const QByteArray &name, const QByteArray &target);
};

// How the archive ends.
struct SzpZipEnd
{
    // zip64 end records (the count in 64 bits), as an archive of more than 65,535 entries needs.
    bool zip64 = false;
    // The entry count the end records state; the real number when unset.
    std::optional<quint64> declaredEntries;
};

QByteArray zpBuildZip(const QList<SzpZipEntry> &entries, const SzpZipEnd &end = {});

// The common case: stored entries of (name, content).
QByteArray zpStoredZip(const QList<QPair<QByteArray, QByteArray>> &entries);

// count stored entries "f/<n>" of one byte each, built without a list of them; zip64 beyond
// 65,535 entries unless end says otherwise.
QByteArray zpManyEntryZip(int count, const SzpZipEnd &end = {});

// One stored file listed count times in the central directory, 47 bytes an entry: as many
// entries as a given size can hold, for counts the end records may then deny.
QByteArray zpRepeatedEntryZip(int count, const SzpZipEnd &end = {});

// Raw deflate data of content.
QByteArray zpDeflated(const QByteArray &content);
// A compression bomb as the service meets it: 16 MiB of zeros packed into 16 KiB, declaring the
// four thousand million bytes of an archive that inflates to 4 GiB.
QByteArray zpBombZip();
