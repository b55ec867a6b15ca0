/*
 * Builds multipart form bodies by hand for posting to the service, and computes the zip CRC-32 for
 * archives assembled byte by byte; the two functions share no state.
 */
#include "tests/helpers/zpformbody.h"

#include <QHttpMultiPart>

#include <array>

QHttpMultiPart *zpFormBody(const QList<QPair<QByteArray, QByteArray>> &texts,
                           const QByteArray &archive,
                           bool textContentType)
{
    // Made without a parent and returned, so the caller owns the body.
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, content] : texts) {
        QHttpPart part;
        // With textContentType false, the text parts carry no Content-Type header at all.
        if (textContentType)
            part.setRawHeader("Content-Type", "text/plain");
        part.setRawHeader("Content-Disposition", "form-data; name=\"" + name + '"');
        part.setBody(content);
        body->append(part);
    }
    QHttpPart zip;
    zip.setRawHeader("Content-Type", "application/zip");
    zip.setRawHeader("Content-Disposition", "form-data; name=\"zip\"; filename=\"archive.zip\"");
    zip.setBody(archive);
    body->append(zip);
    return body;
}

quint32 zpCrc32(const QByteArray &data)
{
    // Built once, on the first call, holding one value for each byte.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starts from all ones and inverts at the end, so empty data gives 0.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
