/*
 * upperValue is lowerValue plus one, so it is 2 while lowerValue returns 1.
 */
#include "upper/upper.h"

#include "lower/lower.h"

int upperValue()
{
    return lowerValue() + 1;
}
