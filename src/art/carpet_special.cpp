// Special carpets (levels 20-24): round mandala, runner, star, scene rug and oval garden.
#include <cmath>

#include "art/carpet.h"
#include "art/carpet_designs.h"
#include "art/carpet_kit.h"
#include "art/noise.h"

namespace art {

namespace {

using kit::Rect;

constexpr float kTau = 6.2831853f;

void ringOfDots(Image& img, P c, float r, int n, float dot, Rgba colour, float phase = 0) {
  for (int k = 0; k < n; ++k) {
    const float a = phase + k * kTau / n;
    fillCircle(img, c.x + std::cos(a) * r, c.y + std::sin(a) * r, dot, colour);
  }
}

void mandala(Image& img) {
  const Rgba indigo = hex(0x283169), turquoise = hex(0x2EA6A0), saffron = hex(0xF4A62A), magenta = hex(0xC2306B),
             ivory = hex(0xFBF1DE);
  const P c{img.w * 0.5f, img.h * 0.5f};
  const float R = std::min(img.w, img.h) * 0.5f - 3;
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R, 64, 0.03f); }, indigo);
  ringOfDots(img, c, R * 0.94f, 64, R * 0.018f, ivory);
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R * 0.9f, 24, 0.16f); }, turquoise);
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R * 0.8f, 24, 0.16f, kTau / 48); }, saffron);
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R * 0.74f, 16, 0.45f); }, magenta);
  kit::fillPolar(img, c, R, [&](float a) { return kit::lobed(a, R * 0.6f, 16, 0.4f, kTau / 32); }, ivory);
  ringOfDots(img, c, R * 0.66f, 16, R * 0.022f, saffron, kTau / 32);
  fillCircle(img, c.x, c.y, R * 0.46f, indigo);
  fillPolygon(img, starPoints(c, R * 0.44f, R * 0.3f, 12), turquoise);
  fillPolygon(img, starPoints(c, R * 0.36f, R * 0.22f, 12, -75), saffron);
  ringOfDots(img, c, R * 0.39f, 24, R * 0.012f, ivory);
  kit::rosette(img, c, R * 0.24f, 8, magenta, saffron);
  fillCircle(img, c.x, c.y, R * 0.05f, indigo);
  kit::weave(img, {0, 0, static_cast<float>(img.w), static_cast<float>(img.h)}, 20);
}

void runner(Image& img) {
  const Rgba madder = hex(0xA6322F), indigo = hex(0x23305A), ivory = hex(0xF3E7CE), saffron = hex(0xE3A53B);
  const float fr = static_cast<float>(carpetFringe(img.h));
  const float bw = img.w * 0.56f;
  const Rect body{(img.w - bw) / 2, fr, bw, img.h - 2 * fr};
  kit::fringe(img, body, ivory, 21);
  fillRect(img, body.x, body.y, body.w, body.h, indigo);
  const float b = body.w * 0.13f;
  kit::teeth(img, {body.x, body.y, b * 0.5f, body.h}, b * 0.5f, true, true, saffron);
  kit::teeth(img, {body.x + body.w - b * 0.5f, body.y, b * 0.5f, body.h}, b * 0.5f, false, true, saffron);
  const Rect field = body.inset(b);
  fillRect(img, field.x - 4, field.y - 4, field.w + 8, field.h + 8, ivory);
  fillRect(img, field.x, field.y, field.w, field.h, madder);
  for (int k = 0; k < 4; ++k) {
    const P c{field.cx(), field.y + field.h * (k + 0.5f) / 4};
    const float r = field.w * 0.42f;
    fillPolygon(img, regularPolygon(c, r, 8, 22.5f), indigo);
    fillPolygon(img, regularPolygon(c, r * 0.88f, 8, 22.5f), ivory);
    fillPolygon(img, regularPolygon(c, r * 0.8f, 8, 22.5f), k % 2 ? saffron : indigo);
    kit::nordicStar(img, c, r * 0.7f, k % 2 ? madder : ivory);
    kit::diamond(img, c, r * 0.12f, r * 0.12f, k % 2 ? indigo : saffron);
    if (k < 3) kit::steppedDiamond(img, {c.x, c.y + field.h / 8}, field.w * 0.1f, 2, saffron);
  }
  kit::weave(img, body, 21);
}

