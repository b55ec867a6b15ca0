#pragma once

#include "transmit/szpfilegroup.h"

SzpFileGroup collectLogFiles(const QString &editionFragment, const QString &prefix);
SzpFileGroup collectPreferenceFiles(const QString &editionFragment, const QString &prefix);
