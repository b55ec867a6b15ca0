/*
 * Works out what a support request will send without building it, from the same pieces the request
 * uses: buildServiceUrl for the address and zpBodyParts for the body. zpMultipartBodySize adds up
 * each part's frame, headers and body, plus the closing boundary. zpDescribeSupportRequest gathers
 * the URL, texts, archive entries and compressed archive size into a preview.
 */
#include "transmit/zprequestpreview.h"

#include <QUrlQuery>

namespace {

// "boundary_.oOo._" and 32 characters of randomness, as QHttpMultiPart makes it.
constexpr qint64 boundaryLength = 47;

// For a 10-byte header block and a 5-byte body: 2 + 47 + 2 + 10 + 2 + 5 + 2 = 70 bytes.
qint64 partSize(qint64 headerLength, qint64 bodyLength)
{
    // "--" boundary CRLF, the headers each ending in CRLF, CRLF, the body, CRLF.
    return 2 + boundaryLength + 2 + headerLength + 2 + bodyLength + 2;
}

qint64 headerLength(const SzpBodyPart &part)
{
    // Each header line's fixed text and CRLF, plus its value's length; the disposition is counted
    // as UTF-8 bytes.
    return qstrlen("Content-Type: \r\n") + qstrlen(part.contentType)
           + qstrlen("Content-Disposition: \r\n") + part.disposition().toUtf8().size();
}

} // namespace

QList<QPair<QString, QString>> SzpRequestPreview::queryValues() const
{
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

qint64 SzpRequestPreview::totalSize() const
{
    qint64 total = 0;
    for (const SzpArchiveEntry &entry : entries)
        total += entry.size;
    return total;
}

qint64 SzpRequestPreview::uploadSize() const
{
    return zpMultipartBodySize(fields, archiveSize);
}

qint64 zpMultipartBodySize(const SzpSupportRequestFields &fields, qint64 archiveSize)
{
    qint64 size = 0;
    // The archive part counts the compressed archiveSize; text parts count their UTF-8 bytes.
    for (const SzpBodyPart &part : zpBodyParts)
        size += partSize(headerLength(part),
                         part.isArchive() ? archiveSize : part.text(fields).toUtf8().size());
    // The closing "--" boundary "--" CRLF.
    return size + 2 + boundaryLength + 2 + 2;
}

QUrl zpServicePage(const QStringList &urlValues)
{
    return buildServiceUrl(urlValues).adjusted(QUrl::RemoveQuery);
}

SzpRequestPreview zpDescribeSupportRequest(const QStringList &urlValues,
                                           const SzpSupportRequestFields &fields,
                                           const QList<SzpFileGroup> &groups,
                                           const QString &extraName,
                                           const QByteArray &extraContent)
{
    SzpRequestPreview preview;
    preview.url = buildServiceUrl(urlValues);
    preview.page = preview.url.adjusted(QUrl::RemoveQuery);
    preview.name = urlValues.value(1);
    preview.fields = fields;
    preview.entries = zpListArchiveEntries(groups);
    // The extra file is listed at its raw content size.
    if (!extraName.isEmpty())
        preview.entries.append(SzpArchiveEntry{extraName, QString(), extraContent.size()});
    // With no entries, archiveSize stays 0 and no archive is packed.
    if (!preview.entries.isEmpty())
        preview.archiveSize
            = zpPackedArchiveSize(groups, extraName, extraContent, &preview.archiveSizeEstimated);
    return preview;
}
