#pragma once

#include <QByteArray>
#include <QString>

// The files the tool keeps for the user alone (the draft, its picture, the list of sent
// requests): a folder private to the user (0700 on Unix) and files written under a temporary
// name and renamed, private too (0600), so that a crash leaves the old file or the new one.

// The folder, created private, or false when it is not the user's own real folder.
bool zpPreparePrivateFolder(const QString &folder);

// Writes content to path, replacing a link or another user's file there rather than writing
// through it; false when it could not be written whole.
bool zpWritePrivately(const QString &path, const QByteArray &content);
