/*
 * Writes zip archives byte by byte from entries whose every field the caller sets, including sizes
 * and counts that need not be true. layOutZip writes each local header and its data into the
 * archive while gathering the matching central header in a second buffer. It then appends that
 * directory and the end records from writeEnd. The public builders differ only in how they supply
 * entries.
 */
#include "tests/helpers/zpzipbuilder.h"

#include "tests/helpers/zpformbody.h"

#include <QtEndian>

namespace {

template<typename T>
void put(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

void writeHeader(QByteArray &out, const SzpZipEntry &entry, bool central, quint32 offset)
{
    // Central headers add the made-by field and five fields after the name length. A local header
    // is therefore 30 bytes plus the name, and a central one 46 plus the name. A one-byte name
    // gives the 47 bytes of zpRepeatedEntryZip.
    put<quint32>(out, central ? 0x02014b50 : 0x04034b50);
    if (central)
        put<quint16>(out, entry.madeBy);
    put<quint16>(out, 20); // needed to extract
    put<quint16>(out, 0);  // flags
    put<quint16>(out, entry.method);
    put<quint16>(out, 0);    // time
    put<quint16>(out, 0x21); // date: 1 January 1980
    put<quint32>(out, entry.crc);
    // The compressed size is the real length of the stored data; the uncompressed size is whatever
    // entry.size declares.
    put<quint32>(out, quint32(entry.data.size()));
    put<quint32>(out, entry.size);
    put<quint16>(out, quint16(entry.name.size()));
    put<quint16>(out, 0); // extra field
    if (central) {
        put<quint16>(out, 0); // comment
        put<quint16>(out, 0); // disk
        put<quint16>(out, 0); // internal attributes
        put<quint32>(out, entry.externalAttributes);
        put<quint32>(out, offset);
    }
    out += entry.name;
}

void writeEnd(QByteArray &zip,
              quint64 directoryOffset,
              quint64 directorySize,
              quint64 count,
              const SzpZipEnd &end)
{
    const quint64 declared = end.declaredEntries.value_or(count);
    if (end.zip64) {
        // This is the 56-byte zip64 end record, whose length field of 44 leaves out its own first
        // 12 bytes. It is followed by the 20-byte locator pointing back at recordOffset.
        const quint64 recordOffset = quint64(zip.size());
        put<quint32>(zip, 0x06064b50);
        put<quint64>(zip, 44);
        put<quint16>(zip, 45);
        put<quint16>(zip, 45);
        put<quint32>(zip, 0);
        put<quint32>(zip, 0);
        put<quint64>(zip, declared);
        put<quint64>(zip, declared);
        put<quint64>(zip, directorySize);
        put<quint64>(zip, directoryOffset);
        put<quint32>(zip, 0x07064b50);
        put<quint32>(zip, 0);
        put<quint64>(zip, recordOffset);
        put<quint32>(zip, 1);
    }
    put<quint32>(zip, 0x06054b50);
    put<quint16>(zip, 0);
    put<quint16>(zip, 0);
    // In zip64 the classic count fields hold 0xFFFF. Otherwise the count is cut to 16 bits, so a
    // declared 70,000 is written as 4,464.
    const quint16 shortCount = end.zip64 ? 0xFFFF : quint16(declared);
    put<quint16>(zip, shortCount);
    put<quint16>(zip, shortCount);
    put<quint32>(zip, quint32(directorySize));
    put<quint32>(zip, quint32(directoryOffset));
    put<quint16>(zip, 0);
}

// Lays out count entries, each written once as a local header with its data and once in the
// central directory. entryAt(i) gives entry i; the entries are not all held at once.
template<typename EntryAt>
QByteArray layOutZip(qsizetype count, EntryAt entryAt, const SzpZipEnd &end)
{
    QByteArray zip;
    QByteArray directory;
    for (qsizetype i = 0; i < count; ++i) {
        // The reference is used up before the next call, which lets zpManyEntryZip return one
        // object it reuses. The offset is taken before the local header, so it is where that
        // header starts.
        const SzpZipEntry &entry = entryAt(i);
        const quint32 offset = quint32(zip.size());
        writeHeader(zip, entry, false, offset);
        zip += entry.data;
        writeHeader(directory, entry, true, offset);
    }
    const quint64 directoryOffset = quint64(zip.size());
    zip += directory;
    writeEnd(zip, directoryOffset, quint64(directory.size()), quint64(count), end);
    return zip;
}

} // namespace

SzpZipEntry SzpZipEntry::stored(const QByteArray &name, const QByteArray &content)
{
    return {name, content, 0, zpCrc32(content), quint32(content.size())};
}

SzpZipEntry SzpZipEntry::deflated(const QByteArray &name, const QByteArray &content)
{
    return {name, zpDeflated(content), 8, zpCrc32(content), quint32(content.size())};
}

SzpZipEntry SzpZipEntry::symlink(const QByteArray &name, const QByteArray &target)
{
    SzpZipEntry entry = stored(name, target);
    entry.madeBy = (3 << 8) | 20; // Unix
    entry.externalAttributes = quint32(0120777) << 16;
    return entry;
}

QByteArray zpDeflated(const QByteArray &content)
{
    // qCompress gives a zlib stream behind a four-byte length.
    const QByteArray zlib = qCompress(content, 9);
    // mid(6, size - 10) drops the four-byte length, the two-byte zlib header and the four-byte
    // Adler-32 trailer, leaving raw deflate.
    return zlib.mid(6, zlib.size() - 10);
}

QByteArray zpBuildZip(const QList<SzpZipEntry> &entries, const SzpZipEnd &end)
{
    return layOutZip(
        entries.size(),
        [&entries](qsizetype i) -> const SzpZipEntry & { return entries.at(i); },
        end);
}

QByteArray zpStoredZip(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    QList<SzpZipEntry> list;
    for (const auto &[name, content] : entries)
        list.append(SzpZipEntry::stored(name, content));
    return zpBuildZip(list);
}

QByteArray zpManyEntryZip(int count, const SzpZipEnd &end)
{
    SzpZipEnd ending = end;
    // When declaredEntries is set, end.zip64 is kept as given, even beyond 65,535 entries.
    if (count > 0xFFFF && !end.declaredEntries)
        ending.zip64 = true;
    SzpZipEntry entry = SzpZipEntry::stored(QByteArray(), QByteArrayLiteral("x"));
    return layOutZip(
        count,
        [&entry](qsizetype i) -> const SzpZipEntry & {
            // Renames the single entry in place: entry 7 becomes "f/7", taking 34 bytes locally
            // and 49 in the directory.
            entry.name = "f/" + QByteArray::number(i);
            return entry;
        },
        ending);
}

QByteArray zpRepeatedEntryZip(int count, const SzpZipEnd &end)
{
    const SzpZipEntry entry = SzpZipEntry::stored(QByteArrayLiteral("a"), QByteArrayLiteral("x"));
    QByteArray zip;
    // There is only one local header, at offset 0, and every central copy names it.
    writeHeader(zip, entry, false, 0);
    zip += entry.data;
    const quint64 directoryOffset = quint64(zip.size());
    QByteArray header;
    writeHeader(header, entry, true, 0);
    // The extra 100 bytes cover the largest ending: 56 + 20 + 22 = 98 bytes of zip64 record,
    // locator and classic end record.
    zip.reserve(zip.size() + qsizetype(count) * header.size() + 100);
    for (int i = 0; i < count; ++i)
        zip += header;
    writeEnd(zip, directoryOffset, quint64(count) * quint64(header.size()), quint64(count), end);
    return zip;
}

QByteArray zpBombZip()
{
    SzpZipEntry entry
        = SzpZipEntry::deflated("ZP9/LogFiles/LogFile.txt", QByteArray(16 << 20, '\0'));
    // The data and CRC stay those of the 16 MiB; only the declared size claims 4,000,000,000
    // bytes.
    entry.size = 4000000000u;
    return zpBuildZip({entry});
}
