#pragma once

#include <QString>

// The catalogue files that CzpApplicationSetup::translateQApp currently has installed in the
// application, one per translator; empty while that translator is not installed. For
// diagnostics: the translators themselves stay private to the loader.
QString zpInstalledToolkitCatalogue();
QString zpInstalledToolCatalogue();
