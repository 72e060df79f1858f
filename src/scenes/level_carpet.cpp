// A level's carpet and everything that lies on it: the shadow, the carpet itself, the stains,
// the water film, the dirt canvases (erasing dust and wet layers, the painted soap layer), the
// foam, the waste and the clean look. Shaped carpets get their layers cut to their outline.
#include "art/dirt.h"
#include "art/foam.h"
#include "art/particles.h"
#include "art/room.h"
#include "canvas/TavrinMasking.h"
#include "canvas/terynaam.h"
#include "scenes/clean_sweep.h"
#include "scenes/level_build.h"
#include "scenes/level_carpet_picture.h"
#include "scenes/level_layout.h"
#include "tools/tool_kinds.h"

namespace loom::level_kit {

namespace {

using eng::SceneObject;
using eng::Vec2;
using namespace layout;

constexpr std::uint8_t kOutsideAlpha = 0;

// The carpet picture's outline over the layer: alpha 0 outside it.
art::Image cutToOutline(art::Image layer, const art::Image& carpet) {
  for (int y = 0; y < layer.h && y < carpet.h; ++y)
    for (int x = 0; x < layer.w && x < carpet.w; ++x)
      if (carpet.px(x, y)[3] == 0) layer.px(x, y)[3] = kOutsideAlpha;
  return layer;
}

float outlineShare(const art::Image& carpet) {
  std::size_t inside = 0;
  for (std::size_t i = 3; i < carpet.rgba.size(); i += 4) inside += carpet.rgba[i] != 0;
  return carpet.rgba.empty() ? 1.0f : static_cast<float>(inside) / static_cast<float>(carpet.rgba.size() / 4);
}

struct Layers {
  LevelBuild& b;
  const LevelSceneValues& v;
  const art::Image& carpet;  // held by the build while the layers are made
  int w() const { return v.layerWidthPx(); }
  int h() const { return v.layerHeightPx(); }
  float worldW() const { return static_cast<float>(w()) / kCarpetPixelsPerUnit; }
  float worldH() const { return static_cast<float>(h()) / kCarpetPixelsPerUnit; }

  // A layer picture, shared by every rectangular carpet of its size and made per level for
  // shaped ones.
  kit::Picture image(const std::string& base, const std::function<art::Image()>& draw) {
    if (!v.shaped) return kit::cachedImage(base + (w() == 860 && h() == 1160 ? "" : "-" + std::to_string(w()) + "x" + std::to_string(h())), draw);
    const art::Image& outline = carpet;
    return kit::cachedImage(b.levelKey(base), [&] { return cutToOutline(draw(), outline); });
  }
  // A layer picture made from this level's carpet itself (so it is the level's own).
  kit::Picture fromCarpet(const std::string& base, art::Image (*look)(const art::Image&, int, int)) {
    return kit::cachedImage(b.levelKey(base), [&] { return look(carpet, w(), h()); });
  }
  eng::SpritePtr sprite(const std::string& base, const std::function<art::Image()>& draw) {
    return kit::toSprite(image(base, draw), kCarpetPixelsPerUnit);
  }

  // A dirt layer that posts `ends` once done.
  SceneObject& canvas(const char* name, eng::TexturePtr tex, int order, SceneObject* follow, int radius, float complete,
                      bool erasing, Operation ends) {
    SceneObject& layer = kit::meshLayer(b.engine, name, b.carpets, {}, {worldW(), worldH()}, std::move(tex), {"Default", order});
    auto& canvas = layer.add<TavrinMasking>();
    canvas.IsRemove = erasing;
    canvas.Complete = complete;
    canvas.endsStage = ends;
    canvas.brushSize = radius;
    canvas.paintColor = erasing ? eng::Color32{0, 0, 0, 0} : eng::Color32{255, 255, 255, 255};
    canvas.isInitialAlphaZero = !erasing;
    canvas.isFollowObject = true;
    canvas.objectToFollow = follow->ref();
    layer.add<terynaam>();
    return layer;
  }

  // A stain sprite whose 2D collider the controller switches on when the spray arrives.
  SceneObject& stain(const char* name, Vec2 at, eng::SpritePtr look) {
    SceneObject& o = kit::spriteObject(b.engine, name, b.carpets, {at.x, at.y, 0}, std::move(look), {"Default", 2});
    kit::spriteCollider(o, true, 0.8f).setEnabled(false);
    // The stain fades by what the water film gains, so starting at the film's goal it is gone
    // exactly when the spray stage ends.
    o.get<eng::SpriteRenderer>()->color = {1, 1, 1, v.stainStartAlpha};
    return o;
  }

