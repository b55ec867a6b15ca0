#include "transmit/zpservicerequest.h"

#include "base/czpapplication.h"
#include "locations/zpplatforminfo.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QIODevice>
#include <QList>
#include <QMetaType>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslError>

#include <algorithm>

namespace {

bool isValidPort(const QString &port)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(port).hasMatch())
        return false;
    const int value = port.toInt();
    return value >= 1 && value <= 65535;
}

bool isValidHostName(const QString &name)
{
    // Dotted digits are never a name: either a complete IPv4 address or nothing, so that
    // shorthand forms such as "10.1" cannot slip through as a host.
    static const QRegularExpression ipv4(
        QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    static const QRegularExpression digitsAndDots(QStringLiteral("^[0-9.]+$"));
    if (digitsAndDots.match(name).hasMatch()) {
        const QRegularExpressionMatch match = ipv4.match(name);
        if (!match.hasMatch())
            return false;
        for (int i = 1; i <= 4; ++i) {
            if (match.captured(i).toInt() > 255)
                return false;
        }
        return true;
    }

    static const QRegularExpression label(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (name.isEmpty() || name.size() > 253)
        return false;
    const QStringList labels = name.split(QLatin1Char('.'));
    for (const QString &part : labels) {
        if (!label.match(part).hasMatch())
            return false;
    }
    return true;
}

} // namespace

bool zpIsValidServiceHost(const QString &host)
{
    QString address = host;
    QString port;

    if (host.startsWith(QLatin1Char('['))) {
        const int close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        address = host.mid(1, close - 1);
        const QString rest = host.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return false;
            port = rest.mid(1);
            if (!isValidPort(port))
                return false;
        }
        // A zone ("%eth0") would need its own percent-encoding in the URL; loopback and
        // global addresses need none.
        if (address.contains(QLatin1Char('%')))
            return false;
        QHostAddress parsed;
        return parsed.setAddress(address) && parsed.protocol() == QAbstractSocket::IPv6Protocol;
    }

    const int colon = host.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        address = host.left(colon);
        port = host.mid(colon + 1);
        if (!isValidPort(port))
            return false;
    }
    return isValidHostName(address);
}

QString zpBuiltInServiceHost()
{
    return QStringLiteral(SUPPORTCOURIER_SERVICE_HOST);
}

QString zpServiceHost()
{
    const QString configured = qEnvironmentVariable("SUPPORTCOURIER_SERVICE_HOST");
    if (!configured.isEmpty() && zpIsValidServiceHost(configured))
        return configured;
    return zpBuiltInServiceHost();
}

QUrl buildServiceUrl(const QStringList &values)
{
    // The release fragment is asked for before the system fragment; the URL still lists the
    // system first.
    const QString versionFragment = versionQueryFragment();
    const QString osFragment = osQueryFragment();

    QString url = QStringLiteral("https://") + zpServiceHost()
                  + QStringLiteral("/zp-service/%1.html")
                        .arg(CzpSingleton<CzpApplication>::instance().languageCode())
                  + QStringLiteral("?action=jump&jp=%1").arg(QStringLiteral("getsupport"))
                  + osFragment + versionFragment;
    // The address travels exactly: every character outside the letters, digits and ". _ - @"
    // of the old address rule is percent-encoded from its UTF-8 form, so an address that rule
    // accepted reads as before, and one with # & + % ? = no longer cuts or bends the query.
    // The name is encoded completely, byte by byte of its UTF-8 form.
    if (values.size() >= 1)
        url += QStringLiteral("&email=%1")
                   .arg(QString::fromLatin1(QUrl::toPercentEncoding(values.at(0), "@", "~")));
    if (values.size() >= 2)
        url += QStringLiteral("&name=%1")
                   .arg(QString::fromLatin1(QUrl::toPercentEncoding(values.at(1))));
    url += QStringLiteral("&appid=%1").arg(QStringLiteral("qzc"));

    return QUrl(url, QUrl::TolerantMode);
}

const SzpBodyPart zpBodyParts[6] = {
    {"email", "text/plain", &SzpSupportRequestFields::email, nullptr, nullptr},
    {"ticket", "text/plain", &SzpSupportRequestFields::ticket, nullptr, nullptr},
    {"subject", "text/plain", &SzpSupportRequestFields::subject, nullptr, nullptr},
    {"problem", "text/plain", &SzpSupportRequestFields::problem, nullptr, nullptr},
    {"standalone", "text/plain", nullptr, "1", nullptr},
    {"zip", "application/zip", nullptr, nullptr, "archive.zip"},
};

