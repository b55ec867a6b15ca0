/*
 * Keeps the unsent form as a JSON draft file, with an optional picture beside it, and reads it
 * back on a later start. zpWriteDraft builds the object from the form, the covers, the request key
 * and the picture's suffix, cuts the description until the file fits the limit, writes it, then
 * deletes every other draft picture. zpReadDraft checks the folder and file and parses them
 * through parseDraft, then removes any draft it cannot accept. Each write and removal first asks
 * the check that zpSetDraftWriterCheck sets.
 */
#include "form/zpdraftstore.h"

#include "form/zpprivatefiles.h"
#include "locations/zplocations.h"
#include "locations/zplocations_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <utility>

namespace {

const char formatName[] = "SupportCourier draft";
constexpr int formatVersion = 1;
const char pictureBaseName[] = "draft-picture";

// One process-wide check, empty until zpSetDraftWriterCheck sets it; a function-local static
// exists whenever it is first asked.
std::function<bool()> &draftWriterCheck()
{
    static std::function<bool()> check;
    return check;
}

bool mayWriteDraft()
{
    // An unset check allows every write and removal.
    return !draftWriterCheck() || draftWriterCheck()();
}

constexpr qint64 maximumDraftBytes = zpDraftLimitBytes;
// Dropped pictures are limited by their pixels when read; their files by this.
constexpr qint64 maximumPictureBytes = 256 << 20;

bool isPictureSuffix(const QString &suffix)
{
    // One to eight ASCII letters or digits, so a suffix can carry no separator or dot: "png"
    // passes, "../x" and "tar.gz" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    return pattern.match(suffix).hasMatch();
}

// Our own regular file, or nothing.
void removePictures(const QString &keep = QString())
{
    // Hidden and system entries are listed too, so every file named after pictureBaseName, with
    // any suffix, is found.
    const QFileInfoList pictures
        = QDir(zpDraftFolder())
              .entryInfoList({QLatin1String(pictureBaseName) + QStringLiteral(".*")},
                             QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &picture : pictures) {
        if (picture.fileName() != keep)
            QFile::remove(picture.filePath());
    }
}

// A list of covers, each [x, y, width, height] inside the picture; an absent list is empty.
bool readCovers(const QJsonValue &value, QList<QRect> *covers)
{
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    const QJsonArray list = value.toArray();
    for (const QJsonValue &cover : list) {
        // Covers beyond the cap are dropped, and the draft is still accepted.
        if (covers->size() >= zpDraftMaximumCovers)
            break;
        const QJsonArray edges = cover.toArray();
        if (edges.size() != 4)
            return false;
        // A missing or non-integer entry reads as -1 and fails the check below.
        const QRect rect(edges.at(0).toInt(-1),
                         edges.at(1).toInt(-1),
                         edges.at(2).toInt(-1),
                         edges.at(3).toInt(-1));
        if (rect.x() < 0 || rect.y() < 0 || rect.width() <= 0 || rect.height() <= 0)
            return false;
        // No picture is this large; beyond it a cover's edges would overflow.
        constexpr int most = zpDraftMaximumCoverCoordinate;
        // Oversized values are cut, not rejected: a width of 5,000,000 becomes 1,048,576.
        covers->append(QRect(qMin(rect.x(), most),
                             qMin(rect.y(), most),
                             qMin(rect.width(), most),
                             qMin(rect.height(), most)));
    }
    return true;
}

void writeCovers(QJsonObject &object, const QString &key, const QList<QRect> &covers)
{
    if (covers.isEmpty())
        return;
    QJsonArray list;
    for (const QRect &cover : covers)
        list.append(QJsonArray{cover.x(), cover.y(), cover.width(), cover.height()});
    object.insert(key, list);
}

std::optional<SzpDraft> parseDraft(const QByteArray &content)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A file of another format name or version is not read at all.
    if (object.value(QStringLiteral("format")).toString() != QLatin1String(formatName)
        || object.value(QStringLiteral("version")).toInt() != formatVersion)
        return std::nullopt;

    // All six text keys must be strings; a draft missing any one of them is rejected.
    for (const SzpSupportForm::TextField &field : SzpSupportForm::textFields) {
        if (!object.value(QLatin1String(field.key)).isString())
            return std::nullopt;
    }
    if (!object.value(QStringLiteral("language")).isDouble()
        || !object.value(QStringLiteral("screenshot")).isDouble())
        return std::nullopt;

