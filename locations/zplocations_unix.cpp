#include "locations/zplocations_platform.h"
