#include "transmit/zprequestfile.h"

#include <QBuffer>
#include <QSaveFile>

#include <private/qzipwriter_p.h>

namespace {

QByteArray headerValue(const QString &text)
{
    QByteArray value = text.toUtf8();
    value.replace('\\', "\\\\");
    value.replace('\n', "\\n");
    value.replace('\r', "\\r");
    return value;
}

} // namespace

QByteArray zpSavedRequestText(const SzpSavedRequest &request)
{
    const QString page = request.url.adjusted(QUrl::RemoveQuery).toString(QUrl::FullyEncoded);
    QList<QPair<const char *, QString>> header = {
        {"time", request.time.toUTC().toString(Qt::ISODate)},
        {"page", page},
        {"url", request.url.toString(QUrl::FullyEncoded)},
    };
    // The body's text parts in their order; the description ends the text, and the archive is
    // a file of its own.
    for (const SzpBodyPart &part : zpBodyParts) {
        if (part.isArchive() || part.field == &SzpSupportRequestFields::problem)
            continue;
        header.append({part.name, part.text(request.fields)});
        // The name travels in the address only; the file keeps it beside the e-mail address.
        if (part.field == &SzpSupportRequestFields::email)
            header.append({"name", request.name});
    }
    QByteArray text = "SupportCourier saved request 1\n";
    for (const auto &[name, value] : header)
        text += QByteArray(name) + ": " + headerValue(value) + '\n';
    text += QByteArray(zpBodyPartOf(&SzpSupportRequestFields::problem).name) + ":\n";
    text += request.fields.problem.toUtf8();
    return text;
}

QString zpSavedRequestFileName(const QDate &date)
{
    return QStringLiteral("Support request %1.zip").arg(date.toString(Qt::ISODate));
}

bool zpWriteSavedRequest(const QString &path,
                         const QByteArray &archive,
                         const SzpSavedRequest &request)
{
    // Built in memory first: the writer reports no failed write, a buffer has none.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter writer(&buffer);
        writer.setCompressionPolicy(QZipWriter::AutoCompress);
        writer.addFile(QStringLiteral("request.txt"), zpSavedRequestText(request));
        // Already compressed: deflating it again would only cost time.
        writer.setCompressionPolicy(QZipWriter::NeverCompress);
        writer.addFile(QLatin1String(zpArchivePart().fileName), archive);
        writer.close();
        if (writer.status() != QZipWriter::NoError)
            return false;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file holds the user's logs, preferences and e-mail address: like the support archive
    // it is the user's alone, wherever it is saved.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(buffer.data()) != buffer.data().size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
