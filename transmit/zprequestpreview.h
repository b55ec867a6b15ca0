#pragma once

#include "transmit/zpservicerequest.h"
#include "transmit/zpsupportarchive.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the next "Send request" sends, told without sending or writing anything: the address
// exactly as it is requested and the values of its query, the texts of the body, and the
// archive's entries in archive order with their sizes, what the archive unpacks to and what the
// whole upload weighs. It is built from the pieces the request itself is built from (the
// service URL, the file collection's groups, the archive's choice and naming of entries and its
// writer), so the account cannot drift from what is sent.
struct SzpRequestPreview
{
    QUrl url;     // the whole address, query included, as buildServiceUrl makes it
    QUrl page;    // scheme, host and language page, without the query
    QString name; // travels in the URL only
    SzpSupportRequestFields fields;
    QList<SzpArchiveEntry> entries;
    qint64 archiveSize = 0; // the archive as it is uploaded, compressed
    // Whether archiveSize is told from samples of large files rather than exactly.
    bool archiveSizeEstimated = false;

    // The query's names and values, decoded, in the address's order.
    QList<QPair<QString, QString>> queryValues() const;
    // What the archive unpacks to.
    qint64 totalSize() const;
    // The body of the request: the form's parts and the compressed archive in their
    // multipart frame.
    qint64 uploadSize() const;
};

// The service URL without its query: where the request goes, without the texts it carries.
QUrl zpServicePage(const QStringList &urlValues);

// The size of the multipart body that buildMultipartBody makes for fields and an archive of
// archiveSize bytes, with a boundary as long as the toolkit's.
qint64 zpMultipartBodySize(const SzpSupportRequestFields &fields, qint64 archiveSize);

// urlValues as buildServiceUrl takes them (the e-mail text, then the name text). A file that
// only comes into being when the request is sent (the screenshot) is handed in as its entry
// name and content; an empty name adds none.
SzpRequestPreview zpDescribeSupportRequest(const QStringList &urlValues,
                                           const SzpSupportRequestFields &fields,
                                           const QList<SzpFileGroup> &groups,
                                           const QString &extraName = QString(),
                                           const QByteArray &extraContent = QByteArray());
