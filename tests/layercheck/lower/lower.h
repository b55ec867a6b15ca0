/*
 * Declares lowerValue, which upper.cpp and unqualified.cpp call and lower.cpp defines.
 */
#pragma once

int lowerValue();