  // Foam over the carpet; where the spray washes it, it carries the "water" tag.
  SceneObject& foam(const char* name, bool washed) {
    SceneObject& o = kit::spriteObject(b.engine, name, b.carpets, {}, sprite("foam-sheet", [this] { return art::foamLayer(w(), h(), 7); }),
                                       {"Default", 3});
    if (washed) {
      o.tag = tool_kinds::kSprayGun.surface;
      kit::spriteCollider(o, true);
    }
    o.setActive(false);
    return o;
  }
};

}  // namespace

void buildCarpet(LevelBuild& b) {
  LevelController& c = b.controller;
  const LevelSceneValues& v = b.values;
  SceneObject& carpets = b.engine.create("AllCarpets");
  carpets.localPosition = kCarpetCentre;
  carpets.localScale = kCarpetStartScale;
  c.AllCarpets = carpets.ref();
  b.carpets = &carpets;

  const int cw = v.carpetWidthPx, ch = v.carpetHeightPx;
  SceneObject& shadow = kit::spriteObject(
      b.engine, "CarpetShadow", &carpets, kShadowOffset,
      level_kit::picture(v.shaped ? b.levelKey("carpet-shadow") : "carpet-shadow" + (cw == 860 && ch == 1240 ? std::string() : "-" + std::to_string(cw) + "x" + std::to_string(ch)),
                         [cw, ch] { return art::carpetShadow(cw + kShadowMarginPx, ch + kShadowExtraHeightPx); },
                         kCarpetPixelsPerUnit),
      {"Background", 1});
  shadow.get<eng::SpriteRenderer>()->color = {1, 1, 1, kShadowOpacity};
  const kit::Picture carpetPicture =
      kit::cachedImage("carpet-" + std::to_string(b.row.level), [&v, cw, ch] { return levelCarpetPicture(v, cw, ch); });
  kit::spriteObject(b.engine, "Carpet", &carpets, {}, kit::toSprite(carpetPicture, kCarpetPixelsPerUnit), {"Default", 0});
  if (v.shaped) {
    b.outlineShare = outlineShare(*carpetPicture);
    shadow.setActive(false);  // the shadow is a rectangle; a shaped carpet lies flat without it
  }

  Layers layers{b, v, *carpetPicture};
  const bool ketchupChain = !b.chainIs(Chain::Soap) && !b.chainIs(Chain::SoapMachine);
  if (ketchupChain)
    c.Ketchup = layers.stain("Ketchup", v.ketchupPlace,
                             level_kit::picture("ketchup", [] { return art::ketchupStain(240); }, kCarpetPixelsPerUnit))
                    .ref();
  if (b.chainIs(Chain::SoapMachine)) {
    c.SOAP = layers.foam("SOAP", false).ref();
    if (b.row.washesPapersAndFeet) {
      c.SmallPapers = layers.stain("SmallPapers", v.papersPlace,
                                   level_kit::picture("small-papers", [] { return art::smallPapers(260); }, kCarpetPixelsPerUnit))
                          .ref();
      c.FeetDirt = layers.stain("FeetDirt", v.feetPlace,
                                level_kit::picture("feet-dirt", [] { return art::feetMarks(230, 360); }, kCarpetPixelsPerUnit))
                       .ref();
    }
  }
  if (b.chainIs(Chain::Soap)) c.Soap = layers.foam("Soap", true).ref();

  // Spray stage: the water film's own opacity is the progress. Where the handler fills it from
  // the touched object, the film itself is the "water" surface the gun passes over.
  SceneObject& water = kit::spriteObject(b.engine, "WaterLayer", &carpets, {},
                                         layers.sprite("water-film", [&layers] { return art::waterFilm(layers.w(), layers.h()); }),
                                         {"Default", 3});
  if (b.row.sprayHandler == SprayHandler::WaterSpray) {
    water.tag = tool_kinds::kSprayGun.surface;
    kit::spriteCollider(water, true);
  }
  water.get<eng::SpriteRenderer>()->color = {1, 1, 1, 0};
  water.setActive(false);
  c.WaterLayer = water.ref();

  // Erasing layers finish at about three quarters of the carpet wiped; on a shaped carpet the
  // pixels outside the outline count as wiped from the start.
  const float share = b.outlineShare;
  const auto eraseAt = [share](float complete) { return 100 - (100 - complete) * share; };
  SceneObject& wet = layers.canvas("MaskingWater", kit::toTexture(layers.fromCarpet("wet-look", art::wetLook)),
                                   4, c.Wiper.get(), v.wiperBrushRadiusPx, eraseAt(v.wetComplete), true, Operation::WiperOut);
  wet.setActive(false);
  c.MaskingWater = wet.ref();
  const std::uint32_t seed = v.dustSeed;
  const float opacity = v.dustOpacity;
  SceneObject& dust = layers.canvas("MaskingDust",
                                    kit::toTexture(layers.image(seed == 1 ? "dust-layer" : "dust-layer-" + std::to_string(seed),
                                                                [&layers, seed, opacity] {
                                                                  art::Image img = art::dustLayer(layers.w(), layers.h(), seed);
                                                                  if (opacity < 1) art::fade(img, opacity);
                                                                  return img;
                                                                })),
                                    5, c.Brush.get(), v.dustBrushRadiusPx, eraseAt(v.dustComplete), true, Operation::BrushOut);
  c.MaskingDust = dust.ref();

  // The soap layer is painted in: it finishes when about three quarters of what lies inside
  // the outline carries foam.
  const float paintAt = 100 - (100 - v.soapComplete) * share;
  if (b.chainIs(Chain::Soap) || b.chainIs(Chain::SoapMachine)) {
    const bool machine = b.chainIs(Chain::SoapMachine);
    SceneObject& soap = layers.canvas(machine ? "MaskSoap" : "MaskingSoap",
                                      kit::toTexture(layers.image("foam-sheet", [&layers] { return art::foamLayer(layers.w(), layers.h(), 7); })),
                                      5, machine ? c.SoapMoveObj.get() : c.VacumeMoveObj.get(), v.soapBrushRadiusPx, paintAt, false,
                                      machine ? Operation::SoapMachioneWorkOut : Operation::VacumeOut);
    soap.setActive(false);
    (machine ? c.MaskSoap : c.MaskingSoap) = soap.ref();
  }

  SceneObject& wastes = b.engine.create("Wastes", &carpets);
  const art::WasteKind kinds[] = {art::WasteKind::PaperBall, art::WasteKind::Leaf, art::WasteKind::Crumbs,
                                  art::WasteKind::Wrapper, art::WasteKind::Shard};
  const int kindOrder[] = {0, 1, 2, 3, 4, 0, 1, 3, 2, 4, 1, 0};
  int i = 0;
  for (Vec2 place : v.wastePlaces) {
    const art::WasteKind kind = kinds[kindOrder[i % 12]];
    const std::uint32_t wasteSeed = static_cast<std::uint32_t>(i + 1);
    SceneObject& piece = kit::spriteObject(
        b.engine, "Waste" + std::to_string(i + 1), &wastes, {place.x, place.y, 0},
        level_kit::picture("waste-" + std::to_string(i), [kind, wasteSeed] { return art::waste(kind, wasteSeed, 120); },
                           kWastePixelsPerUnit),
        {"Default", 6});
    piece.tag = tool_kinds::kVacuum.surface;  // the scrap picker's too
    piece.localEuler = {0, 0, static_cast<float>((i * 47) % 60 - 30)};
    kit::spriteCollider(piece, true, 0.7f);
    if (b.chainIs(Chain::Scrap)) c.AllWastedObj.push_back(piece.ref());  // the picker counts down this list
    ++i;
  }

  if (!b.chainIs(Chain::Dustbin)) {
    // The clean look, brightened in by the blower where its air passes (CleanSweep).
    const kit::Picture look = layers.fromCarpet("clean-look", art::cleanLook);
    eng::SpritePtr picture = kit::toSprite(look, kCarpetPixelsPerUnit);
    SceneObject& clean = kit::spriteObject(b.engine, "CleanCarpet", &carpets, {}, picture, {"Default", 7});
    clean.tag = tool_kinds::kBlower.surface;
    auto& progress = *clean.get<eng::SpriteRenderer>();
    progress.color = {1, 1, 1, 0};
    progress.setEnabled(false);
    kit::spriteCollider(clean, true);
    // What is still to dry: the wet look where the air has not passed (its own pixels), and a
    // lighter sheen of it over the whole carpet until the stage ends (CleanSweep).
    const kit::Picture wetLook = layers.fromCarpet("wet-look", art::wetLook);
    SceneObject& rest = kit::spriteObject(b.engine, "CleanRest", &clean, {}, picture, {"Default", 8});
    rest.get<eng::SpriteRenderer>()->color = {1, 1, 1, 0};
    SceneObject& swept = kit::spriteObject(b.engine, "CleanSwept", &clean, {}, kit::toSprite(look, kCarpetPixelsPerUnit),
                                           {"Default", 9});
    SceneObject& wet = kit::spriteObject(b.engine, "CleanWet", &clean, {}, kit::toSprite(wetLook, kCarpetPixelsPerUnit),
                                         {"Default", 10});
    SceneObject& damp = kit::spriteObject(b.engine, "CleanDamp", &clean, {}, kit::toSprite(wetLook, kCarpetPixelsPerUnit),
                                          {"Default", 11});
    damp.get<eng::SpriteRenderer>()->color = {1, 1, 1, 0};
    SceneObject& gleam = kit::spriteObject(b.engine, "CleanGleam", &clean, {},
                                           level_kit::picture("soft-dot", [] { return art::softDot(128); },
                                                              128 / (2 * kBlowerAirRadius)),
                                           {"Default", 12});
    gleam.get<eng::SpriteRenderer>()->color = {1, 0.98f, 0.9f, 0};
    auto& sweep = clean.add<CleanSweep>();
    sweep.blower = c.AirBlur;
    sweep.airOffset = kBlowerAirOffset;
    sweep.airRadius = kBlowerAirRadius;
    sweep.damp = damp.get<eng::SpriteRenderer>()->ref<eng::SpriteRenderer>();
    sweep.wet = wet.get<eng::SpriteRenderer>()->ref<eng::SpriteRenderer>();
    sweep.rest = rest.get<eng::SpriteRenderer>()->ref<eng::SpriteRenderer>();
    sweep.swept = swept.get<eng::SpriteRenderer>()->ref<eng::SpriteRenderer>();
    sweep.gleam = gleam.get<eng::SpriteRenderer>()->ref<eng::SpriteRenderer>();
    clean.setActive(false);
    c.CleanCarpet = clean.ref();
  }
}

}  // namespace loom::level_kit