    SzpDraft draft;
    draft.saved
        = QDateTime::fromString(object.value(QStringLiteral("saved")).toString(), Qt::ISODate);
    if (!draft.saved.isValid())
        return std::nullopt;
    for (const SzpSupportForm::TextField &field : SzpSupportForm::textFields)
        draft.form.*field.value = object.value(QLatin1String(field.key)).toString();
    draft.form.country = object.value(QStringLiteral("language")).toInt();
    draft.form.screenshotType = object.value(QStringLiteral("screenshot")).toInt();
    // Drafts of earlier versions have no covers, or only those of the chosen screenshot.
    if (!readCovers(object.value(QStringLiteral("screenshotCovers")), &draft.form.screenshotCovers)
        || !readCovers(object.value(QStringLiteral("applicationCovers")), &draft.applicationCovers)
        || !readCovers(object.value(QStringLiteral("ownCovers")), &draft.ownCovers))
        return std::nullopt;

    // Only a picture of the draft's own name beside it: the draft names no other file.
    // A key of another form is no loss: the next send makes a new one.
    const QString key = object.value(QStringLiteral("requestKey")).toString();
    // Only a UUID without braces is kept, with its letters in any case, and it is stored
    // lowercased. Anything else leaves requestKey empty, and the draft is still accepted.
    if (!QUuid::fromString(key).isNull()
        && QUuid::fromString(key).toString(QUuid::WithoutBraces) == key.toLower())
        draft.requestKey = key.toLower();

    const QString suffix = object.value(QStringLiteral("pictureSuffix")).toString();
    if (!suffix.isEmpty()) {
        // A suffix that fails the pattern rejects the whole draft, so no path outside
        // pictureBaseName.* is ever built.
        if (!isPictureSuffix(suffix))
            return std::nullopt;
        const QString picture = zpDraftFolder() + QLatin1Char('/') + QLatin1String(pictureBaseName)
                                + QLatin1Char('.') + suffix;
        // A picture that is missing, not the user's own regular file, or over 256 MiB only drops
        // the picture; the texts are still returned.
        if (zpIsOwnRegularFile(picture) && QFileInfo(picture).size() <= maximumPictureBytes) {
            draft.picturePath = picture;
            draft.picturePasted = object.value(QStringLiteral("picturePasted")).toBool();
            // A name only, never a path: it is shown, not opened.
            draft.pictureName = QFileInfo(object.value(QStringLiteral("pictureName")).toString())
                                    .fileName()
                                    .left(255);
        }
    }
    return draft;
}

} // namespace

QString zpDraftFolder()
{
    return stripLocationPrefix(dataLocation(UserAppData, true)) + QStringLiteral("/SupportCourier");
}

QString zpPrepareDraftFolder()
{
    const QString folder = zpDraftFolder();
    if (!stripLocationPrefix(dataLocation(UserAppData, true)).isEmpty())
        zpPreparePrivateFolder(folder);
    return folder;
}

QString zpDraftPath()
{
    return zpDraftFolder() + QStringLiteral("/draft.json");
}

