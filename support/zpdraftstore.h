#pragma once

#include "support/szpsupportform.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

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
};

QString zpDraftFolder();
QString zpDraftPath();

// Writes the draft. picture: the bytes of a dropped or pasted picture and its suffix ("png",
// "jpg", ...), kept beside the draft; empty bytes keep none. The draft's picturePath is
// ignored here. Returns false when nothing could be written; an earlier draft then stays.
bool zpWriteDraft(const SzpDraft &draft, const QByteArray &picture, const QString &pictureSuffix);

// The draft of an earlier run, if there is a sound one; removes one that is not.
std::optional<SzpDraft> zpReadDraft();

// Removes the draft and its picture.
void zpRemoveDraft();
