#include "calc/FurtherDiameters.h"

#include <cmath>

#include "calc/FurtherMethodData.h"

namespace Kolvaro {

namespace {

// 3/2 F1/d1: the fraction finer than the first point, taken as grains of two thirds of d1.
double FinesTerm(const SizeCurve& curve) {
    const SievePoint& first = curve.Point(1);
    return 1.5 * first.Fraction / first.Diameter;
}

template <typename Term> double IntervalSum(const SizeCurve& curve, Term term) {
    double sum = 0.0;
    for (int i = 1; i < curve.Count(); ++i) {
        const SievePoint& smaller = curve.Point(i);
        const SievePoint& larger = curve.Point(i + 1);
        sum += term(larger.Fraction - smaller.Fraction, smaller.Diameter, larger.Diameter);
    }
    return sum;
}

double Phi(double diameter) {
    return -std::log2(diameter);
}

} // namespace

double KozenyCarmanDiameter(const SizeCurve& curve) {
    const double sum = IntervalSum(curve, [](double share, double ds, double dl) {
        return share * (dl + ds) / (2.0 * dl * ds);
    });
    return 1.0 / (FinesTerm(curve) + sum);
}

double ZamarinDiameter(const SizeCurve& curve) {
    const double sum = IntervalSum(curve, [](double share, double ds, double dl) {
        return share * std::log(dl / ds) / (dl - ds);
    });
    return 1.0 / (FinesTerm(curve) + sum);
}

double CarrierDiameter(const SizeCurve& curve) {
    using namespace FurtherConstants;
    const double shares = IntervalSum(curve, [](double share, double, double) { return share; });
    const double sum = IntervalSum(curve, [](double share, double ds, double dl) {
        return share / (std::pow(dl / 10.0, CarrierLargerExponent) *
                        std::pow(ds / 10.0, CarrierSmallerExponent));
    });
    return 10.0 * shares / sum;
}

double GeometricMeanDiameter(const SizeCurve& curve) {
    const double shares = IntervalSum(curve, [](double share, double, double) { return share; });
    const double sum = IntervalSum(curve, [](double share, double ds, double dl) {
        return share * 0.5 * (std::log(dl) + std::log(ds));
    });
    return std::exp(sum / shares);
}

double FolkWardSorting(double d5, double d16, double d84, double d95) {
    return (Phi(d16) - Phi(d84)) / 4.0 + (Phi(d5) - Phi(d95)) / 6.6;
}

} // namespace Kolvaro
