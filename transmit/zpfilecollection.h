#pragma once

#include "transmit/szpfilegroup.h"

#include <QList>
#include <QString>
#include <QStringList>

// The log and preference files of one edition, found below the user's application-data
// folder. editionFragment is an edition directory such as "/Halvern Rarodav/Zephane 9".
// A missing folder gives a group without files; prefix and folder are always set.

// Earlier logs from "PrevLogFiles" (*.txt), then the current "LogFile.txt" last.
SzpFileGroup collectLogFiles(const QString &editionFragment, const QString &prefix);

// *.xml and *.xml.bak from "Prefs".
SzpFileGroup collectPreferenceFiles(const QString &editionFragment, const QString &prefix);

// The editions' files of one request, in archive order: the logs of "Zephane 9", then those of
// "Zephane Vivid 9", then the preferences of each. Every group keeps its prefix and folder,
// also when it is empty.
QList<SzpFileGroup> zpCollectEditionFiles();

// The folders zpCollectEditionFiles() looks in, one per edition, with the system's separators.
QStringList zpEditionFolders();

// The prefix under which the screenshot travels, after the editions' groups.
QString zpScreenshotGroupPrefix();
