#include "transmit/zprequestpreview.h"

qint64 SzpRequestPreview::totalSize() const
{
    qint64 total = 0;
    for (const SzpArchiveEntry &entry : entries)
        total += entry.size;
    return total;
}

QUrl servicePage(const QStringList &urlValues)
{
    return buildServiceUrl(urlValues).adjusted(QUrl::RemoveQuery);
}

SzpRequestPreview describeSupportRequest(const QStringList &urlValues,
                                         const SzpSupportRequestFields &fields,
                                         const QList<SzpFileGroup> &groups)
{
    SzpRequestPreview preview;
    preview.page = servicePage(urlValues);
    preview.name = urlValues.value(1);
    preview.fields = fields;
    preview.entries = listArchiveEntries(groups);
    return preview;
}
