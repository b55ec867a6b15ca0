/*
 * Declares upperValue, defined in upper.cpp and called by probe.cpp and reachesup.cpp.
 */
#pragma once

int upperValue();
