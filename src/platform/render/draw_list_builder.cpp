/*
 * Rebuilds the draw commands for one picture from scratch on each call: world renderers first,
 * then the UI. buildDrawList sets up a WorldView from the main camera, sorts the renderers and
 * hands each to the draw function for its type, which turns world units into pixels and appends at
 * most one command. The canvases follow as object trees whose rectangles are already in screen
 * pixels and only need their y flipped. Layering rests on the sequence of the commands, so the
 * sorts and the order of calls matter. The first drawn picture marked as filling the window also
 * becomes the backdrop.
 */
#include "platform/render/draw_list_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace eng {

namespace {

Color32 toColor32(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

// Maps world points to logical-screen pixels with y pointing down. With unitsHigh 10, a point 5
// units above the camera gives 0.5 - 5/10 = 0, the top edge, and one 5 units below gives
// kScreenHeight. z plays no part here; depth counts only in the sort of buildDrawList.
struct WorldView {
  Vec3 camera;
  float unitsHigh = 10, unitsWide = 10;
  Vec2 toPixels(Vec3 w) const {
    return {((w.x - camera.x) / unitsWide + 0.5f) * kScreenWidth, (0.5f - (w.y - camera.y) / unitsHigh) * kScreenHeight};
  }
};

// The corners must go round the quad in order, because the triangles 0-1-2 and 0-2-3 share the
// diagonal from p[0] to p[2]. Indices start after the vertices already present, so several quads
// can share one command: the second gets 4, 5, 6, 4, 6, 7.
void addQuad(DrawCommand& cmd, const Vec2 p[4], const Vec2 uv[4], Color32 color) {
  const int base = static_cast<int>(cmd.vertices.size());
  for (int i = 0; i < 4; ++i) cmd.vertices.push_back({p[i], color, uv[i]});
  for (int i : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(base + i);
}

void drawSprite(const SpriteRenderer& r, const WorldView& view, DrawList& out) {
  if (!r.sprite || !r.sprite->texture) return;
  const Sprite& s = *r.sprite;
  Vec2 p[4];
  // The result can be ignored: corners() fails only without a sprite, which was ruled out above.
  r.corners(p);
  for (Vec2& corner : p) corner = view.toPixels({corner.x, corner.y, 0});
  const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
  float u0 = s.rect.x / tw, u1 = (s.rect.x + s.rect.w) / tw;
  const float v0 = s.rect.y / th, v1 = (s.rect.y + s.rect.h) / th;
  // Mirrors through the texture coordinates, so the quad keeps its place and corner order.
  if (r.flipX) std::swap(u0, u1);
  const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  DrawCommand cmd;
  cmd.texture = s.texture.get();
  addQuad(cmd, p, uv, toColor32(r.color));
  out.commands.push_back(std::move(cmd));
}

void drawMesh(const MeshRenderer& r, const WorldView& view, DrawList& out) {
  auto* filter = r.object().get<MeshFilter>();
  if (!filter || !filter->sharedMesh) return;
  const Mesh& mesh = *filter->sharedMesh;
  const Affine m = r.object().localToWorld();
  DrawCommand cmd;
  Color tint;
  if (r.material) {
    tint = r.material->color;
    if (auto tex = r.material->texture("_MainTex")) cmd.texture = tex.get();
  }
  const Color32 c = toColor32(tint);
  // A mesh may have fewer uvs than vertices; the rest get a default coordinate instead of a read
  // past the end.
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    cmd.vertices.push_back({view.toPixels(m.apply(mesh.vertices[i])), c, i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{}});
  // Copied without an offset, which is right only because this command holds no vertices but the
  // mesh's own.
  cmd.indices = mesh.triangles;
  out.commands.push_back(std::move(cmd));
}

// A filled disc as a fan of triangles.
void addDisc(DrawCommand& cmd, Vec2 centre, float radius, Color32 color) {
  constexpr int kSides = 16;
  const int base = static_cast<int>(cmd.vertices.size());
  cmd.vertices.push_back({centre, color, {0.5f, 0.5f}});
  for (int k = 0; k < kSides; ++k) {
    const float a = 6.2831853f * static_cast<float>(k) / kSides;
    cmd.vertices.push_back({centre + Vec2{std::cos(a), std::sin(a)} * radius, color, {0.5f, 0.5f}});
  }
  // Rim vertex k sits at base + 1 + k, after the centre. The modulo closes the fan: for k = 15 the
  // triangle is 0, 16, 1.
  for (int k = 0; k < kSides; ++k)
    for (int i : {0, 1 + k, 1 + (k + 1) % kSides}) cmd.indices.push_back(base + i);
}

void drawLine(const LineRenderer& r, const WorldView& view, DrawList& out) {
  const std::size_t n = r.points.size();
  // Also keeps at() below from dividing by zero for a single point.
  if (n < 2) return;
  DrawCommand cmd;
  // The vertical scale serves for widths in both directions, because unitsWide is unitsHigh times
  // the screen's aspect.
  const float pxPerUnit = kScreenHeight / view.unitsHigh;
  auto mix = [&](float t) {
    return Color{lerp(r.startColor.r, r.endColor.r, t), lerp(r.startColor.g, r.endColor.g, t),
                 lerp(r.startColor.b, r.endColor.b, t), lerp(r.startColor.a, r.endColor.a, t)};
  };
  // Progress counts points, not distance: three points give 0, 0.5 and 1 however far apart they
  // lie, so width and colour change by equal steps per segment.
  auto at = [&](std::size_t i) { return static_cast<float>(i) / static_cast<float>(n - 1); };
  auto halfWidth = [&](float t) { return lerp(r.startWidth, r.endWidth, t) * pxPerUnit * 0.5f; };
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float t0 = at(i), t1 = at(i + 1);
    const Vec2 a = view.toPixels(r.points[i]), b = view.toPixels(r.points[i + 1]);
    Vec2 d = b - a;
    const float len = d.length();
    // Too short to give a direction, and len is a divisor below. With roundJoins the points still
    // get their discs.
    if (len < 1e-4f) continue;
    const Vec2 nrm{-d.y / len, d.x / len};
    const float w0 = halfWidth(t0), w1 = halfWidth(t1);
    const Color32 c0 = toColor32(mix(t0)), c1 = toColor32(mix(t1));
    // Square ends: each segment is extended by half its width so that joints close; round
    // ends and joints get a disc on every point instead.
    const float extend = r.roundJoins ? 0.0f : 1.0f;
    const Vec2 ext0 = d * (extend * w0 / len), ext1 = d * (extend * w1 / len);
    const int base = static_cast<int>(cmd.vertices.size());
    cmd.vertices.push_back({a - ext0 + nrm * w0, c0, {0, 0}});
    cmd.vertices.push_back({b + ext1 + nrm * w1, c1, {1, 0}});
    cmd.vertices.push_back({b + ext1 - nrm * w1, c1, {1, 1}});
    cmd.vertices.push_back({a - ext0 - nrm * w0, c0, {0, 1}});
    for (int k : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(base + k);
  }
  if (r.roundJoins)
    for (std::size_t i = 0; i < n; ++i) addDisc(cmd, view.toPixels(r.points[i]), halfWidth(at(i)), toColor32(mix(at(i))));
  out.commands.push_back(std::move(cmd));
}

// Puts the quads of all particles into one command, since they share one texture.
void drawParticles(const ParticleSystem& ps, const WorldView& view, DrawList& out) {
  if (ps.particles().empty()) return;
  const auto& s = ps.settings;
  DrawCommand cmd;
  if (s.sprite) cmd.texture = s.sprite->texture.get();
  Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (s.sprite && s.sprite->texture) {
    const float tw = static_cast<float>(s.sprite->texture->width()), th = static_cast<float>(s.sprite->texture->height());
    const IntRect& rc = s.sprite->rect;
    uv[0] = {rc.x / tw, rc.y / th};
    uv[1] = {(rc.x + rc.w) / tw, rc.y / th};
    uv[2] = {(rc.x + rc.w) / tw, (rc.y + rc.h) / th};
    uv[3] = {rc.x / tw, (rc.y + rc.h) / th};
  }
  for (const auto& p : ps.particles()) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float half = lerp(s.startSize, s.endSize, t) * 0.5f;
    const Color c = Color{lerp(s.startColor.r, s.endColor.r, t), lerp(s.startColor.g, s.endColor.g, t),
                          lerp(s.startColor.b, s.endColor.b, t), lerp(s.startColor.a, s.endColor.a, t)} *
                    p.tint;
    // Half the size is folded into cs and sn, so the corners below are a square scaled and turned
    // counter-clockwise in one step. At rotation 0 and size 0.3 the first corner is (-0.15, 0.15).
    const float rad = p.rotation * kDegToRad, cs = std::cos(rad) * half, sn = std::sin(rad) * half;
    const Vec3 corners[4] = {{-cs - sn, -sn + cs, 0}, {cs - sn, sn + cs, 0}, {cs + sn, sn - cs, 0}, {-cs + sn, -sn - cs, 0}};
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = view.toPixels(p.position + corners[i]);
    addQuad(cmd, px, uv, toColor32(c));
  }
  out.commands.push_back(std::move(cmd));
}

// The quad just drawn as the window's backdrop, unless an earlier picture already is.
void takeBackdrop(std::size_t commandsBefore, DrawList& out) {
  // A draw function may have returned without adding a command; back() would then be another
  // picture, or invalid on an empty list. As the world is drawn before the UI, its pictures take
  // precedence.
  if (out.backdrop || out.commands.size() == commandsBefore) return;
  const DrawCommand& quad = out.commands.back();
  Backdrop b;
  b.texture = quad.texture;
  b.color = quad.vertices[0].color;
  // The quad's corners in order: top left, top right, bottom right, bottom left.
  const Vertex& topLeft = quad.vertices[0];
  const Vertex& bottomRight = quad.vertices[2];
  // Spans two opposite corners, so it describes the quad only while that stands upright.
  b.place = {topLeft.pos.x, topLeft.pos.y, bottomRight.pos.x - topLeft.pos.x, bottomRight.pos.y - topLeft.pos.y};
  b.uv0 = topLeft.uv;
  b.uv1 = bottomRight.uv;
  out.backdrop = b;
}

// UI: an element's rectangle is in screen pixels with the origin at the bottom left.
Vec2 uiToPixels(Vec2 screen) { return {screen.x, kScreenHeight - screen.y}; }

void drawImage(const Image& img, const Color& tint, DrawList& out) {
  Rect r = img.screenRect();
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (img.sprite && img.sprite->texture) {
    const float tw = static_cast<float>(img.sprite->texture->width()), th = static_cast<float>(img.sprite->texture->height());
    const IntRect& rc = img.sprite->rect;
    u0 = rc.x / tw;
    u1 = (rc.x + rc.w) / tw;
    v0 = rc.y / th;
    v1 = (rc.y + rc.h) / th;
  }
  const float fill = std::clamp(img.fillAmount, 0.0f, 1.0f);
  // Rectangle and texture range are cut by the same share, so a partly filled image is cropped,
  // not squeezed.
  if (img.fillMethod == Image::Fill::Horizontal) {
    r.w *= fill;
    u1 = lerp(u0, u1, fill);
  } else if (img.fillMethod == Image::Fill::Vertical) {
    // r.y is the bottom edge, so a smaller height keeps the lower part, and v0 moves towards v1 to
    // match. With v from 0 to 1 and a fill of 0.25, v0 becomes 0.75 and the bottom quarter shows.
    r.h *= fill;
    v0 = lerp(v1, v0, fill);
  }
  // A fill of 0 in either direction ends here without a command.
  if (r.w <= 0 || r.h <= 0) return;
  const Vec2 p[4] = {uiToPixels({r.x, r.y + r.h}), uiToPixels({r.x + r.w, r.y + r.h}), uiToPixels({r.x + r.w, r.y}),
                     uiToPixels({r.x, r.y})};
  const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  DrawCommand cmd;
  if (img.sprite) cmd.texture = img.sprite->texture.get();
  addQuad(cmd, p, uv, toColor32(img.color * tint));
  out.commands.push_back(std::move(cmd));
}

void drawText(const Text& text, DrawList& out) {
  if (text.text.empty()) return;
  const Rect r = text.screenRect();
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.text = text.text;
  cmd.fontSize = text.fontSize * text.object().lossyScale().y;
  cmd.textColor = toColor32(text.color);
  // The box is placed by its top edge, so the height is subtracted too: r.y 100 and r.h 40 give
  // kScreenHeight - 140.
  cmd.box = {r.x, kScreenHeight - (r.y + r.h), r.w, r.h};
  cmd.align = text.align;
  out.commands.push_back(std::move(cmd));
}

// Draws the object's components in their order, then its children after them; an inactive object
// ends its whole branch. The button tint reaches only images on the same object: its texts and its
// children keep their own colours.
void drawUiTree(const SceneObject& o, DrawList& out) {
  if (!o.activeInHierarchy()) return;
  const Button* button = o.get<Button>();
  Color tint;
  if (button && !button->interactable) tint = {0.55f, 0.55f, 0.58f, 0.85f};
  else if (button && button->pressed()) tint = {0.85f, 0.85f, 0.85f, 1};
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* img = dynamic_cast<const Image*>(c.get())) {
      const std::size_t before = out.commands.size();
      drawImage(*img, tint, out);
      if (img->fillsWindow) takeBackdrop(before, out);
    }
    else if (auto* txt = dynamic_cast<const Text*>(c.get())) drawText(*txt, out);
  }
  for (const SceneObject* ch : o.children()) drawUiTree(*ch, out);
}

}  // namespace

