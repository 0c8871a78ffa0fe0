// SPDX-License-Identifier: MIT
// Draws the window's pictures (LED photos, colour table, LED drawing, resistor photo) and the
// application icon. The results are committed; run this only to redraw them:
//
//     drawpictures [UI_DIR]
//
// writes UI_DIR/pictures/*.png, UI_DIR/icons/ledcalc_N.png and the scalable
// UI_DIR/icons/ledcalc.svg (default: the source tree's ui/).
// The pictures keep the look of a JPEG (they pass through one) but are stored as PNG, so that
// the window needs no JPEG decoder; the LED photos come also scaled to the size the window
// shows them at (*_shown.png), scaled exactly as the window would scale them.
//
// The "photos" are rendered per pixel with a little optics (absorption in tinted epoxy, refraction
// of the lead frame, Fresnel edges, soft-box highlights) at several samples per pixel, so that
// they read as photographs at their small size. Everything is deterministic.

#include "ui/picturefit.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QString>
#include <QSvgGenerator>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#ifndef LEDCALC_UI_DIR
#define LEDCALC_UI_DIR "ui"
#endif

namespace {

constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Small maths helpers

struct Vec3
{
    double x = 0, y = 0, z = 0;
};

Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 normalized(Vec3 a)
{
    const double l = std::sqrt(dot(a, a));
    return {a.x / l, a.y / l, a.z / l};
}

struct Rgb
{
    double r = 0, g = 0, b = 0;
};

Rgb operator+(Rgb a, Rgb b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb operator*(Rgb a, Rgb b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
Rgb operator*(Rgb a, double s)
{
    return {a.r * s, a.g * s, a.b * s};
}
Rgb mix(Rgb a, Rgb b, double t)
{
    return a * (1 - t) + b * t;
}
Rgb grey(double v)
{
    return {v, v, v};
}
Rgb rgb8(int r, int g, int b)
{
    return {r / 255.0, g / 255.0, b / 255.0};
}

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

QRgb toQRgb(Rgb c)
{
    auto ch = [](double v) { return int(std::lround(clamp01(v) * 255.0)); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

Rgb fromQRgb(QRgb c)
{
    return rgb8(qRed(c), qGreen(c), qBlue(c));
}

// A float image used for supersampled rendering before it is reduced to the final size.
struct FloatImage
{
    int w = 0, h = 0;
    std::vector<Rgb> px;

    FloatImage(int width, int height, Rgb fill) : w(width), h(height), px(size_t(w) * h, fill) {}
    Rgb &at(int x, int y) { return px[size_t(y) * w + x]; }
    const Rgb &at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Box-filters an n-times supersampled image down to its final size.
QImage reduce(const FloatImage &big, int n)
{
    QImage out(big.w / n, big.h / n, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            Rgb sum;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    sum = sum + big.at(x * n + i, y * n + j);
            out.setPixel(x, y, toQRgb(sum * (1.0 / (n * n))));
        }
    }
    return out;
}

// Three box blurs approximate a Gaussian; used for soft shadows.
void blur(std::vector<double> &m, int w, int h, int radius)
{
    std::vector<double> tmp(m.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double s = 0;
                for (int d = -radius; d <= radius; ++d)
                    s += m[size_t(y) * w + std::clamp(x + d, 0, w - 1)];
                tmp[size_t(y) * w + x] = s / (2 * radius + 1);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double s = 0;
                for (int d = -radius; d <= radius; ++d)
                    s += tmp[size_t(std::clamp(y + d, 0, h - 1)) * w + x];
                m[size_t(y) * w + x] = s / (2 * radius + 1);
            }
        }
    }
}

// Sensor noise, strongest in the mid tones and absent on the pure white background.
void addGrain(QImage &img, unsigned seed, double amount)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, amount);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            const double lum = (qRed(c) * 0.3 + qGreen(c) * 0.59 + qBlue(c) * 0.11) / 255.0;
            const double weight = std::sqrt(clamp01((1.0 - lum) * 8.0));
            const double n = noise(rng) * weight;
            auto ch = [&](int v) { return std::clamp(int(std::lround(v + n)), 0, 255); };
            img.setPixel(x, y, qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c))));
        }
    }
}

