#pragma once

#include "transmit/zpservicerequest.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

// A request kept in a file instead of sent ("Save request…"), for the user to hand over
// another way: one zip holding "archive.zip", the archive exactly as it would be uploaded,
// and "request.txt", the request's URL and texts and the time it was saved. Support staff
// read request.txt as it is; the local service's --import files the whole as if it had been
// sent.
//
// request.txt: the line "SupportCourier saved request 1", then "name: value" lines (time, page,
// url, email, name, ticket, subject, standalone) whose values write a backslash, line feed and
// carriage return as \\, \n and \r, then the line "problem:" and the description unchanged to
// the end of the file.
struct SzpSavedRequest
{
    QUrl url; // the request's URL as it would be posted, query included
    QString name;
    SzpSupportRequestFields fields;
    QDateTime time;
};

QByteArray zpSavedRequestText(const SzpSavedRequest &request);

// "Support request <yyyy-MM-dd>.zip"
QString zpSavedRequestFileName(const QDate &date);

// Writes the zip to path under a temporary name and renames it into place. False when it
// could not be written; nothing is left at path then.
bool zpWriteSavedRequest(const QString &path,
                         const QByteArray &archive,
                         const SzpSavedRequest &request);