void star(Image& img) {
  const Rgba navy = hex(0x1C2A52), gold = hex(0xE8B64C), ivory = hex(0xF7ECD6), red = hex(0xB0303A);
  const P c{img.w * 0.5f, img.h * 0.5f};
  const float R = std::min(img.w, img.h) * 0.5f - 4;
  fillPolygon(img, starPoints(c, R, R * 0.7f, 8, -90), gold, 6);
  fillPolygon(img, starPoints(c, R * 0.95f, R * 0.665f, 8, -90), navy, 4);
  fillPolygon(img, starPoints(c, R * 0.78f, R * 0.55f, 8, -90), ivory, 3);
  fillPolygon(img, starPoints(c, R * 0.74f, R * 0.52f, 8, -90), red, 3);
  for (int k = 0; k < 8; ++k) {
    const float a = -kTau / 4 + k * kTau / 8;
    kit::diamond(img, {c.x + std::cos(a) * R * 0.82f, c.y + std::sin(a) * R * 0.82f}, R * 0.035f, R * 0.035f, gold);
    fillPolygon(img, starPoints({c.x + std::cos(a) * R * 0.6f, c.y + std::sin(a) * R * 0.6f}, R * 0.07f, R * 0.03f, 4,
                                a * 57.29578f),
                ivory);
  }
  fillCircle(img, c.x, c.y, R * 0.48f, navy);
  fillPolygon(img, starPoints(c, R * 0.46f, R * 0.32f, 16), gold);
  fillCircle(img, c.x, c.y, R * 0.32f, navy);
  kit::rosette(img, c, R * 0.28f, 8, ivory, red);
  fillPolygon(img, starPoints(c, R * 0.1f, R * 0.05f, 8), gold);
  kit::weave(img, {0, 0, static_cast<float>(img.w), static_cast<float>(img.h)}, 22);
}

void sceneRug(Image& img) {
  const Rgba green = hex(0x3C6E47), leaf = hex(0x6FA35A), cream = hex(0xF6EEDB), rose = hex(0xE07A7A),
             sky = hex(0x8FCDE8), sun = hex(0xF7C548), hill = hex(0x7DB65E), far = hex(0x9CC98A),
             roof = hex(0xC44536), wall = hex(0xF3E3C3), river = hex(0x4D9DE0);
  const float fr = static_cast<float>(carpetFringe(img.h));
  const Rect body{0, fr, static_cast<float>(img.w), img.h - 2 * fr};
  kit::fringe(img, body, cream, 23);
  fillRect(img, body.x, body.y, body.w, body.h, green);
  const float b = body.w * 0.07f;
  kit::aroundBorder(body, b, b * 1.2f, [&](P c, float s) {
    kit::rosette(img, c, s * 0.3f, 5, rose, cream);
  });
  const Rect f = body.inset(b);
  const float horizon = f.y + f.h * 0.38f;
  kit::shade(img, f, [&](float x, float y) {
    const float u = (x - f.x) / f.w;
    const float farHill = horizon - f.h * (0.06f + 0.04f * std::sin(u * 7 + 1));
    const float nearHill = horizon + f.h * (0.05f + 0.05f * std::sin(u * 4.5f + 2.5f));
    const float riverMid = f.x + f.w * (0.5f + 0.25f * std::sin((y - horizon) / f.h * 6));
    const float riverHalf = f.w * 0.02f + (y - horizon) / f.h * f.w * 0.16f;
    if (y < farHill) return mix(sky, cream, clamp01((y - f.y) / (farHill - f.y)) * 0.6f);
    if (y < nearHill) return far;
    if (y > nearHill + f.h * 0.04f && std::fabs(x - riverMid) < riverHalf) return river;
    return mix(hill, green, clamp01((y - nearHill) / f.h) * 0.8f);
  });
  const P sc{f.x + f.w * 0.78f, f.y + f.h * 0.12f};
  for (int k = 0; k < 12; ++k) {
    const float a = k * kTau / 12;
    strokeLine(img, {sc.x + std::cos(a) * f.w * 0.1f, sc.y + std::sin(a) * f.w * 0.1f},
               {sc.x + std::cos(a) * f.w * 0.14f, sc.y + std::sin(a) * f.w * 0.14f}, 6, sun);
  }
  fillCircle(img, sc.x, sc.y, f.w * 0.08f, sun);
  for (int k = 0; k < 2; ++k) {
    const P cc{f.x + f.w * (0.22f + k * 0.3f), f.y + f.h * (0.1f + k * 0.08f)};
    fillEllipse(img, cc.x, cc.y, f.w * 0.1f, f.w * 0.035f, cream);
    fillCircle(img, cc.x - f.w * 0.03f, cc.y - f.w * 0.02f, f.w * 0.045f, cream);
    fillCircle(img, cc.x + f.w * 0.03f, cc.y - f.w * 0.03f, f.w * 0.05f, cream);
  }
  const P hc{f.x + f.w * 0.28f, horizon + f.h * 0.02f};
  const float hs = f.w * 0.2f;
  fillRect(img, hc.x - hs / 2, hc.y - hs * 0.5f, hs, hs * 0.6f, wall);
  const P rf[3] = {{hc.x - hs * 0.62f, hc.y - hs * 0.48f}, {hc.x + hs * 0.62f, hc.y - hs * 0.48f},
                   {hc.x, hc.y - hs * 0.98f}};
  fillPolygon(img, rf, roof);
  fillRect(img, hc.x - hs * 0.1f, hc.y - hs * 0.2f, hs * 0.2f, hs * 0.3f, roof);
  fillRect(img, hc.x + hs * 0.2f, hc.y - hs * 0.38f, hs * 0.16f, hs * 0.14f, sky);
  for (int k = 0; k < 4; ++k) {
    const P t{f.x + f.w * (0.08f + k * 0.28f + (k > 1 ? 0.1f : 0)), horizon + f.h * (0.14f + (k % 2) * 0.06f)};
    fillRect(img, t.x - 6, t.y - f.w * 0.02f, 12, f.w * 0.08f, hex(0x7A4E2D));
    fillCircle(img, t.x, t.y - f.w * 0.06f, f.w * 0.07f, green);
    fillCircle(img, t.x - f.w * 0.02f, t.y - f.w * 0.08f, f.w * 0.04f, leaf);
  }
  Rng rng(23);
  for (int k = 0; k < 60; ++k) {
    const P p{f.x + rng.range(0.04f, 0.96f) * f.w, horizon + f.h * rng.range(0.3f, 0.95f)};
    fillCircle(img, p.x, p.y, rng.range(4, 8), k % 3 ? rose : sun);
  }
  kit::weave(img, body, 23);
}