QFont pixelFont(const QString &family, double pixels, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// ---------------------------------------------------------------------------------------------
// LED photos: a 5 mm LED standing upright, seen level from the front.

struct LedStyle
{
    const char *file;
    int width;
    int height;
    Rgb tint;    // colour of white light after crossing the whole 5 mm body
    double haze; // milky scattering in the epoxy
    unsigned seed;
};

// Body dimensions in millimetres, measured down from the top of the dome.
constexpr double domeR = 2.5;     // body radius, also the dome radius
constexpr double cylEnd = 7.55;   // where the rim starts
constexpr double rimEnd = 8.6;    // bottom of the rim
constexpr double rimR = 2.9;      // rim radius
constexpr double rimFlat = -2.6;  // the cathode flat cuts the rim on the left
constexpr double legPitch = 1.27; // half the 2.54 mm lead spacing
constexpr double legHalf = 0.25;  // leads are 0.5 mm square

// What the camera sees of the body at one point, or nothing.
struct BodyHit
{
    bool inside = false;
    Vec3 n;           // surface normal, screen coordinates (y down, z towards the camera)
    double diameter;  // local width of the body
    bool rim = false; // on the wider base rim
};

BodyHit hitBody(double X, double Y)
{
    BodyHit h;
    if (Y >= 0 && Y < domeR) {
        const double dy = domeR - Y;
        const double r2 = domeR * domeR - dy * dy;
        if (X * X < r2) {
            const double z = std::sqrt(r2 - X * X);
            h = {true, {X / domeR, -dy / domeR, z / domeR}, 2 * std::sqrt(r2), false};
        }
    } else if (Y >= domeR && Y < cylEnd) {
        if (std::abs(X) < domeR) {
            const double z = std::sqrt(domeR * domeR - X * X);
            h = {true, {X / domeR, 0, z / domeR}, 2 * domeR, false};
        }
    } else if (Y >= cylEnd && Y < rimEnd) {
        if (X > rimFlat && std::abs(X) < rimR) {
            const double z = std::sqrt(rimR * rimR - X * X);
            Vec3 n{X / rimR, 0, z / rimR};
            // Rounded edges of the rim: the top edge faces up into the light, the bottom down.
            const double bevel = 0.16;
            if (Y < cylEnd + bevel)
                n.y = -0.9 * (1 - (Y - cylEnd) / bevel);
            else if (Y > rimEnd - bevel)
                n.y = 0.9 * (1 - (rimEnd - Y) / bevel);
            h = {true, normalized(n), 2 * rimR, true};
        }
    }
    return h;
}

// The lead frame inside the epoxy, drawn flat in millimetre coordinates around the LED's axis.
void paintLeadFrame(QPainter &p, double legBottom)
{
    auto metal = [](double x0, double x1) {
        QLinearGradient g(x0, 0, x1, 0);
        g.setColorAt(0.0, QColor(70, 72, 76));
        g.setColorAt(0.25, QColor(200, 202, 206));
        g.setColorAt(0.45, QColor(150, 152, 158));
        g.setColorAt(0.8, QColor(110, 112, 118));
        g.setColorAt(1.0, QColor(60, 62, 66));
        return QBrush(g);
    };
    p.setPen(QPen(QColor(40, 40, 44), 0.06));

    // Cathode anvil on the left: the lead widens into a block that holds the reflector cup.
    QPainterPath anvil;
    anvil.moveTo(-1.27 - legHalf, legBottom);
    anvil.lineTo(-1.27 - legHalf, 6.0);
    anvil.lineTo(-1.7, 5.3);
    anvil.lineTo(-1.7, 3.75);
    anvil.lineTo(-0.85, 3.75);
    anvil.lineTo(-0.65, 4.2); // the cup: a notch in the top of the anvil
    anvil.lineTo(-0.05, 4.2);
    anvil.lineTo(0.15, 3.75);
    anvil.lineTo(0.3, 3.75);
    anvil.lineTo(0.3, 4.7);
    anvil.lineTo(-1.27 + legHalf, 6.0);
    anvil.lineTo(-1.27 + legHalf, legBottom);
    anvil.closeSubpath();
    p.setBrush(metal(-1.7, 0.3));
    p.drawPath(anvil);

    // Inside of the cup, darker, with the chip sitting in it.
    QPolygonF cup;
    cup << QPointF(-0.85, 3.76) << QPointF(-0.65, 4.19) << QPointF(-0.05, 4.19)
        << QPointF(0.15, 3.76);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 92, 98));
    p.drawPolygon(cup);
    p.setBrush(QColor(35, 30, 30));
    p.drawRect(QRectF(-0.5, 3.9, 0.3, 0.3));

    // Anode post on the right with its flag for the bond wire.
    QPainterPath post;
    post.moveTo(1.27 - legHalf, legBottom);
    post.lineTo(1.27 - legHalf, 5.0);
    post.lineTo(0.85, 4.6);
    post.lineTo(0.85, 3.95);
    post.lineTo(1.6, 3.95);
    post.lineTo(1.6, 4.6);
    post.lineTo(1.27 + legHalf, 5.0);
    post.lineTo(1.27 + legHalf, legBottom);
    post.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 44), 0.06));
    p.setBrush(metal(0.85, 1.6));
    p.drawPath(post);

    // Gold bond wire from the chip over to the post.
    QPainterPath wire;
    wire.moveTo(-0.35, 3.9);
    wire.cubicTo(-0.3, 3.0, 0.75, 2.95, 1.05, 3.96);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 130, 70), 0.07));
    p.drawPath(wire);
}