// Without a main camera the world is skipped and clearColor keeps its previous value, but the UI
// is still drawn.
void buildDrawList(Engine& engine, DrawList& out) {
  out.commands.clear();
  out.backdrop.reset();
  Camera* cam = engine.mainCamera();
  if (cam) {
    out.clearColor = toColor32(cam->background);
    WorldView view;
    view.camera = cam->object().position();
    view.unitsHigh = cam->orthographicSize * 2;
    view.unitsWide = view.unitsHigh * cam->aspect();
    std::vector<Renderer*> renderers = engine.findComponents<Renderer>();
    // Larger z is farther away, as the camera looks along +z (see Camera::screenPointToRay), so it
    // goes first. Full ties keep the order findComponents returned.
    std::stable_sort(renderers.begin(), renderers.end(), [&](Renderer* a, Renderer* b) {
      const int la = engine.sortingLayerIndex(a->sortingLayer), lb = engine.sortingLayerIndex(b->sortingLayer);
      if (la != lb) return la < lb;
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return a->object().position().z > b->object().position().z;
    });
    for (Renderer* r : renderers) {
      if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
        const std::size_t before = out.commands.size();
        drawSprite(*s, view, out);
        if (s->fillsWindow) takeBackdrop(before, out);
      }
      else if (auto* m = dynamic_cast<MeshRenderer*>(r)) drawMesh(*m, view, out);
      else if (auto* l = dynamic_cast<LineRenderer*>(r)) drawLine(*l, view, out);
      else if (auto* p = dynamic_cast<ParticleSystem*>(r)) drawParticles(*p, view, out);
    }
  }
  std::vector<ScreenCanvas*> canvases = engine.findComponents<ScreenCanvas>();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](ScreenCanvas* a, ScreenCanvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (ScreenCanvas* c : canvases) drawUiTree(c->object(), out);
}

}  // namespace eng
