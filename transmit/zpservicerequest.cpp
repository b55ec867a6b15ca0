#include "transmit/zpservicerequest.h"