QImage drawLedPhoto(const LedStyle &s)
{
    constexpr int S = 4; // samples per pixel along each axis
    const int W = s.width * S;
    const int H = s.height * S;
    const double k = (s.width - 4.0) / (rimR - rimFlat) * S; // pixels per millimetre
    const double cx = 2.0 * S - rimFlat * k;                 // the LED's axis
    const double top = 2.5 * S;                              // apex of the dome
    const double bottomMm = (H - top) / k;

    auto pxX = [&](double X) { return cx + X * k; };

    // Lead frame layer: drawn flat, later looked at through the curved epoxy.
    QImage frame(W, H, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(cx, top);
        p.scale(k, k);
        paintLeadFrame(p, rimEnd + 0.2);
    }

    // Legs below the rim, in front of the white background: the left one is shorter, the right
    // one has a small kink a little below the rim.
    QImage legs(W, H, QImage::Format_ARGB32_Premultiplied);
    legs.fill(Qt::transparent);
    {
        QPainter p(&legs);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        auto leg = [&](double xc, double y0, double y1) {
            QLinearGradient g(pxX(xc - legHalf), 0, pxX(xc + legHalf), 0);
            g.setColorAt(0.0, QColor(38, 38, 42));
            g.setColorAt(0.22, QColor(92, 92, 98));
            g.setColorAt(0.36, QColor(150, 150, 156));
            g.setColorAt(0.5, QColor(88, 88, 94));
            g.setColorAt(0.85, QColor(62, 62, 66));
            g.setColorAt(1.0, QColor(34, 34, 38));
            p.setBrush(g);
            p.drawRect(QRectF(pxX(xc - legHalf), top + y0 * k, 2 * legHalf * k, (y1 - y0) * k));
        };
        const double leftEnd = bottomMm - 7.0 * S / k;
        leg(-legPitch, rimEnd - 0.1, leftEnd);
        // Cut face at the end of the short leg.
        p.setBrush(QColor(120, 120, 126));
        p.drawRect(QRectF(pxX(-legPitch - legHalf), top + leftEnd * k - 0.6 * S, 2 * legHalf * k,
                          0.6 * S));

        const double kinkTop = rimEnd + 0.3 * (bottomMm - rimEnd);
        const double jog = 0.32;
        leg(legPitch, rimEnd - 0.1, kinkTop + 0.05);
        leg(legPitch + jog, kinkTop + 0.38, bottomMm + 1);
        QLinearGradient g(pxX(legPitch - legHalf), 0, pxX(legPitch + jog + legHalf), 0);
        g.setColorAt(0.0, QColor(45, 45, 50));
        g.setColorAt(0.45, QColor(120, 120, 126));
        g.setColorAt(1.0, QColor(40, 40, 44));
        p.setBrush(g);
        QPolygonF bend;
        bend << QPointF(pxX(legPitch - legHalf), top + kinkTop * k)
             << QPointF(pxX(legPitch + legHalf), top + kinkTop * k)
             << QPointF(pxX(legPitch + jog + legHalf), top + (kinkTop + 0.4) * k)
             << QPointF(pxX(legPitch + jog - legHalf), top + (kinkTop + 0.4) * k);
        p.drawPolygon(bend);
        // The rim shades the legs right below it.
        QLinearGradient shade(0, top + rimEnd * k, 0, top + (rimEnd + 0.7) * k);
        shade.setColorAt(0, QColor(0, 0, 0, 150));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.setBrush(shade);
        p.drawRect(QRectF(0, top + (rimEnd - 0.2) * k, W, 0.9 * k));
    }

    // Soft shadow on the backdrop, lit through the coloured body.
    std::vector<double> mask(size_t(W) * H, 0.0);
    const int offX = int(0.9 * k), offY = int(0.5 * k);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int sx = x - offX, sy = y - offY;
            if (sx < 0 || sy < 0)
                continue;
            const double X = (sx + 0.5 - cx) / k, Y = (sy + 0.5 - top) / k;
            const double a = hitBody(X, Y).inside ? 0.7 : qAlpha(legs.pixel(sx, sy)) / 255.0;
            mask[size_t(y) * W + x] = a;
        }
    }
    blur(mask, W, H, int(0.35 * k));

    FloatImage img(W, H, grey(1.0));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const double m = mask[size_t(y) * W + x];
            Rgb c{1 - 0.12 * m * (1 - 0.55 * s.tint.r), 1 - 0.12 * m * (1 - 0.55 * s.tint.g),
                  1 - 0.12 * m * (1 - 0.55 * s.tint.b)};
            const QRgb l = legs.pixel(x, y);
            const double a = qAlpha(l) / 255.0;
            if (a > 0)
                c = c * (1 - a) + fromQRgb(l);
            img.at(x, y) = c;
        }
    }

    // Absorption per millimetre from the colour after the full diameter.
    const Rgb absorb{-std::log(std::max(s.tint.r, 0.01)) / 5.0,
                     -std::log(std::max(s.tint.g, 0.01)) / 5.0,
                     -std::log(std::max(s.tint.b, 0.01)) / 5.0};
    auto transmit = [&](double mm) {
        return Rgb{std::exp(-absorb.r * mm), std::exp(-absorb.g * mm), std::exp(-absorb.b * mm)};
    };

    const Vec3 view{0, 0, 1};
    // Tall soft box on the left, a weaker one on the right: their highlights run as streaks
    // down the body, so they are computed with the vertical part of the normal squeezed.
    const Vec3 key = normalized(normalized(Vec3{-0.85, 0, 0.53}) + view);
    const Vec3 fill = normalized(normalized(Vec3{0.8, 0, 0.6}) + view);
    const Vec3 spot = normalized(normalized(Vec3{-0.35, -0.75, 0.55}) + view);

    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const double X = (x + 0.5 - cx) / k, Y = (y + 0.5 - top) / k;
            const BodyHit hit = hitBody(X, Y);
            if (!hit.inside)
                continue;
            const Vec3 n = hit.n;
            const double nz = std::max(n.z, 0.0);

            // What lies behind: the lead frame (magnified sideways by the cylinder acting as a
            // lens) in front of the white backdrop; near the edges refraction shows the darker
            // surroundings instead.
            const double mag = hit.rim ? 1.12 : 1.2;
            const int fx = std::clamp(int(cx + (x + 0.5 - cx) / mag), 0, W - 1);
            const QRgb f = frame.pixel(fx, y);
            const double fa = qAlpha(f) / 255.0;
            Rgb behind = fromQRgb(f) + grey(1.0 - fa);
            behind = behind * (0.22 + 0.78 * smoothstep(0.1, 0.85, nz));
            // A dark refraction band where the backdrop's edge is bent into view.
            behind = behind * (1 - 0.3 * std::exp(-std::pow((nz - 0.42) / 0.07, 2)));

            // Light crossing near the edge travels far inside the epoxy.
            const double path = hit.diameter * (0.5 + 0.75 * (1 - nz)) * (1 - 0.25 * fa);
            Rgb c = behind * transmit(path);
            c = c + (s.tint * 0.85 + grey(0.15)) * (s.haze * (0.4 + 0.6 * nz));
            // Light from the key soft box is focused onto the far side of the body.
            c = c + s.tint * (0.3 * std::exp(-std::pow((n.x - 0.7) / 0.13, 2)) * (1 + n.y));

            // Reflection of the studio: bright above, a grey table below.
            const Vec3 r{2 * nz * n.x, 2 * nz * n.y, 2 * nz * n.z - 1};
            const double env = 0.35 + 0.6 * smoothstep(0.35, -0.6, r.y);
            const double fresnel = 0.04 + 0.55 * std::pow(1 - nz, 4);
            c = c * (1 - fresnel) + grey(env) * fresnel;

            const Vec3 streakN = normalized(Vec3{n.x, n.y * 0.3, n.z});
            const double kd = std::max(0.0, dot(streakN, key));
            const double fd = std::max(0.0, dot(streakN, fill));
            double specular = 0.8 * smoothstep(0.992, 0.998, kd) + 0.3 * std::pow(kd, 160);
            specular += 0.32 * smoothstep(0.992, 0.998, fd) + 0.15 * std::pow(fd, 200);
            specular += 0.7 * std::pow(std::max(0.0, dot(n, spot)), 90);
            // The rounded top edge of the rim catches the light.
            if (hit.rim && n.y < -0.3)
                specular += 0.35 * (-n.y - 0.3) * nz;
            if (hit.rim && n.y > 0.3)
                c = c * (1 - 0.5 * (n.y - 0.3));
            img.at(x, y) = c + grey(specular);
        }
    }

    QImage out = reduce(img, S);
    addGrain(out, s.seed, 1.6);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Resistor photo: a beige carbon-film resistor lying on white, 630 x 106.
