#pragma once

#include "base/szpsupportrequestfields.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QFile;
class QHttpMultiPart;

// What the tool sends to the support web service: where (host, URL) and what (the six-part
// form-data body). The dialog reads the form and posts; everything here is free of widgets so
// it can be checked on its own.

// "host", "host:port", "[v6-address]" or "[v6-address]:port"; nothing else (no scheme, user,
// path, query or blanks).
bool zpIsValidServiceHost(const QString &host);

// The host the build was configured with (CMake cache variable SUPPORT_SERVICE_HOST).
QString zpBuiltInServiceHost();

// The environment variable SUPPORTCOURIER_SERVICE_HOST when it is set to a valid host,
// otherwise the built-in host.
QString zpServiceHost();

// values: the e-mail text first, the name text second; either may be missing.
QUrl buildServiceUrl(const QStringList &values);

// One part of the request's body. zpBodyParts lists them in the order they travel: the one
// account of the wire that the request, "What will be sent?" and the saved request read.
struct SzpBodyPart
{
    const char *name;        // the form-data name
    const char *contentType; // its Content-Type
    // The text of the form the part carries; null for a part of a fixed value or the archive.
    QString SzpSupportRequestFields::*field;
    const char *value;    // the fixed value of a part that carries no text of the form
    const char *fileName; // the archive part's file name; null for the text parts

    bool isArchive() const { return fileName != nullptr; }
    // The text a text part carries for fields.
    QString text(const SzpSupportRequestFields &fields) const;
    // Its Content-Disposition header.
    QString disposition() const;
};
extern const SzpBodyPart zpBodyParts[6];
// The part that carries field, and the archive's part.
const SzpBodyPart &zpBodyPartOf(QString SzpSupportRequestFields::*field);
const SzpBodyPart &zpArchivePart();

// The body owns archiveFile from here on; the caller owns the body.
QHttpMultiPart *buildMultipartBody(const SzpSupportRequestFields &fields, QFile *archiveFile);
// The archive of such a body is not read from its start again once part of the body went out
// (zpNoteBodyOut) and before all of it did: the toolkit's resend of a body cut off by the server
// ends the attempt instead (ContentReSendError).
void zpNoteBodyOut(QHttpMultiPart *body);

// The request number in a service answer whose first line is "OK", one blank and a short
// reference (letters, digits, "-", "_", ".", at most 64 characters), as the local service
// answers "OK <request id>"; empty for any other answer.
QString zpRequestNumberOf(const QString &answer);

// Value types of the reply signals, which the dialog connects by signature.
void zpRegisterServiceRequestMetaTypes();
