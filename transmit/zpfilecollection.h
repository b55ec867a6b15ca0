#pragma once

#include "transmit/szpfilegroup.h"

// The log and preference files of one edition, found below the user's application-data
// folder. editionFragment is an edition directory such as "/Halvern Rarodav/Zephane 9".
// A missing folder gives a group without files; prefix and folder are always set.

// Earlier logs from "PrevLogFiles" (*.txt), then the current "LogFile.txt" last.
SzpFileGroup collectLogFiles(const QString &editionFragment, const QString &prefix);

// *.xml and *.xml.bak from "Prefs".
SzpFileGroup collectPreferenceFiles(const QString &editionFragment, const QString &prefix);