void ovalGarden(Image& img) {
  const Rgba sage = hex(0x5E8B62), cream = hex(0xF7EEDB), rose = hex(0xD9677A), gold = hex(0xE7B54C),
             plum = hex(0x6A3D5E);
  const P c{img.w * 0.5f, img.h * 0.5f};
  const float rx = img.w * 0.5f - 3, ry = img.h * 0.5f - 3;
  fillEllipse(img, c.x, c.y, rx, ry, plum);
  fillEllipse(img, c.x, c.y, rx * 0.97f, ry * 0.975f, gold);
  fillEllipse(img, c.x, c.y, rx * 0.95f, ry * 0.96f, sage);
  for (int k = 0; k < 40; ++k) {  // wreath of leaves and flowers
    const float a = k * kTau / 40;
    const P p{c.x + std::cos(a) * rx * 0.86f, c.y + std::sin(a) * ry * 0.88f};
    if (k % 2) kit::rosette(img, p, rx * 0.055f, 5, rose, gold);
    else fillEllipse(img, p.x, p.y, rx * 0.03f, rx * 0.03f, cream);
  }
  fillEllipse(img, c.x, c.y, rx * 0.74f, ry * 0.78f, cream);
  for (int k = 0; k < 8; ++k) {
    const float a = k * kTau / 8;
    const P p{c.x + std::cos(a) * rx * 0.45f, c.y + std::sin(a) * ry * 0.5f};
    fillEllipse(img, (p.x + c.x) / 2, (p.y + c.y) / 2, rx * 0.12f, rx * 0.12f, withAlpha(sage, 0.55f));
    kit::rosette(img, p, rx * 0.1f, 6, k % 2 ? rose : plum, gold);
  }
  kit::rosette(img, c, rx * 0.24f, 10, rose, gold);
  kit::rosette(img, c, rx * 0.12f, 6, plum, cream);
  kit::weave(img, {0, 0, static_cast<float>(img.w), static_cast<float>(img.h)}, 24);
  kit::clipTo(img, [&](float x, float y) { return sdEllipse(x, y, c.x, c.y, rx, ry); });
}

}  // namespace

void drawSpecialCarpet(int level, Image& img) {
  using Design = void (*)(Image&);
  static constexpr Design designs[] = {mandala, runner, star, sceneRug, ovalGarden};
  designs[level - 20](img);
}

}  // namespace art