//
// The window squeezes it to 585 px wide and lays three band panels over it (x 212-236, 253-275
// and 293-315 after squeezing; y 14-97, 23-88, 23-86), so the first three rings must stay inside
// x 229-254, 273-296 and 316-339 here, and the gold ring lies right of them.

constexpr double resCy = 55.0;    // axis of body and leads
constexpr double resLeadR = 9.0;  // leads cover y 46-64
constexpr double resCapR = 44.0;  // end caps cover y 11-99
constexpr double resMidR = 31.5;  // middle covers y 23.5-86.5
constexpr double resLeft = 180.0; // body ends
constexpr double resRight = 435.0;

// Radius of the body at x (0 outside it): rounded ends, two end caps and a narrower middle.
double resistorRadius(double x)
{
    const double mid = (resLeft + resRight) / 2;
    const double d = x < mid ? x - resLeft : resRight - x; // distance from the nearer end
    if (d < 0)
        return 0;
    const double endLen = 19.0, plateau = 15.0, slope = 46.0;
    if (d < endLen)
        return std::max(resLeadR, resCapR * std::sqrt(1 - std::pow((endLen - d) / endLen, 2)));
    if (d < endLen + plateau)
        return resCapR;
    if (d < endLen + plateau + slope) {
        const double t = (d - endLen - plateau) / slope;
        return resMidR + (resCapR - resMidR) * 0.5 * (1 + std::cos(pi * t));
    }
    return resMidR;
}

struct Ring
{
    double x0, x1;
    Rgb colour;
    bool metallic;
};

QImage drawResistorPhoto()
{
    constexpr int S = 3;
    constexpr int W = 630, H = 106;
    const std::array<Ring, 4> rings{{
        {232.5, 252.0, rgb8(236, 186, 18), false}, // yellow, on the left cap's slope
        {275.5, 293.0, rgb8(112, 48, 150), false}, // violet
        {319.0, 335.5, rgb8(196, 28, 30), false},  // red
        {367.0, 378.0, rgb8(196, 146, 42), true},  // gold, narrow
    }};
    const Rgb beige = rgb8(226, 199, 158);

    std::mt19937 rng(630106);
    std::uniform_real_distribution<double> phase(0, 2 * pi);
    std::array<double, 8> wobble{};
    for (double &w : wobble)
        w = phase(rng);

    // Shadow on the table, falling down and to the right.
    const int sw = W * S, sh = H * S;
    std::vector<double> mask(size_t(sw) * sh, 0.0);
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) {
            const double fx = (x + 0.5) / S - 3.0, fy = (y + 0.5) / S - 6.0;
            const double r = std::max(resistorRadius(fx), resLeadR);
            mask[size_t(y) * sw + x] = std::abs(fy - resCy) < r ? 1.0 : 0.0;
        }
    }
    blur(mask, sw, sh, 5 * S);

    const Vec3 view{0, 0, 1};
    const Vec3 light = normalized(Vec3{-0.3, -0.72, 0.62});
    const Vec3 half = normalized(light + view);
    const Vec3 fillLight = normalized(Vec3{0.5, 0.3, 0.8});

    FloatImage img(sw, sh, grey(1.0));
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) {
            const double fx = (x + 0.5) / S, fy = (y + 0.5) / S;
            const double r = resistorRadius(fx);
            const double dy = fy - resCy;
            Rgb c = grey(1.0 - 0.2 * mask[size_t(y) * sw + x]);
            if (r > 0 && std::abs(dy) < r) {
                // Body of revolution around the horizontal axis.
                const double v = dy / r;
                const double slope = (resistorRadius(fx + 0.5) - resistorRadius(fx - 0.5));
                const double cz = std::sqrt(1 - v * v);
                const Vec3 n = normalized(Vec3{-slope * cz, v, cz});

                Rgb base = beige;
                double metal = 0;
                // Faint mottling of the lacquer.
                base = base * (1 + 0.025 * std::sin(fx * 0.21 + wobble[0]) * std::sin(v * 5.0));
                for (size_t i = 0; i < rings.size(); ++i) {
                    const Ring &ring = rings[i];
                    const double e = 0.45 * std::sin(v * 3.0 + wobble[i + 1]);
                    const double a = smoothstep(ring.x0 - 0.7 + e, ring.x0 + 0.7 + e, fx) *
                                     (1 - smoothstep(ring.x1 - 0.7 - e, ring.x1 + 0.7 - e, fx));
                    if (a > 0) {
                        base = mix(base, ring.colour, a);
                        metal = std::max(metal, ring.metallic ? a : 0.0);
                    }
                }
                const double diffuse = std::max(0.0, dot(n, light));
                const double fillD = std::max(0.0, dot(n, fillLight));
                // A broad soft-box highlight stretched along the axis.
                const Vec3 sn = normalized(Vec3{n.x * 0.35, n.y, n.z});
                const double h = std::max(0.0, dot(sn, half));

                // Lacquer: diffuse paint under a thin gloss.
                const double shade = 0.28 + 0.78 * diffuse + 0.12 * fillD;
                const double specular = 0.55 * smoothstep(0.955, 0.99, h) + 0.5 * std::pow(h, 60);
                const Rgb paint = base * shade + grey(0.22 * specular);
                // Gold paint: dark away from the light, a bright tinted sheen towards it.
                const Rgb gold =
                    base * (0.42 + 0.4 * diffuse) +
                    rgb8(255, 214, 120) * (0.35 * std::pow(h, 6) + 0.7 * std::pow(h, 24)) +
                    grey(0.45 * smoothstep(0.97, 0.995, h));
                Rgb lit = mix(paint, gold, metal);
                // The silhouette darkens where the surface turns away.
                lit = lit * (0.55 + 0.45 * smoothstep(0.0, 0.45, cz));
                c = lit;
            } else if (std::abs(dy) < resLeadR && (fx < resLeft + 3 || fx > resRight - 3)) {
                // Tinned leads.
                const double v = dy / resLeadR;
                const double cz = std::sqrt(1 - v * v);
                const Vec3 n{0, v, cz};
                const double diffuse = std::max(0.0, dot(n, light));
                const double specular = std::pow(std::max(0.0, dot(n, half)), 30);
                double g = 0.56 + 0.32 * diffuse + 0.32 * specular;
                g *= 0.8 + 0.2 * smoothstep(0.0, 0.5, cz);
                // Contact shadow where the lead leaves the body.
                const double gap = std::min(std::abs(fx - resLeft), std::abs(fx - resRight));
                g *= 0.75 + 0.25 * smoothstep(0, 6, gap);
                c = grey(g) * Rgb{0.99, 0.99, 1.0};
            }
            img.at(x, y) = c;
        }
    }

    QImage out = reduce(img, S);
    addGrain(out, 7, 1.4);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Colour table: 412 x 379, black on white, crisp lines.

