#pragma once

#include <QString>

// How the request describes the operating system and the tool's release to the service.
QString osQueryFragment();
QString versionQueryFragment();
