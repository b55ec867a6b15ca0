// Sends one support request the way the dialog does: the six-part body built around the
// archive file, posted by a network access manager to the service URL, until the reply is in.
//
//   bench_upload ARCHIVE CA_CERTIFICATE
//   bench_upload --help
//
// SUPPORTCOURIER_SERVICE_HOST names the local service. The service's self-signed certificate
// is added to the trusted authorities of this process only, so the request itself runs with
// the toolkit's defaults, as in the dialog. Prints
//   status=<HTTP status> reply=<first line> bytes=<archive size> ms=<post until finished>
// and exits non-zero unless the service answered "OK".

#include "transmit/zpservicerequest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool help
        = arguments.size() == 2
          && (arguments.at(1) == QLatin1String("--help") || arguments.at(1) == QLatin1String("-h"));
    if (help || arguments.size() != 3) {
        std::fprintf(help ? stdout : stderr,
                     "usage: bench_upload ARCHIVE CA_CERTIFICATE\n"
                     "Posts ARCHIVE in the tool's request body to the service that\n"
                     "SUPPORTCOURIER_SERVICE_HOST names, trusting CA_CERTIFICATE.\n"
                     "Prints status=, reply=, bytes= and ms=.\n");
        return help ? 0 : 2;
    }

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!tls.addCaCertificates(arguments.at(2))) {
        std::fprintf(stderr, "bench_upload: cannot read the certificate %s\n",
                     qPrintable(arguments.at(2)));
        return 1;
    }
    QSslConfiguration::setDefaultConfiguration(tls);

    auto archive = std::make_unique<QFile>(arguments.at(1));
    if (!archive->open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_upload: cannot open %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const qint64 archiveBytes = archive->size();

    QElapsedTimer timer;
    timer.start();

    SzpSupportRequestFields fields;
    fields.email = QStringLiteral("jane.doe@example.com");
    fields.ticket = QStringLiteral("123456");
    fields.subject = QStringLiteral("Scanner stops after the preview");
    fields.problem = QStringLiteral("The preview works, the scan itself stops at 40 %.\n"
                                    "It worked with the previous release.");
    QHttpMultiPart *body = buildMultipartBody(fields, archive.release());

    QNetworkAccessManager manager;
    QNetworkRequest request;
    request.setUrl(buildServiceUrl({fields.email, QStringLiteral("Jane Doe")}));
    QNetworkReply *reply = manager.post(request, body);
    body->setParent(reply);

    QObject::connect(&manager, &QNetworkAccessManager::finished, &application,
                     &QCoreApplication::quit);
    application.exec();
    const qint64 elapsed = timer.elapsed();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    const QByteArray firstLine = answer.left(answer.indexOf('\n'));
    std::printf("status=%d reply=%s bytes=%lld ms=%lld\n", status,
                firstLine.isEmpty() ? qPrintable(reply->errorString()) : firstLine.constData(),
                static_cast<long long>(archiveBytes), static_cast<long long>(elapsed));
    return answer.startsWith("OK") ? 0 : 1;
}
