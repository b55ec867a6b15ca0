#pragma once

#include "transmit/zpservicerequest.h"
#include "transmit/zpsupportarchive.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the next "Send request" sends, told without sending or writing anything: the page it
// goes to, the texts of the URL and the body, and the archive's entries in archive order with
// their sizes. It is built from the pieces the request itself is built from (the service URL,
// the file collection's groups, the archive's choice and naming of entries), so the account
// cannot drift from what is sent.
struct SzpRequestPreview
{
    QUrl page;    // scheme, host and language page, without the query
    QString name; // travels in the URL only
    SzpSupportRequestFields fields;
    QList<SzpArchiveEntry> entries;

    qint64 totalSize() const;
};

// The service URL without its query: where the request goes, without the texts it carries.
QUrl servicePage(const QStringList &urlValues);

// urlValues as buildServiceUrl takes them (the e-mail text, then the name text). A file that
// only comes into being when the request is sent (the screenshot) is added by the caller.
SzpRequestPreview describeSupportRequest(const QStringList &urlValues,
                                         const SzpSupportRequestFields &fields,
                                         const QList<SzpFileGroup> &groups);