bool zpWriteDraft(const SzpDraft &draft,
                  const QByteArray &picture,
                  const QString &pictureSuffix,
                  bool *shortened)
{
    if (shortened)
        *shortened = false;
    // Checked before anything is touched, so a refused writer leaves the earlier draft and its
    // pictures as they are.
    if (!mayWriteDraft())
        return false;
    const QString folder = zpDraftFolder();
    if (stripLocationPrefix(dataLocation(UserAppData, true)).isEmpty()
        || !zpPreparePrivateFolder(folder))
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
    if (!draft.requestKey.isEmpty())
        object.insert(QStringLiteral("requestKey"), draft.requestKey);
    writeCovers(object, QStringLiteral("screenshotCovers"), draft.form.screenshotCovers);
    writeCovers(object, QStringLiteral("applicationCovers"), draft.applicationCovers);
    writeCovers(object, QStringLiteral("ownCovers"), draft.ownCovers);

    QString pictureName;
    const QFileInfo keptPicture(draft.picturePath);
    // New bytes are written under pictureBaseName with the lowercased suffix. A failed write
    // clears pictureName, so the draft names no picture.
    if (!picture.isEmpty() && isPictureSuffix(pictureSuffix)
        && picture.size() <= maximumPictureBytes) {
        pictureName = QLatin1String(pictureBaseName) + QLatin1Char('.') + pictureSuffix.toLower();
        if (zpWritePrivately(folder + QLatin1Char('/') + pictureName, picture))
            object.insert(QStringLiteral("pictureSuffix"), pictureSuffix.toLower());
        else
            pictureName.clear();
    } else if (picture.isEmpty() && !draft.picturePath.isEmpty()
               && keptPicture.absolutePath() == QFileInfo(folder).absoluteFilePath()
               && keptPicture.completeBaseName() == QLatin1String(pictureBaseName)
               && isPictureSuffix(keptPicture.suffix()) && zpIsOwnRegularFile(draft.picturePath)) {
        // With empty bytes, the kept picture is named again only when its path is this folder's
        // pictureBaseName file with a valid suffix, as an earlier write left it.
        pictureName = keptPicture.fileName();
        object.insert(QStringLiteral("pictureSuffix"), keptPicture.suffix());
    }

    if (!pictureName.isEmpty()) {
        // A pasted picture is marked as pasted and no name is kept; either key is written only
        // when a picture is named.
        if (draft.picturePasted)
            object.insert(QStringLiteral("picturePasted"), true);
        else if (!draft.pictureName.isEmpty())
            object.insert(QStringLiteral("pictureName"), draft.pictureName);
    }

    // The reader takes nothing over the limit, so the writer keeps the description only as
    // far as it fits: a pasted log of many megabytes is sent whole but not kept whole.
    QByteArray content = QJsonDocument(object).toJson(QJsonDocument::Indented);
    QString problem = draft.form.problem;
    // Each pass cuts the description by the share by which the file is over the limit, with 2% to
    // spare. A 20 MiB file against the 16 MiB limit keeps 0.8 × 0.98 = 78.4%, so 10,000,000
    // characters become 7,840,000; the loop repeats if escaping still leaves the file too large.
    while (content.size() > maximumDraftBytes && !problem.isEmpty()) {
        const double keep = double(maximumDraftBytes) / double(content.size()) * 0.98;
        qsizetype length = qsizetype(double(problem.size()) * keep);
        // The cut never ends on the first half of a surrogate pair, which would leave a lone
        // surrogate in the text.
        if (length > 0 && problem.at(length - 1).isHighSurrogate())
            --length;
        problem.truncate(length);
        object.insert(QStringLiteral("problem"), problem);
        content = QJsonDocument(object).toJson(QJsonDocument::Indented);
        if (shortened)
            *shortened = true;
    }
    // Still over the limit with no description left: the other fields alone are too large, and
    // nothing is written.
    if (content.size() > maximumDraftBytes)
        return false;
    const bool written = zpWritePrivately(zpDraftPath(), content);
    // Pictures are removed only after the draft is written, so a failed write keeps the old
    // draft's picture. With no picture named, all of them go.
    if (written)
        removePictures(pictureName);
    return written;
}

std::optional<SzpDraft> zpReadDraft()
{
    const QString folder = zpDraftFolder();
    const QString path = zpDraftPath();
    const QFileInfo info(path);
    // A dangling symbolic link fails exists() but is let through here, so it reaches the removal
    // below.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    // A folder that is not the user's own is left alone, and so is everything in it.
    if (!zpIsPrivateFolder(folder))
        return std::nullopt;

    std::optional<SzpDraft> draft;
    if (zpIsOwnRegularFile(path) && info.size() <= maximumDraftBytes) {
        QFile file(path);
        // Pipes and other sequential files are not read, and at most one byte over the limit is
        // read.
        if (file.open(QIODevice::ReadOnly) && !file.isSequential())
            draft = parseDraft(file.read(maximumDraftBytes + 1));
    }
    // A draft that could not be read or parsed goes to zpRemoveDraft, which deletes it and its
    // pictures when this process may write.
    if (!draft)
        zpRemoveDraft();
    return draft;
}

void zpRemoveDraft()
{
    const QString folder = zpDraftFolder();
    if (!QFileInfo::exists(folder) || !zpIsPrivateFolder(folder) || !mayWriteDraft())
        return;
    QFile::remove(zpDraftPath());
    removePictures();
}

void zpSetDraftWriterCheck(std::function<bool()> mayWrite)
{
    draftWriterCheck() = std::move(mayWrite);
}
