#pragma once

#include "transmit/szpfilegroup.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

// The files that show the user's screen: the JPEG copy of a screenshot that goes into the
// archive or to the image viewer (in the temporary folder, "ZP_tmp_screenshot_<n>_<date>.jpg"),
// and pasted pictures (in the working folder, "ZP_pasted_screenshot_<n>_<date>.png"). Every copy
// is created exclusively (an existing name or a planted link is never written through) and is
// readable by its owner only. Copies still there when the program ends are removed then; those a
// killed run left behind, at the next start.

// Pictures up to this many bytes of pixels are taken (an 8K screenshot needs about 127 MiB, a
// 60-megapixel photo about 229 MiB); the toolkit's own default of 128 MiB would refuse them.
// Beyond it a picture is refused before it is decoded: a small file that claims a huge size is
// a decompression bomb, not a screenshot.
constexpr int zpPictureLimitMiB = 512;

enum class EzpPictureRead { Read, Unreadable, TooLarge };

// Reads the picture of the file at path. Only a regular file (or a link to one) is opened.
EzpPictureRead zpReadPicture(const QString &path, QPixmap *picture);

// A screenshot shows whatever was on the user's screen, and the temporary folder may be shared
// with other users: the copy is created exclusively (an existing name or a planted link is
// never written through) and readable by its owner only. Returns the path, or an empty string
// when no copy could be written.
QString zpWriteScreenCopy(const QPixmap &picture);
// The same for a picture handed over from the GUI thread: safe on any thread, as are all
// functions here but those that take a QPixmap.
QString zpWriteScreenCopy(const QImage &picture);
// Removes a copy written by zpWriteScreenCopy, once the viewer had time to read it.
void zpRemoveScreenCopy(const QString &path);

// A pasted picture becomes a file like a dropped one, private to the user: an exclusive new
// name in the working folder, readable by its owner only. Empty when it cannot be written.
QString zpWritePastedPicture(const QImage &image);
// Removes the file of a pasted picture that another picture replaced; any other file stays.
void zpDropPastedCopy(const QString &path);

// Removes the copies of runs that ended without cleaning up (older than a minute, the user's own).
void zpRemoveLeftScreenCopies();
// Copies that something else removed leave the list of the exit's clean-up.
void zpForgetRemovedScreenCopies();

// A free path in the temporary folder: "<baseName>_<counter>_<yyyy-MM-dd>.<suffix>", the
// counter shared by the whole process and only moving on.
QString zpUniqueTempFilePath(const QString &baseName, const QString &suffix);

// The archive entry of picture's copy under prefix, and in content its encoded bytes, exactly as
// a send would write them; nothing is created. Empty for no picture.
QString zpDescribeScreenCopy(const QPixmap &picture, const QString &prefix, QByteArray *content);
// The time a screenshot's copy for the archive is given to settle before it is archived.
constexpr int zpScreenCopySettleMs = 2000;
// The archive's group of a settled copy at path: empty when the copy is gone.
SzpFileGroup zpScreenCopyGroup(const QString &path, const QString &prefix);
// Writes picture's copy for the archive and gives it time to settle, blocking the calling
// thread; an empty group for no picture or when no copy could be written.
SzpFileGroup zpCollectScreenCopy(const QPixmap &picture, const QString &prefix);
