/*
 * Minimal value types and enums that exist so they can be registered with the meta-type system.
 * Each template keeps its fields with value-initialised defaults and compares them field by field;
 * the aliases below fix the element types. The bitmap base has only a virtual destructor, so the
 * shared-pointer alias can own objects of derived classes.
 */
#pragma once

// Value types of the product family's imaging framework. The support tool never creates or
// reads them; it only registers them with the meta-type system as every family application
// does, so these are the smallest definitions that can be registered.

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

template<typename T>
struct CzpArrayT
{
    QList<T> values;
    // Equal only when both lists have the same length and equal values in the same order.
    bool operator==(const CzpArrayT &other) const { return values == other.values; }
};

template<typename T>
struct CzpPointT
{
    // The empty braces value-initialise, so a default CzpPointD is (0.0, 0.0).
    T x{};
    T y{};
    bool operator==(const CzpPointT &other) const { return x == other.x && y == other.y; }
};

template<typename P>
struct CzpPolygonT
{
    QList<P> points;
    bool operator==(const CzpPolygonT &other) const { return points == other.points; }
};

template<typename T>
struct CzpRectT
{
    T left{};
    T top{};
    T width{};
    T height{};
    bool operator==(const CzpRectT &o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

template<typename T>
struct CzpRotatedRectT
{
    CzpRectT<T> rect;
    T angle{};
    bool operator==(const CzpRotatedRectT &o) const { return rect == o.rect && angle == o.angle; }
};

template<typename T>
struct CzpSizeT
{
    T width{};
    T height{};
    bool operator==(const CzpSizeT &o) const { return width == o.width && height == o.height; }
};

using CzpArray = CzpArrayT<int>;
using CzpArrayF = CzpArrayT<float>;
using CzpPointD = CzpPointT<double>;
using CzpPolygonD = CzpPolygonT<CzpPointD>;
using CzpRect = CzpRectT<int>;
using CzpRectD = CzpRectT<double>;
using CzpRotatedRectD = CzpRotatedRectT<double>;
using CzpSizeD = CzpSizeT<double>;

// Enumerators count from 0 in declaration order, so ColorModeRGB is 0.
enum EzpColorMode { ColorModeRGB, ColorModeGray, ColorModeBlackWhite };
enum EzpImportStatus { ImportStatusIdle, ImportStatusBusy, ImportStatusFailed };
enum EzpImportState { ImportStateNone, ImportStateRunning, ImportStateDone };
enum EzpChartType { ChartTypeNone, ChartTypeHistogram, ChartTypeCurve };

using CzpImportDeviceStatus = QPair<QString, EzpImportStatus>;

class CzpBitmapBase
{
public:
    // Virtual, so deleting through the shared pointer runs a derived class's destructor.
    virtual ~CzpBitmapBase() = default;
};
using CzpBitmapBaseSPtr = QSharedPointer<CzpBitmapBase>;

struct SzpPDFSettings
{
    QString title;
    int resolution = 300;
    bool operator==(const SzpPDFSettings &o) const
    {
        return title == o.title && resolution == o.resolution;
    }
};
