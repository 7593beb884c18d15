#include "compression/tone_map_lut.h"

#include <algorithm>
#include <cmath>

namespace {
using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// Linear light is scaled so that 1.0 is 100 cd/m², as zscale's npl=100 does.
constexpr double nominal_peak = 100.0;
// FFmpeg's tonemap assumes a 1000 cd/m² display when the frames carry no light levels.
constexpr double tone_map_peak = 1000.0 / nominal_peak;

double pq_to_linear(double coded)
{
    constexpr double m1 = 0.1593017578125;
    constexpr double m2 = 78.84375;
    constexpr double c1 = 0.8359375;
    constexpr double c2 = 18.8515625;
    constexpr double c3 = 18.6875;
    if (!(coded > 0.0))
        return 0.0;
    const double p = std::pow(coded, 1.0 / m2);
    const double num = std::max(p - c1, 0.0);
    const double den = std::max(c2 - c3 * p, 1e-12);
    return std::pow(num / den, 1.0 / m1) * (10000.0 / nominal_peak);
}

double hlg_to_scene(double coded)
{
    constexpr double a = 0.17883277;
    constexpr double b = 0.28466892;
    constexpr double c = 0.55991073;
    const double x = std::max(coded, 0.0);
    return x <= 0.5 ? x * x / 3.0 : (std::exp((x - c) / a) + b) / 12.0;
}

double hlg_to_linear(double coded)
{
    // zimg's display-referred HLG: system gamma 1.2 on each component, for a 1000 cd/m² display.
    return std::pow(hlg_to_scene(coded), 1.2) * (1000.0 / nominal_peak);
}

// zscale's t=bt709 on display light: the inverse of BT.1886's EOTF (an ideal CRT, gamma 2.4).
double bt709_from_linear(double linear)
{
    return std::pow(std::clamp(linear, 0.0, 1.0), 1.0 / 2.4);
}

double hable(double x)
{
    constexpr double a = 0.15, b = 0.50, c = 0.10, d = 0.20, e = 0.02, f = 0.30;
    return (x * (x * a + b * c) + d * e) / (x * (x * a + b) + d * f) - e / f;
}

Rgb times(const Matrix &m, const Rgb &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Matrix times(const Matrix &a, const Matrix &b)
{
    Matrix m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return m;
}

Matrix inverse(const Matrix &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r{};
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

// RGB to CIE XYZ for primaries given as xy chromaticities, white D65.
Matrix rgb_to_xyz(const double (&xy)[3][2])
{
    constexpr double wx = 0.3127, wy = 0.3290;
    Matrix p{};
    for (int c = 0; c < 3; ++c) {
        p[0][c] = xy[c][0] / xy[c][1];
        p[1][c] = 1.0;
        p[2][c] = (1.0 - xy[c][0] - xy[c][1]) / xy[c][1];
    }
    const Rgb white{wx / wy, 1.0, (1.0 - wx - wy) / wy};
    const Rgb s = times(inverse(p), white);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p[r][c] *= s[c];
    return p;
}

const Matrix &bt2020_to_bt709()
{
    static const Matrix m = [] {
        const double bt2020[3][2] = {{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}};
        const double bt709[3][2] = {{0.640, 0.330}, {0.300, 0.600}, {0.150, 0.060}};
        return times(inverse(rgb_to_xyz(bt709)), rgb_to_xyz(bt2020));
    }();
    return m;
}
} // namespace

HdrTransfer hdr_transfer_of(const QString &color_transfer)
{
    return color_transfer == QLatin1String("smpte2084") ? HdrTransfer::Pq : HdrTransfer::Hlg;
}

Rgb tone_map_rgb(HdrTransfer transfer, const Rgb &coded)
{
    const auto to_linear = transfer == HdrTransfer::Pq ? pq_to_linear : hlg_to_linear;
    Rgb linear{};
    for (int c = 0; c < 3; ++c)
        linear[c] = to_linear(coded[c]);
    Rgb rgb = times(bt2020_to_bt709(), linear);
    // As tonemap does: the brightest component sets one gain for all three, so hues hold.
    const double signal = std::max({rgb[0], rgb[1], rgb[2], 1e-6});
    const double gain = hable(signal) / hable(tone_map_peak) / signal;
    for (double &v : rgb)
        v = bt709_from_linear(v * gain);
    return rgb;
}

QByteArray tone_map_cube(HdrTransfer transfer, int size)
{
    const int n = std::clamp(size, 2, 256);
    QByteArray cube;
    cube.reserve(n * n * n * 27 + 32);
    cube += "LUT_3D_SIZE " + QByteArray::number(n) + '\n';
    const double step = 1.0 / (n - 1);
    // Red runs fastest, then green, then blue.
    for (int b = 0; b < n; ++b) {
        for (int g = 0; g < n; ++g) {
            for (int r = 0; r < n; ++r) {
                const Rgb out = tone_map_rgb(transfer, {r * step, g * step, b * step});
                cube += QByteArray::number(out[0], 'f', 6) + ' ' + QByteArray::number(out[1], 'f', 6) + ' ' +
                        QByteArray::number(out[2], 'f', 6) + '\n';
            }
        }
    }
    return cube;
}

QString tone_map_luma_expression(HdrTransfer transfer)
{
    // Sixteen straight pieces over 16-235 stay within half a step of the curve.
    constexpr int pieces = 16;
    constexpr double black = 16.0;
    constexpr double range = 219.0;
    const auto mapped = [&](double luma) {
        const double coded = (luma - black) / range;
        return black + range * tone_map_rgb(transfer, {coded, coded, coded})[0];
    };
    QString expression = QString::number(black + range, 'f', 0);
    for (int k = pieces - 1; k >= 0; --k) {
        const double from = black + range * k / pieces;
        const double to = black + range * (k + 1) / pieces;
        const double slope = (mapped(to) - mapped(from)) / (to - from);
        expression = QStringLiteral("if(lt(val\\,%1)\\,%2+(val-%3)*%4\\,%5)")
                         .arg(to, 0, 'f', 3)
                         .arg(mapped(from), 0, 'f', 3)
                         .arg(from, 0, 'f', 3)
                         .arg(slope, 0, 'f', 5)
                         .arg(expression);
    }
    return expression;
}

QString filter_path_value(const QString &path)
{
    const auto escaped = [](const QString &text, const QString &specials) {
        QString out;
        out.reserve(text.size() * 2);
        for (const QChar c : text) {
            if (specials.contains(c))
                out += QLatin1Char('\\');
            out += c;
        }
        return out;
    };
    // First as an option's value, then as a part of the filter graph.
    return escaped(escaped(path, QStringLiteral("\\':")), QStringLiteral("\\'[],;"));
}
