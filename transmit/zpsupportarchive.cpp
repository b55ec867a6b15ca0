#include "transmit/zpsupportarchive.h"
