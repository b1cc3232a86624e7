// The floor under kolvaro_calc_bench's 21-row run: the same arithmetic on the same curve, in
// the same order, on plain doubles. No texts are read, no record is kept, no checks are made;
// what RunCalculation takes beyond this is reading, checking and keeping.

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 21;

struct Curve {
    std::array<double, Rows> Percent{};
    std::array<double, Rows> Diameter{};
    double Porosity = 0.31;
    double HazenFactor = 100.0;
    double UmaFactor = 600.0;
};

// kolvaro_calc_bench's 21-row curve: 0 % to 100 % in steps of 5, diameters 0.002 mm times
// 1.6^i as that bench writes them (six decimals), read once before the timing.
Curve TwentyOneRowCurve() {
    Curve curve;
    for (int i = 0; i < Rows; ++i) {
        curve.Percent[static_cast<std::size_t>(i)] = i * 5.0;
        const std::string text = std::to_string(0.002 * std::pow(1.6, i));
        std::from_chars(text.data(), text.data() + text.size(),
                        curve.Diameter[static_cast<std::size_t>(i)]);
    }
    return curve;
}

struct Point {
    double F;
    double D;
};

double DiameterAt(const std::array<Point, Rows>& p, double f) {
    double lf = 0.0;
    double ld = 0.0;
    double uf = 0.0;
    double ud = 0.0;
    for (const Point& q : p) {
        if (q.F < f) {
            lf = q.F;
            ld = q.D;
        }
        if (q.F == f)
            return q.D;
        if (q.F > f) {
            uf = q.F;
            ud = q.D;
            break;
        }
    }
    const double span = uf - lf;
    return std::pow(ld, (uf - f) / span) * std::pow(ud, (f - lf) / span);
}

double FractionAt(const std::array<Point, Rows>& p, double d) {
    if (d < p.front().D)
        return 0.0;
    if (d > p.back().D)
        return 1.0;
    double lf = 0.0;
    double ld = 0.0;
    double uf = 0.0;
    double ud = 0.0;
    for (const Point& q : p) {
        if (q.D < d) {
            lf = q.F;
            ld = q.D;
        }
        if (q.D == d)
            return q.F;
        if (q.D > d) {
            uf = q.F;
            ud = q.D;
            break;
        }
    }
    const double span = ud - ld;
    return std::pow(lf, (ud - d) / span) * std::pow(uf, (d - ld) / span);
}

double Square(double x) {
    return x * x;
}
double Cube(double x) {
    return x * x * x;
}

// The ten K values, in cm/s, of the curve with its measured porosity and both factors.
std::array<double, 10> TenMethods(const Curve& c) {
    std::array<Point, Rows> p{};
    for (std::size_t i = 0; i < Rows; ++i)
        p[i] = {c.Percent[i] / 100.0, c.Diameter[i]};
    const double clay = FractionAt(p, 0.0048);
    const double silt = FractionAt(p, 0.072) - clay;
    const double sand = FractionAt(p, 4.7) - (silt + clay);
    const double gravel = FractionAt(p, 75.0) - ((sand + silt) + clay);
    benchmark::DoNotOptimize(1.0 - (((gravel + sand) + silt) + clay));
    const double d10 = DiameterAt(p, 0.1);
    const double d17 = DiameterAt(p, 0.17);
    const double d20 = DiameterAt(p, 0.2);
    const double d60 = DiameterAt(p, 0.6);
    double kruger = 0.0;
    double kozeny = 0.0;
    double zunker = 0.0;
    for (std::size_t i = 0; i + 1 < Rows; ++i) {
        const Point& a = p[i];
        const Point& b = p[i + 1];
        kruger += 2.0 * ((b.F - a.F) / (b.D + a.D));
        kozeny += (b.F - a.F) * (b.D + a.D) / (2.0 * b.D * a.D);
        zunker += (b.F - a.F) * (b.D - a.D) / (b.D * a.D * std::log(b.D / a.D));
    }
    if (p[0].D < 0.0025) {
        const double fine = 3.0 / 2.0 * (p[1].F - p[0].F) / p[0].D;
        kozeny += fine;
        zunker += fine;
    }
    const double u = d60 / d10;
    const double n = c.Porosity;
    const double gv = 9.81 / 1.14;
    std::array<double, 10> k{};
    k[0] = c.HazenFactor * Square(d10 / 10.0);
    k[1] = gv * 1.0 * std::pow(n, 3.287) * Square(d10);
    k[2] = gv * 0.84 * Square((n - 0.13) / std::pow(1.0 - n, 1.0 / 3.0)) * Square(d10);
    k[3] = gv * (0.06 * std::log(500.0 / u) / std::log(10.0)) * Square(d10);
    k[4] = gv * 0.375 * (Cube(n) / Square(1.0 - n)) * Square(d17);
    k[5] = gv * 0.00435 * (n / Square(1.0 - n)) * Square(1.0 / kruger);
    k[6] = gv * 0.83 * (Cube(n) / Square(1.0 - n)) * Square(1.0 / kozeny);
    k[7] = gv * 0.1235 * Square(n / (1.0 - n)) * Square(1.0 / zunker);
    k[8] = c.UmaFactor * Square(d10);
    k[9] = gv * (0.048 * std::pow(d20, 0.3)) * Square(d20);
    return k;
}

void BM_BareMathTwentyOneRows(benchmark::State& bench) {
    Curve curve = TwentyOneRowCurve();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(curve);
        const std::array<double, 10> k = TenMethods(curve);
        benchmark::DoNotOptimize(k);
    }
}

BENCHMARK(BM_BareMathTwentyOneRows);

} // namespace
