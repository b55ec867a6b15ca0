/*
 * Builds the request.json text of a filed request and the UTC timestamps it carries.
 * requestRecordJson fills an ordered JSON object key by key, so the keys appear in the order they
 * are assigned. It reads the form parts and archive entries through the record's pointers, which
 * must both be set.
 */
#include "service/requestrecord.h"

#include "service/archivecheck.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace supportservice {

std::string utcTimestamp()
{
    char text[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The format yields 20 characters, well inside the 32-byte buffer.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string requestRecordJson(const RequestRecord &record)
{
    using Json = nlohmann::ordered_json;
    Json json;
    json["id"] = record.id;
    json["received"] = utcTimestamp();
    Json &client = json["client"] = Json::object();
    // The client takes one of three shapes: the imported file alone; address and proxy without a
    // port; or address and port.
    if (!record.client.importedFrom.empty()) {
        client["imported"] = record.client.importedFrom;
    } else if (!record.client.proxy.empty()) {
        client["address"] = record.client.address;
        client["proxy"] = record.client.proxy;
    } else {
        client["address"] = record.client.address;
        client["port"] = record.client.port;
    }
    json["language"] = record.language;
    Json &query = json["query"] = Json::object();
    // Every name of queryNames and textPartNames gets a key, so the set of keys comes from these
    // lists, not from what the client sent.
    for (const char *name : queryNames)
        query[name] = valueOf(record.query, name);
    Json &form = json["form"] = Json::object();
    for (const char *name : textPartNames)
        form[name] = record.form->part(name).content;
    Json &archive = json["archive"] = Json::object();
    // Fixed, matching the name store gives the archive in the request folder; uploadedName keeps
    // the client's own name.
    archive["file"] = "archive.zip";
    archive["uploadedName"] = record.form->part("zip").filename;
    archive["bytes"] = record.archiveBytes;
    Json &entries = archive["entries"] = Json::array();
    for (const ArchiveEntry &entry : *record.entries) {
        entries.push_back(
            {{"name", entry.name}, {"size", entry.size}, {"compressedSize", entry.compressedSize}});
    }
    // Without a key the field is left out rather than written empty.
    if (!record.idempotencyKey.empty())
        json["idempotencyKey"] = record.idempotencyKey;
    // Bytes that are not UTF-8 (a file name of an import, say) become U+FFFD, so the file
    // always parses.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace supportservice