QString SzpBodyPart::text(const SzpSupportRequestFields &fields) const
{
    return field ? fields.*field : QString::fromLatin1(value);
}

QString SzpBodyPart::disposition() const
{
    QString header = QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name));
    if (fileName)
        header += QStringLiteral("; filename=\"%1\"").arg(QLatin1String(fileName));
    return header;
}

const SzpBodyPart &zpBodyPartOf(QString SzpSupportRequestFields::*field)
{
    for (const SzpBodyPart &part : zpBodyParts) {
        if (part.field == field)
            return part;
    }
    Q_UNREACHABLE();
    return zpBodyParts[0];
}

const SzpBodyPart &zpArchivePart()
{
    for (const SzpBodyPart &part : zpBodyParts) {
        if (part.isArchive())
            return part;
    }
    Q_UNREACHABLE();
    return zpBodyParts[0];
}

namespace {

// The archive as a body reads it. The toolkit sends a body again on a new connection when the
// server closed the first one before answering, as a service does that refuses a request too
// large while it still arrives: that second upload would meet the same refusal. So once part of
// the archive went out, the device refuses to go back, and the toolkit ends the attempt with
// ContentReSendError instead. A body that went out whole may go once more: a redirect (307,
// 308) carries it to the place named, and a service that filed it already knows it by its key.
class CzpSendOnceDevice final : public QIODevice
{
public:
    explicit CzpSendOnceDevice(QFile *file)
        : m_file(file)
    {
        setObjectName(QLatin1String(sendOnceDeviceName));
        file->setParent(this);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    static constexpr const char *sendOnceDeviceName = "sendOnceArchive";

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file->size(); }
    bool seek(qint64 position) override
    {
        // Read ahead into a connection that closed before a byte of the body went out (a
        // server that dropped a slow handshake) is no upload: that may start again.
        if (position < m_read && m_out && m_read < size())
            return false;
        if (!m_file->seek(position) || !QIODevice::seek(position))
            return false;
        m_read = std::min(m_read, position);
        return true;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 got = m_file->read(data, maxSize);
        if (got > 0)
            m_read = std::max(m_read, m_file->pos());
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

public:
    // Part of the body went out on the connection.
    void noteOut() { m_out = true; }

private:
    QFile *m_file;
    qint64 m_read = 0; // how far it has been read
    bool m_out = false;
};

} // namespace

void zpNoteBodyOut(QHttpMultiPart *body)
{
    const QList<QIODevice *> devices = body->findChildren<QIODevice *>(
        QLatin1String(CzpSendOnceDevice::sendOnceDeviceName), Qt::FindDirectChildrenOnly);
    for (QIODevice *device : devices)
        static_cast<CzpSendOnceDevice *>(device)->noteOut();
}

QHttpMultiPart *buildMultipartBody(const SzpSupportRequestFields &fields, QFile *archiveFile)
{
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const SzpBodyPart &entry : zpBodyParts) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QLatin1String(entry.contentType));
        part.setHeader(QNetworkRequest::ContentDispositionHeader, entry.disposition());
        if (entry.isArchive()) {
            auto *device = new CzpSendOnceDevice(archiveFile);
            part.setBodyDevice(device);
            // The file has to stay open until the last byte is sent, which only the body knows.
            device->setParent(body);
        } else {
            part.setBody(entry.text(fields).toUtf8());
        }
        body->append(part);
    }
    return body;
}

void zpRegisterServiceRequestMetaTypes()
{
    qRegisterMetaType<QNetworkReply *>("QNetworkReply*");
    qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
    qRegisterMetaType<QFileInfo>("QFileInfo");
}

QString zpRequestNumberOf(const QString &answer)
{
    // The first line alone, whichever line break ends it.
    static const QRegularExpression okLine(
        QStringLiteral("\\AOK ([A-Za-z0-9._-]{1,64})(?:\\r?\\n|\\z)"));
    const QRegularExpressionMatch match = okLine.match(answer);
    return match.hasMatch() ? match.captured(1) : QString();
}