QImage drawColourTable()
{
    QImage img(412, 379, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor black(0, 0, 0);
    const QFont font = pixelFont(QStringLiteral("Liberation Sans"), 12);
    p.setFont(font);

    // Resistor line drawing: one lead line through a dog-bone body with four grey rings.
    p.fillRect(82, 11, 317, 1, black);
    {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath body;
        body.moveTo(194.5, 1.5);
        body.lineTo(204.5, 1.5);
        body.cubicTo(209.5, 1.5, 210.5, 4.5, 215.5, 4.5);
        body.lineTo(279.5, 4.5);
        body.cubicTo(284.5, 4.5, 285.5, 1.5, 290.5, 1.5);
        body.lineTo(300.5, 1.5);
        body.cubicTo(306.5, 1.5, 309.5, 6.0, 309.5, 11.5);
        body.cubicTo(309.5, 17.0, 306.5, 21.5, 300.5, 21.5);
        body.lineTo(290.5, 21.5);
        body.cubicTo(285.5, 21.5, 284.5, 18.5, 279.5, 18.5);
        body.lineTo(215.5, 18.5);
        body.cubicTo(210.5, 18.5, 209.5, 21.5, 204.5, 21.5);
        body.lineTo(194.5, 21.5);
        body.cubicTo(188.5, 21.5, 184.5, 17.0, 184.5, 11.5);
        body.cubicTo(184.5, 6.0, 188.5, 1.5, 194.5, 1.5);
        body.closeSubpath();
        p.setPen(QPen(black, 1.0));
        p.setBrush(Qt::white);
        p.drawPath(body);

        // Rings, clipped to the body so that they follow its outline.
        p.save();
        p.setClipPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        const std::array<int, 4> ringX{198, 219, 237, 268};
        const std::array<int, 4> ringW{7, 6, 6, 5};
        for (size_t i = 0; i < ringX.size(); ++i)
            p.drawRect(ringX[i], 0, ringW[i], 24);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);

        // Leader lines from the rings down to their labels.
        const std::array<QString, 4> labels{QStringLiteral("1.Ring"), QStringLiteral("2.Ring"),
                                            QStringLiteral("3.Ring"), QStringLiteral("4.Ring")};
        const std::array<int, 4> labelX{118, 196, 274, 352}; // centres
        QFontMetricsF fm(font);
        for (size_t i = 0; i < labels.size(); ++i) {
            const double rx = ringX[i] + ringW[i] / 2.0;
            const double ry = i == 0 ? 21.5 : 18.5;
            p.setPen(QPen(black, 1.0));
            p.drawLine(QPointF(rx, ry + 1), QPointF(labelX[i] + (rx > labelX[i] ? 8 : -8), 47.5));
            const double w = fm.horizontalAdvance(labels[i]);
            p.drawText(QPointF(std::round(labelX[i] - w / 2), 61), labels[i]);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    // The table: five columns, thirteen rows.
    struct Row
    {
        const char *name;
        QColor fill;
        QColor text;
        const char *cells[4];
    };
    const std::array<Row, 12> rows{{
        {"Silber", QColor(204, 204, 204), black, {"x", "x", "x0,01", "± 10%"}},
        {"Gold", QColor(204, 153, 51), black, {"x", "x", "x0,1", "± 5%"}},
        {"Schwarz", QColor(0, 0, 0), QColor(200, 200, 200), {"x", "0", "x1", ""}},
        {"Braun", QColor(153, 102, 51), black, {"1", "1", "x10", ""}},
        {"Rot", QColor(255, 0, 0), QColor(45, 0, 0), {"2", "2", "x100", ""}},
        {"Orange", QColor(255, 153, 0), black, {"3", "3", "x1000", ""}},
        {"Gelb", QColor(255, 255, 0), black, {"4", "4", "x10000", ""}},
        {"Grün", QColor(0, 153, 51), QColor(0, 35, 8), {"5", "5", "x100000", ""}},
        {"Blau", QColor(85, 140, 215), QColor(20, 45, 100), {"6", "6", "x1000000", ""}},
        {"Lila", QColor(150, 0, 255), QColor(25, 0, 50), {"7", "7", "x10000000", ""}},
        {"Grau", QColor(153, 153, 153), black, {"8", "8", "x", ""}},
        {"Weiss", QColor(255, 255, 255), black, {"9", "9", "x", ""}},
    }};
    const std::array<const char *, 5> header{"Farbe", "1. Ring", "2.Ring", "3. Ring", "4. Ring"};

    constexpr int left = 2, right = 407, topY = 79, bottomY = 377;
    constexpr int rule = 4; // rows are separated by thick rules
    auto colX = [&](int c) { return left + (c * (right - left - 3)) / 5; };
    auto rowY = [&](int r) { return topY + (r * (bottomY - topY - rule + 1) + 6) / 13; };

    auto cellRect = [&](int c, int r) {
        const int x0 = colX(c) + 4, x1 = colX(c + 1);
        const int y0 = rowY(r) + rule, y1 = rowY(r + 1);
        return QRect(x0, y0, x1 - x0, y1 - y0);
    };
    auto text = [&](const QRect &rc, const QString &s, const QColor &colour) {
        p.setPen(colour);
        p.drawText(rc, Qt::AlignCenter, s);
    };

    for (int c = 0; c < 5; ++c)
        text(cellRect(c, 0), QString::fromUtf8(header[c]), black);
    for (int r = 0; r < 12; ++r) {
        const Row &row = rows[r];
        const QRect rc = cellRect(0, r + 1);
        p.fillRect(rc, row.fill);
        text(rc, QString::fromUtf8(row.name), row.text);
        for (int c = 0; c < 4; ++c)
            text(cellRect(c + 1, r + 1), QString::fromUtf8(row.cells[c]), black);
    }

    // Grid: double lines between the columns, thick rules between the rows.
    for (int c = 0; c <= 5; ++c) {
        const int x = colX(c);
        p.fillRect(x, topY, 1, bottomY - topY + 1, black);
        p.fillRect(x + 3, topY, 1, bottomY - topY + 1, black);
    }
    for (int r = 0; r <= 13; ++r)
        p.fillRect(left, rowY(r), colX(5) + 4 - left, rule, black);
    return img;
}

// ---------------------------------------------------------------------------------------------
// LED drawing: 499 x 529, a labelled side view in a hand-drawn style.

// Deterministic wobble so that lines look drawn by hand rather than by a ruler.
QPainterPath handDrawn(const QPainterPath &path, double amplitude, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> phase(0, 2 * pi);
    const double p1 = phase(rng), p2 = phase(rng);
    QPainterPath out;
    for (const QPolygonF &poly : path.toSubpathPolygons()) {
        if (poly.size() < 2)
            continue;
        QPolygonF dense;
        double travelled = 0;
        for (int i = 0; i + 1 < poly.size(); ++i) {
            const QPointF a = poly[i], b = poly[i + 1];
            const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
            const int steps = std::max(1, int(len / 3.0));
            const QPointF normal =
                len > 0 ? QPointF(-(b.y() - a.y()) / len, (b.x() - a.x()) / len) : QPointF(0, 0);
            for (int j = 0; j < steps; ++j) {
                const double t = double(j) / steps;
                const double s = travelled + t * len;
                const double off =
                    amplitude * (0.6 * std::sin(s * 0.045 + p1) + 0.4 * std::sin(s * 0.11 + p2));
                dense << a + (b - a) * t + normal * off;
            }
            travelled += len;
        }
        const QPointF last = poly.last();
        const double off = amplitude * (0.6 * std::sin(travelled * 0.045 + p1) +
                                        0.4 * std::sin(travelled * 0.11 + p2));
        const QPointF a = poly[poly.size() - 2];
        const double len = std::hypot(last.x() - a.x(), last.y() - a.y());
        const QPointF normal =
            len > 0 ? QPointF(-(last.y() - a.y()) / len, (last.x() - a.x()) / len) : QPointF(0, 0);
        const bool closed = poly.isClosed();
        dense << (closed ? dense.first() : last + normal * off);
        out.addPolygon(dense);
        if (closed)
            out.closeSubpath();
    }
    return out;
}

void arrowHead(QPainter &p, QPointF tip, QPointF from, double length, double width)
{
    const double dx = tip.x() - from.x(), dy = tip.y() - from.y();
    const double len = std::hypot(dx, dy);
    const QPointF u(dx / len, dy / len), n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * length + n * (width / 2) << tip - u * (length * 0.75)
         << tip - u * length - n * (width / 2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.restore();
}

QImage drawLedDrawing()
{
    QImage img(499, 529, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QString family = QFontDatabase::families().contains(QStringLiteral("Comic Neue"))
                               ? QStringLiteral("Comic Neue")
                               : QStringLiteral("DejaVu Sans");
    // The largest lettering at which the longest labels still fit their places.
    QFont label(family);
    label.setBold(true);
    for (int px = 18; px >= 12; --px) {
        label.setPixelSize(px);
        const QFontMetricsF fm(label);
        if (fm.horizontalAdvance(QStringLiteral("Gehäuse, durchscheinend")) <= 188 &&
            fm.horizontalAdvance(QStringLiteral("Kathode (-), abgeflachtes Gehäuse")) <= 252)
            break;
    }
    QFont title(family);
    title.setPixelSize(35);
    title.setBold(true);
    const QPen outline(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen thin(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    unsigned seed = 1;

    auto stroke = [&](const QPainterPath &path, const QPen &pen, double wobble = 0.6) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(handDrawn(path, wobble, seed++));
    };
    auto line = [&](QPointF a, QPointF b, const QPen &pen) {
        QPainterPath path(a);
        path.lineTo(b);
        stroke(path, pen, 0.5);
    };
    auto write = [&](QPointF baseline, const QString &s, const QFont &f) {
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(baseline, s);
    };

    // --- Title line ---
    write(QPointF(25, 34), QStringLiteral("LED"), title);
    {
        QFont sub = label;
        sub.setBold(false);
        sub.setPixelSize(18);
        const QString s = QStringLiteral("Light-emitting diode");
        const double w = QFontMetricsF(sub).horizontalAdvance(s);
        const double x = 232 - w / 2;
        write(QPointF(x, 28), s, sub);
        line(QPointF(x - 1, 33), QPointF(x + w + 1, 33), thin);
    }
    {
        // Circuit symbol: a line through a triangle and a bar, two arrows for the light.
        line(QPointF(350, 25), QPointF(420, 25), outline);
        QPolygonF tri;
        tri << QPointF(372, 16) << QPointF(390, 25) << QPointF(372, 34);
        p.setPen(outline);
        p.setBrush(Qt::black);
        p.drawPolygon(tri);
        line(QPointF(391, 15), QPointF(391, 35), QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
        for (double dx : {0.0, 8.0}) {
            const QPointF a(381 + dx, 14), b(391 + dx, 5);
            line(a, b, thin);
            arrowHead(p, b + QPointF(2.5, -2.2), a, 8, 7);
        }
    }

    // --- The LED ---
    const QColor epoxy(242, 89, 119);
    QPainterPath dome;
    dome.moveTo(72, 226);
    dome.lineTo(72, 125);
    dome.arcTo(QRectF(72, 45, 160, 160), 180, -180);
    dome.lineTo(232, 226);
    QPainterPath rim;
    rim.moveTo(64, 225);
    rim.lineTo(240, 225);
    rim.lineTo(240, 320); // the flat on the cathode side
    rim.lineTo(70, 320);
    rim.cubicTo(52, 305, 52, 240, 64, 225);
    rim.closeSubpath();

    // Legs below the rim: the anode runs down out of the picture, the cathode is shorter, with a
    // kink and a small step.
    const QColor metal(185, 185, 190);
    QPainterPath anode;
    anode.addRect(QRectF(114, 318, 9, 215));
    QPainterPath cathode;
    cathode.moveTo(190, 318);
    cathode.lineTo(199, 318);
    cathode.lineTo(199, 360);
    cathode.lineTo(213, 373);
    cathode.lineTo(213, 393);
    cathode.lineTo(211, 393); // the step: narrower below
    cathode.lineTo(211, 430);
    cathode.lineTo(204, 430);
    cathode.lineTo(204, 393);
    cathode.lineTo(204, 377);
    cathode.lineTo(190, 364);
    cathode.closeSubpath();
    for (const QPainterPath *leg : {&anode, &cathode}) {
        p.setPen(Qt::NoPen);
        p.setBrush(metal);
        p.drawPath(*leg);
        stroke(*leg, outline, 0.35);
    }

    p.setPen(Qt::NoPen);
    p.setBrush(epoxy);
    p.drawPath(rim);
    p.drawPath(dome);

    // Lead frame inside, seen through the epoxy.
    const QColor inner(196, 150, 160);
    QPainterPath leftSupport; // a stalk carrying the reflector cup
    leftSupport.moveTo(114, 320);
    leftSupport.lineTo(114, 262);
    leftSupport.lineTo(140, 236);
    leftSupport.lineTo(140, 222);
    leftSupport.lineTo(134, 194);
    leftSupport.lineTo(141, 194);
    leftSupport.lineTo(151, 215);
    leftSupport.lineTo(169, 215);
    leftSupport.lineTo(177, 194);
    leftSupport.lineTo(184, 194);
    leftSupport.lineTo(180, 222);
    leftSupport.lineTo(180, 232);
    leftSupport.lineTo(148, 244);
    leftSupport.lineTo(123, 268);
    leftSupport.lineTo(123, 320);
    QPainterPath rightSupport;
    rightSupport.moveTo(199, 320);
    rightSupport.lineTo(199, 196);
    rightSupport.lineTo(212, 184);
    rightSupport.lineTo(212, 170);
    rightSupport.lineTo(196, 170);
    rightSupport.lineTo(196, 184);
    rightSupport.lineTo(190, 196);
    rightSupport.lineTo(190, 320);
    for (QPainterPath *part : {&leftSupport, &rightSupport}) {
        p.setPen(Qt::NoPen);
        p.setBrush(inner);
        p.drawPath(*part);
        stroke(*part, QPen(QColor(60, 20, 30), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
               0.3);
    }
    // Semiconductor crystal in the cup and the bond wire to the other support.
    p.setPen(QPen(QColor(20, 20, 90), 1.2));
    p.setBrush(QColor(40, 40, 200));
    p.drawRoundedRect(QRectF(154, 203, 12, 10), 2, 2);
    {
        QPainterPath wire(QPointF(160, 203));
        wire.cubicTo(161, 150, 195, 140, 204, 170);
        stroke(wire, QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap), 0.3);
    }
    // A hint of gloss on the dome.
    {
        QPainterPath gloss;
        gloss.moveTo(92, 175);
        gloss.cubicTo(88, 120, 105, 80, 140, 62);
        stroke(gloss, QPen(QColor(255, 255, 255, 200), 5, Qt::SolidLine, Qt::RoundCap), 0.3);
    }
    stroke(rim, outline, 0.5);
    stroke(dome, outline, 0.5);

    // --- Labels on the right with leader lines ---
    struct Leader
    {
        const char *text;
        double baseline;
        QPointF target;
        double rise = 5; // where the line leaves the text, above the baseline
    };
    const std::array<Leader, 6> leaders{{
        {"Gehäuse, durchscheinend", 56, {216, 86}},
        {"Draht", 96, {185, 153}},
        {"Reflektorwanne", 128, {181, 196}},
        {"Halbleiterkristall", 161, {165, 210}, 1},
        {"Träger (-)", 224, {194, 236}},
        {"Träger (+)", 248, {152, 241}},
    }};
    for (const Leader &l : leaders) {
        write(QPointF(292, l.baseline), QString::fromUtf8(l.text), label);
        const QPointF start(287, l.baseline - l.rise);
        line(start, l.target, thin);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(l.target, 2.2, 2.2);
    }

    // --- Below the rim ---
    write(QPointF(242, 336), QStringLiteral("Kathode (-), abgeflachtes Gehäuse"), label);
    const QPen marker(Qt::black, 9, Qt::SolidLine, Qt::RoundCap);
    line(QPointF(40, 351), QPointF(75, 351), marker); // plus for the anode
    line(QPointF(57.5, 335), QPointF(57.5, 367), marker);
    write(QPointF(12, 392), QStringLiteral("Anode"), label);
    line(QPointF(225, 350.5), QPointF(258, 350.5),
         QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap));

    write(QPointF(300, 397), QStringLiteral("kürzer"), label);
    line(QPointF(297, 392), QPointF(216, 410), thin);

    // Reverse direction: a short wavy arrow beside the cathode leg.
    {
        QPainterPath wave(QPointF(195, 400));
        for (int i = 1; i <= 40; ++i) {
            const double t = i / 40.0;
            wave.lineTo(195 + 4.5 * std::sin(t * 3 * pi), 400 + t * 48);
        }
        stroke(wave, QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap), 0.2);
        arrowHead(p, QPointF(195, 458), QPointF(195, 440), 10, 8);
        write(QPointF(205, 452), QStringLiteral("Speerrichtung"), label);
    }
    // Conventional current flows up the anode: a long arrow beside it.
    line(QPointF(94, 470), QPointF(94, 398), QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    arrowHead(p, QPointF(94, 385), QPointF(94, 420), 15, 12);

    {
        const QString s = QStringLiteral("Stromrichtung, technisch gesehen (Flußrichtung)");
        QFont f = label;
        const double w = QFontMetricsF(f).horizontalAdvance(s);
        const double height = QFontMetricsF(f).height();
        // Keep the line readable where it crosses the anode leg.
        p.fillRect(QRectF(5, 490 - height + 4, w + 6, height), Qt::white);
        write(QPointF(8, 490), s, f);
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Application icon: a red LED from the side on a transparent background.

// Paints the icon on a size x size canvas, for a picture or for the scalable SVG.
void paintIcon(QPainter &p, int size)
{
    const double u = size / 32.0;
    // Snap to whole pixels so that straight edges stay crisp at every size. Across, positions are
    // rounded from the middle outwards, so that the LED stays symmetric at odd scales (22, 24 px).
    const double middle = size / 2;
    auto snap = [&](double v) { return std::round(v * u); };
    auto sx = [&](double x) { return middle + std::round((x - 16) * u); };
    auto rect = [&](double x0, double y0, double x1, double y1) {
        return QRectF(sx(x0), snap(y0), sx(x1) - sx(x0), snap(y1) - snap(y0));
    };

    // Leg stubs.
    p.fillRect(rect(11, 27, 13, 32), Qt::black);
    p.fillRect(rect(19, 27, 21, 32), Qt::black);

    // Rim, then the dome standing on it; each a darker outline around pure red.
    const QColor red(255, 0, 0), edge(150, 0, 0);
    const double line = std::max(1.0, std::round(u * 0.75));
    p.setPen(Qt::NoPen);
    p.fillRect(rect(6, 23, 26, 27), edge);
    p.fillRect(rect(6, 23, 26, 27).adjusted(line, line, -line, -line), red);
    auto dome = [&](double inset) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        const double r = sx(24) - middle - inset;
        path.addEllipse(QPointF(middle, snap(10)), r, r);
        path.addRect(QRectF(sx(8) + inset, snap(10), 2 * r, snap(23) - snap(10)));
        return path.simplified();
    };
    p.setBrush(edge);
    p.drawPath(dome(0));
    p.setBrush(red);
    p.drawPath(dome(line));
    p.fillRect(rect(8, 23, 24, 23).adjusted(line, 0, -line, line), red);

    // Lead frame lines inside the body, the right one mirroring the left.
    const QColor frame(179, 139, 139);
    const double w = std::max(1.0, std::round(u * 0.6));
    p.fillRect(QRectF(sx(12), snap(16), w, snap(26) - snap(16)), frame);
    p.fillRect(QRectF(sx(12), snap(16), sx(16) - sx(12), w), frame);
    p.fillRect(QRectF(sx(20) - w, snap(13), w, snap(26) - snap(13)), frame);

    // Gloss on the dome.
    if (size >= 48) {
        QPainterPath gloss;
        gloss.addEllipse(QRectF(10.2 * u, 4.5 * u, 2.6 * u, 9 * u));
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawPath(gloss);
    } else {
        p.fillRect(QRectF(sx(11), snap(6), w, snap(11) - snap(6)), QColor(255, 150, 150));
    }
}

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintIcon(p, size);
    return img;
}

// The scalable icon: the same drawing, as the large sizes show it, in a 256 x 256 view box.
bool saveIconSvg(const QString &path)
{
    constexpr int size = 256;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("ledcalc"));
    svg.setDescription(QStringLiteral("A red LED seen from the side"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    paintIcon(p, size);
    return p.end();
}

// ---------------------------------------------------------------------------------------------

// The picture as a JPEG at quality 92 decodes to.
QImage throughJpeg(const QImage &img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 92))
        return {};
    return QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGB32);
}

bool savePicture(QImage out, const QString &path)
{
    out.setDotsPerMeterX(3780); // 96 dpi
    out.setDotsPerMeterY(3780);
    return !out.isNull() && out.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    // Only fonts and raster painting are needed, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QString uiDir =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LEDCALC_UI_DIR);
    const QDir dir(uiDir);
    if (!dir.mkpath(QStringLiteral("pictures")) || !dir.mkpath(QStringLiteral("icons"))) {
        err << "cannot create folders in " << uiDir << "\n";
        return 1;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("Comic Neue")))
        err << "note: font \"Comic Neue\" (Debian: fonts-comic-neue) not found, using a fallback\n";

    bool ok = true;
    auto save = [&](const QImage &img, const QString &name) {
        const QString path = dir.filePath(QStringLiteral("pictures/") + name);
        if (!savePicture(img, path)) {
            err << "cannot write " << path << "\n";
            ok = false;
        }
    };
    auto picture = [&](const QImage &img, const char *name) {
        const QImage decoded = throughJpeg(img);
        save(decoded, QLatin1String(name) + QStringLiteral(".png"));
        return decoded;
    };

    const std::array<LedStyle, 5> leds{{
        {"led_red", 64, 158, {0.93, 0.07, 0.10}, 0.05, 11},
        {"led_yellow", 64, 166, {1.0, 0.87, 0.05}, 0.05, 12},
        {"led_blue", 67, 146, {0.10, 0.30, 0.95}, 0.05, 13},
        {"led_white", 64, 166, {0.90, 0.91, 0.93}, 0.03, 14},
        {"led_green", 69, 154, {0.12, 0.78, 0.22}, 0.05, 15},
    }};
    const QSize ledBox(34, 82); // the LED images on the form
    for (const LedStyle &s : leds) {
        const QImage photo = picture(drawLedPhoto(s), s.file);
        const QSize shown = fittedSize(photo.size(), ledBox);
        save(QPixmap::fromImage(photo)
                 .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .toImage(),
             QLatin1String(s.file) + QStringLiteral("_shown.png"));
    }
    picture(drawColourTable(), "colour_table");
    picture(drawLedDrawing(), "led_drawing");
    picture(drawResistorPhoto(), "resistor");

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = dir.filePath(QStringLiteral("icons/ledcalc_%1.png").arg(size));
        if (!drawIcon(size).save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            ok = false;
        }
    }
    const QString svgPath = dir.filePath(QStringLiteral("icons/ledcalc.svg"));
    if (!saveIconSvg(svgPath)) {
        err << "cannot write " << svgPath << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
