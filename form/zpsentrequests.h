#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The requests this user sent, newest last, so that a request number is not lost with the
// success box: "sent-requests.json" in the draft folder, private like the draft, at most
// zpSentRequestsKept entries.
struct SzpSentRequest
{
    QDateTime sent; // UTC
    QString subject;
    QString requestNumber;
};
constexpr int zpSentRequestsKept = 20;
QString zpSentRequestsPath();
// A list that is there but cannot be read (damaged, or not this tool's) is renamed to
// "sent-requests.damaged-<yyyyMMdd-HHmmss>.json" beside it, whose path keptAside then names,
// and a new list begins.
bool zpRecordSentRequest(const SzpSentRequest &request, QString *keptAside = nullptr);
QList<SzpSentRequest> zpSentRequests();
