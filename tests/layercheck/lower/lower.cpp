/*
 * Defines lowerValue to return 1, the base that upperValue adds one to.
 */
#include "lower/lower.h"

int lowerValue()
{
    return 1;
}
