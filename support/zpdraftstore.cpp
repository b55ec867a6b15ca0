/*
 * Keeps one unsent support request as a JSON file, with at most one picture named draft-picture
 * plus a suffix, in a folder that must pass zpIsPrivateFolder. zpWriteDraft prepares the folder
 * and writes the picture first and the JSON second, each through writePrivately. Only after the
 * JSON is written does it remove every other draft-picture file. zpReadDraft checks the folder and
 * the file, hands a bounded number of bytes to parseDraft, and calls zpRemoveDraft on anything
 * that does not parse. parseDraft accepts a picture only at the path it builds itself from the
 * recorded suffix.
 */
#include "support/zpdraftstore.h"

#include "locations/zplocations.h"
#include "locations/zplocations_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Written into every draft and demanded back from it; a file with another format text or version
// number is not read as a draft.
const char formatName[] = "SupportCourier draft";
constexpr int formatVersion = 1;
const char pictureBaseName[] = "draft-picture";

// A description is long at a few pages; anything near this is not a draft of ours.
constexpr qint64 maximumDraftBytes = 16 << 20;
// Dropped pictures are limited by their pixels when read; their files by this.
constexpr qint64 maximumPictureBytes = 256 << 20;

// One to eight ASCII letters or digits, so a suffix can add no dot, separator or path to the
// picture's file name: "png" passes, while "tar.gz" and "" fail.
bool isPictureSuffix(const QString &suffix)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    return pattern.match(suffix).hasMatch();
}

// The folder, created private, or false when it is not the user's own real folder.
bool preparePrivateFolder(const QString &folder)
{
    // Only a missing folder that is not a dangling link is created and narrowed to its owner; an
    // existing one keeps its permissions and is judged by zpIsPrivateFolder alone.
    if (!QFileInfo(folder).isSymLink() && !QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return false;
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return zpIsPrivateFolder(folder);
}

// Whatever is at path may be replaced by a file of ours: a link or somebody else's file is
// taken away first, since the save below would otherwise write through it.
bool clearForWriting(const QString &path)
{
    if (zpIsReplaceableFile(path))
        return true;
    return QFile::remove(path) && zpIsReplaceableFile(path);
}

bool writePrivately(const QString &path, const QByteArray &content)
{
    if (!clearForWriting(path))
        return false;
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failure before
    // commit leaves the earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set on the open file before any byte of content is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write cancels, which drops the temporary file and leaves path unreplaced.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Our own regular file, or nothing.
bool isOwnRegularFile(const QString &path)
{
    const QFileInfo info(path);
    // isSymLink is tested first because isFile follows links, so a link to one of our own files
    // still fails.
    return !info.isSymLink() && info.isFile() && zpIsReplaceableFile(path);
}

// keep is a file name, not a path; with the default empty name every draft-picture file goes.
// System and Hidden widen the listing so that matching entries such as broken links are removed
// too.
void removePictures(const QString &keep = QString())
{
    const QFileInfoList pictures
        = QDir(zpDraftFolder())
              .entryInfoList({QLatin1String(pictureBaseName) + QStringLiteral(".*")},
                             QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &picture : pictures) {
        if (picture.fileName() != keep)
            QFile::remove(picture.filePath());
    }
}

std::optional<SzpDraft> parseDraft(const QByteArray &content)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    // Any parse error, or a top level that is not an object, rejects the whole draft.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != QLatin1String(formatName)
        || object.value(QStringLiteral("version")).toInt() != formatVersion)
        return std::nullopt;

    // Each text field must be present and a string; a missing field rejects the draft rather than
    // becoming empty.
    for (const SzpSupportForm::TextField &field : SzpSupportForm::textFields) {
        if (!object.value(QLatin1String(field.key)).isString())
            return std::nullopt;
    }
    // isDouble is how QJsonValue reports any number, so these only need to be numeric; toInt then
    // takes their value.
    if (!object.value(QStringLiteral("language")).isDouble()
        || !object.value(QStringLiteral("screenshot")).isDouble())
        return std::nullopt;

    SzpDraft draft;
    draft.saved
        = QDateTime::fromString(object.value(QStringLiteral("saved")).toString(), Qt::ISODate);
    // A missing or malformed time gives an invalid QDateTime and rejects the draft.
    if (!draft.saved.isValid())
        return std::nullopt;
    for (const SzpSupportForm::TextField &field : SzpSupportForm::textFields)
        draft.form.*field.value = object.value(QLatin1String(field.key)).toString();
    draft.form.country = object.value(QStringLiteral("language")).toInt();
    draft.form.screenshotType = object.value(QStringLiteral("screenshot")).toInt();
    // Drafts of earlier versions have no covers.
    const QJsonValue covers = object.value(QStringLiteral("screenshotCovers"));
    if (!covers.isUndefined()) {
        if (!covers.isArray())
            return std::nullopt;
        for (const QJsonValue &cover : covers.toArray()) {
            const QJsonArray edges = cover.toArray();
            if (edges.size() != 4)
                return std::nullopt;
            // toInt(-1) turns a non-number edge into -1, which the check below rejects. For
            // example, [10, 20, 0, 5] fails on its zero width, while [10, 20, 30, 5] gives a 30 by
            // 5 cover at 10,20.
            const QRect rect(edges.at(0).toInt(-1),
                             edges.at(1).toInt(-1),
                             edges.at(2).toInt(-1),
                             edges.at(3).toInt(-1));
            if (rect.x() < 0 || rect.y() < 0 || rect.width() <= 0 || rect.height() <= 0)
                return std::nullopt;
            draft.form.screenshotCovers.append(rect);
        }
    }

    // Only a picture of the draft's own name beside it: the draft names no other file.
    const QString suffix = object.value(QStringLiteral("pictureSuffix")).toString();
    if (!suffix.isEmpty()) {
        if (!isPictureSuffix(suffix))
            return std::nullopt;
        const QString picture = zpDraftFolder() + QLatin1Char('/') + QLatin1String(pictureBaseName)
                                + QLatin1Char('.') + suffix;
        // A picture that is missing, a link, not ours or too large is dropped, but the draft is
        // still returned, with an empty picturePath.
        if (isOwnRegularFile(picture) && QFileInfo(picture).size() <= maximumPictureBytes)
            draft.picturePath = picture;
    }
    return draft;
}

} // namespace

