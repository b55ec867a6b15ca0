/*
 * reachesUp returns upperValue's result, including the upper directory's header from inside the
 * lower directory.
 */
#include "upper/upper.h"

int reachesUp()
{
    return upperValue();
}
