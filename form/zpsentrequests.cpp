#include "form/zpsentrequests.h"

#include "form/zpdraftstore.h"
#include "form/zpprivatefiles.h"
#include "locations/zplocations.h"
#include "locations/zplocations_platform.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace {

const char sentFormatName[] = "SupportCourier sent requests";

} // namespace

QString zpSentRequestsPath()
{
    return zpDraftFolder() + QStringLiteral("/sent-requests.json");
}

namespace {

// The list of sent requests, or nothing when the file is missing or not the user's; sound is
// false when a file of the user's is there but not a list this tool wrote.
QList<SzpSentRequest> readSentRequests(bool *sound)
{
    *sound = true;
    QList<SzpSentRequest> requests;
    const QString path = zpSentRequestsPath();
    if (!zpIsPrivateFolder(zpDraftFolder()) || !zpIsOwnRegularFile(path))
        return requests;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return requests;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(zpDraftLimitBytes), &error);
    const QJsonObject object = document.object();
    if (error.error != QJsonParseError::NoError
        || object.value(QStringLiteral("format")).toString() != QLatin1String(sentFormatName)
        || !object.value(QStringLiteral("requests")).isArray()) {
        *sound = false;
        return requests;
    }
    const QJsonArray list = object.value(QStringLiteral("requests")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject entry = value.toObject();
        SzpSentRequest request;
        request.sent
            = QDateTime::fromString(entry.value(QStringLiteral("sent")).toString(), Qt::ISODate);
        request.subject = entry.value(QStringLiteral("subject")).toString();
        request.requestNumber = entry.value(QStringLiteral("requestNumber")).toString();
        if (request.sent.isValid())
            requests.append(request);
    }
    return requests;
}

} // namespace

QList<SzpSentRequest> zpSentRequests()
{
    bool sound = true;
    return readSentRequests(&sound);
}

bool zpRecordSentRequest(const SzpSentRequest &request, QString *keptAside)
{
    if (stripLocationPrefix(dataLocation(UserAppData, true)).isEmpty()
        || !zpPreparePrivateFolder(zpDraftFolder()))
        return false;
    bool sound = true;
    QList<SzpSentRequest> requests = readSentRequests(&sound);
    if (!sound) {
        // Request numbers the user may still need: kept under a name of their own, not
        // overwritten by a list that starts again.
        const QString aside
            = zpDraftFolder() + QStringLiteral("/sent-requests.damaged-")
              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
              + QStringLiteral(".json");
        if (!QFile::rename(zpSentRequestsPath(), aside))
            return false;
        if (keptAside)
            *keptAside = aside;
    }
    requests.append(request);
    while (requests.size() > zpSentRequestsKept)
        requests.removeFirst();
    QJsonArray list;
    for (const SzpSentRequest &entry : std::as_const(requests)) {
        list.append(QJsonObject{
            {QStringLiteral("sent"), entry.sent.toUTC().toString(Qt::ISODate)},
            // A subject is one line; a pasted page of it is not what the list is for.
            {QStringLiteral("subject"), entry.subject.left(1000)},
            {QStringLiteral("requestNumber"), entry.requestNumber},
        });
    }
    const QJsonObject object{{QStringLiteral("format"), QLatin1String(sentFormatName)},
                             {QStringLiteral("requests"), list}};
    return zpWritePrivately(zpSentRequestsPath(),
                            QJsonDocument(object).toJson(QJsonDocument::Indented));
}