QString zpDraftFolder()
{
    return stripLocationPrefix(dataLocation(UserAppData, true)) + QStringLiteral("/SupportCourier");
}

QString zpDraftPath()
{
    return zpDraftFolder() + QStringLiteral("/draft.json");
}

bool zpWriteDraft(const SzpDraft &draft, const QByteArray &picture, const QString &pictureSuffix)
{
    const QString folder = zpDraftFolder();
    // An empty application-data location would make the folder "/SupportCourier" at the root of
    // the file system, so nothing is written then.
    if (stripLocationPrefix(dataLocation(UserAppData, true)).isEmpty()
        || !preparePrivateFolder(folder))
        return false;

    QJsonObject object{
        {QStringLiteral("format"), QLatin1String(formatName)},
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("saved"), draft.saved.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("language"), draft.form.country},
        {QStringLiteral("screenshot"), draft.form.screenshotType},
    };
    for (const SzpSupportForm::TextField &field : SzpSupportForm::textFields)
        object.insert(QLatin1String(field.key), draft.form.*field.value);
    // With no covers the key is left out, the same shape parseDraft accepts from drafts without
    // covers.
    if (!draft.form.screenshotCovers.isEmpty()) {
        QJsonArray covers;
        for (const QRect &cover : draft.form.screenshotCovers)
            covers.append(QJsonArray{cover.x(), cover.y(), cover.width(), cover.height()});
        object.insert(QStringLiteral("screenshotCovers"), covers);
    }

    QString pictureName;
    // A picture that is empty, too large or has an unusable suffix is not kept; the draft is still
    // written, without pictureSuffix.
    if (!picture.isEmpty() && isPictureSuffix(pictureSuffix)
        && picture.size() <= maximumPictureBytes) {
        // Lower-cased here and in the JSON, so a "PNG" picture is kept as draft-picture.png and
        // found again under that name.
        pictureName = QLatin1String(pictureBaseName) + QLatin1Char('.') + pictureSuffix.toLower();
        if (writePrivately(folder + QLatin1Char('/') + pictureName, picture))
            object.insert(QStringLiteral("pictureSuffix"), pictureSuffix.toLower());
        else
            pictureName.clear();
    }
    const bool written
        = writePrivately(zpDraftPath(), QJsonDocument(object).toJson(QJsonDocument::Indented));
    // Old pictures go only once the new JSON is in place; if that write fails, the earlier draft
    // and its picture are left.
    if (written)
        removePictures(pictureName);
    return written;
}

std::optional<SzpDraft> zpReadDraft()
{
    const QString folder = zpDraftFolder();
    const QString path = zpDraftPath();
    const QFileInfo info(path);
    // No file and no dangling link means there is nothing to read and nothing to remove.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    // A folder that is not the user's own is left alone, and so is everything in it.
    if (!zpIsPrivateFolder(folder))
        return std::nullopt;

    std::optional<SzpDraft> draft;
    // The size comes from the QFileInfo taken earlier; reading at most one byte past the limit
    // keeps the read bounded even if the file has grown since.
    if (isOwnRegularFile(path) && info.size() <= maximumDraftBytes) {
        QFile file(path);
        // isSequential rejects a device or pipe, whose size cannot be relied on.
        if (file.open(QIODevice::ReadOnly) && !file.isSequential())
            draft = parseDraft(file.read(maximumDraftBytes + 1));
    }
    // A draft that fails any check is removed along with its pictures, so the same bad file is not
    // met at the next start.
    if (!draft)
        zpRemoveDraft();
    return draft;
}

void zpRemoveDraft()
{
    const QString folder = zpDraftFolder();
    // A folder that fails zpIsPrivateFolder is left alone here, as zpReadDraft also leaves it.
    if (!QFileInfo::exists(folder) || !zpIsPrivateFolder(folder))
        return;
    QFile::remove(zpDraftPath());
    removePictures();
}
