#include "service/requestrecord.h"

#include "service/archivecheck.h"
#include "service/jsonwriter.h"

#include <ctime>

namespace supportservice {

std::string utcTimestamp()
{
    char text[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string requestRecordJson(const RequestRecord &record)
{
    JsonWriter json;
    json.beginObject();
    json.key("id");
    json.value(record.id);
    json.key("received");
    json.value(utcTimestamp());
    json.key("client");
    json.beginObject();
    if (!record.client.importedFrom.empty()) {
        json.key("imported");
        json.value(record.client.importedFrom);
    } else if (!record.client.proxy.empty()) {
        json.key("address");
        json.value(record.client.address);
        json.key("proxy");
        json.value(record.client.proxy);
    } else {
        json.key("address");
        json.value(record.client.address);
        json.key("port");
        json.value(record.client.port);
    }
    json.endObject();
    json.key("language");
    json.value(record.language);
    json.key("query");
    json.beginObject();
    for (const char *name : queryNames) {
        json.key(name);
        json.value(valueOf(record.query, name));
    }
    json.endObject();
    json.key("form");
    json.beginObject();
    for (const char *name : textPartNames) {
        json.key(name);
        json.value(record.form->part(name).content);
    }
    json.endObject();
    json.key("archive");
    json.beginObject();
    json.key("file");
    json.value("archive.zip");
    json.key("uploadedName");
    json.value(record.form->part("zip").filename);
    json.key("bytes");
    json.value(record.archiveBytes);
    json.key("entries");
    json.beginArray();
    for (const ArchiveEntry &entry : *record.entries) {
        json.beginObject();
        json.key("name");
        json.value(entry.name);
        json.key("size");
        json.value(entry.size);
        json.key("compressedSize");
        json.value(entry.compressedSize);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.endObject();
    return json.text();
}

} // namespace supportservice
