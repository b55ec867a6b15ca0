#pragma once

#include <QColor>

// WCAG 2's contrast ratio of two colours (1 to 21), from their relative luminance.
double zpContrastRatio(const QColor &a, const QColor &b);
