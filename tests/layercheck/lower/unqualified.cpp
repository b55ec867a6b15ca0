/*
 * unqualified returns lowerValue, naming its header without the lower/ directory prefix.
 */
#include "lower.h"

int unqualified()
{
    return lowerValue();
}
