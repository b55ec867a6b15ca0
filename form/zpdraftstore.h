#pragma once

#include "form/szpsupportform.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// The unsent request of a run that ended without a successful send, kept for the next start.
// It is one file, "draft.json", in the tool's own data folder (the user's application-data
// folder with "/SupportCourier": on Linux $XDG_DATA_HOME/SupportCourier), beside a copy of a
// dropped or pasted picture. That folder is none of the editions' stores that the reset of
// preferences clears. The folder is private to the user (0700 on Unix), the files too (0600);
// each is written under a temporary name and renamed, so a crash leaves the old draft or the
// new one, never half of one. A draft that is damaged, of another format, not the user's own or
// a symbolic link is removed and not read.
struct SzpDraft
{
    QDateTime saved; // UTC
    SzpSupportForm form;
    QString picturePath; // the kept picture, or empty
    // What the user knows the kept picture as: its file's own name, or a pasted picture.
    // Drafts of earlier versions tell neither.
    QString pictureName;
    bool picturePasted = false;
    // The Idempotency-Key of the form's send attempts, or empty before the first attempt.
    QString requestKey;
    // The covers of both screenshots, the one not chosen too: a user who covered a picture,
    // chose another and comes back to it finds the covers where they were, also after a new
    // start. (The form's screenshotCovers are the chosen one's, as earlier drafts kept them.)
    QList<QRect> applicationCovers;
    QList<QRect> ownCovers;
};

// The most covers a draft keeps per screenshot, and the largest coordinate or size of one; a
// draft's covers beyond them are left out or cut, and the dialog cuts each to its picture.
constexpr int zpDraftMaximumCovers = 1000;
constexpr int zpDraftMaximumCoverCoordinate = 1 << 20;

// The largest draft file, for the writer and the reader alike. A description too long for it
// is kept only as far as it fits; the request itself is sent whole.
constexpr qint64 zpDraftLimitBytes = 16 << 20;

QString zpDraftFolder();
QString zpDraftPath();
// The draft folder, created private if need be (also for the lock of the one running tool).
QString zpPrepareDraftFolder();

// Writes the draft. picture: the bytes of a dropped or pasted picture and its suffix ("png",
// "jpg", ...), kept beside the draft; empty bytes keep none, unless the draft's picturePath
// names the picture an earlier write kept, which then stays as it is (a draft written while
// the user types does not write the picture again). Returns false when nothing could be
// written; an earlier draft then stays. shortened, when given, tells whether the description
// had to be cut to zpDraftLimitBytes.
bool zpWriteDraft(const SzpDraft &draft,
                  const QByteArray &picture,
                  const QString &pictureSuffix,
                  bool *shortened = nullptr);

// The draft of an earlier run, if there is a sound one; removes one that is not.
std::optional<SzpDraft> zpReadDraft();

// Removes the draft and its picture.
void zpRemoveDraft();

// Whether this process may write or remove the draft, asked before each write and removal:
// drafts keep one writer, and a tool whose place another start took over is no longer it.
// Without a check every write goes ahead.
void zpSetDraftWriterCheck(std::function<bool()> mayWrite);
