/*
 * Exits 0 only when upperValue returns 2, which is lowerValue's 1 plus one; otherwise exits 1.
 */
#include "upper/upper.h"

int main()
{
    return upperValue() == 2 ? 0 : 1;
}
