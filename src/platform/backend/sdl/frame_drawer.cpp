#include "platform/backend/sdl/frame_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend/sdl/backdrop.h"
#include "platform/backend/sdl/changed_rects.h"
#include "platform/backend/sdl/sdl_texture.h"
#include "platform/render/texture.h"

namespace eng {

namespace {

constexpr float kWidth = kScreenWidth, kHeight = kScreenHeight;
// Rectangles redrawn one by one at most; beyond this share of the screen it is drawn whole.
constexpr std::size_t kMostChangedRects = 6;
constexpr double kMostChangedShare = 0.6;
// Frames of changes kept: a back buffer older than this is drawn whole (drivers keep two or three).
constexpr std::size_t kMostBufferAge = 4;
// Every draw lands this far (logical pixels) below where the list puts it. An edge that runs
// exactly through a row of pixel centres (an odd logical row at half scale, every third at 2/3)
// gets or loses that row by the rasteriser's tie rule, and a texture drawn into (the settled
// layer, a read-back) is upside down to the renderer while a window is not: the settled layer
// and the window would disagree on the row, and a thin stale line show where the layer is copied.
// Off the centres no edge ties. A 32nd of a pixel is nothing to the eye and stays above the
// rasteriser's 1/256 of a target pixel down to a scale of 1/8.
constexpr float kEdgeNudge = 1.0f / 32;

Vec2 at(const Vertex& v) { return v.pos; }

// Half the absolute cross product of two sides, so the winding of the triangle does not matter.
double triangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::abs((static_cast<double>(b.x) - a.x) * (c.y - a.y) - (static_cast<double>(c.x) - a.x) * (b.y - a.y)) * 0.5;
}

// A quad of opaque vertex colours whose corners are those of a rectangle holding the screen.
bool opaqueQuadOverScreen(const DrawCommand& command) {
  if (command.vertices.size() != 4 || command.indices.size() != 6) return false;
  float x0 = kWidth, y0 = kHeight, x1 = 0, y1 = 0;
  for (const Vertex& v : command.vertices) {
    if (v.color.a != 255) return false;
    x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
    x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
  }
  if (x0 > 0 || y0 > 0 || x1 < kWidth || y1 < kHeight) return false;
  // The comparison is exact: a turned or slanted quad has a corner off these sides and is refused,
  // because it covers less than its bounds.
  for (const Vertex& v : command.vertices)
    if ((v.pos.x != x0 && v.pos.x != x1) || (v.pos.y != y0 && v.pos.y != y1)) return false;
  // Its two triangles fill the rectangle only if their areas add up to it.
  double area = 0;
  for (std::size_t i = 0; i < 6; i += 3) {
    const auto& v = command.vertices;
    const auto& k = command.indices;
    if (k[i] < 0 || k[i] > 3 || k[i + 1] < 0 || k[i + 1] > 3 || k[i + 2] < 0 || k[i + 2] > 3) return false;
    area += triangleArea(at(v[k[i]]), at(v[k[i + 1]]), at(v[k[i + 2]]));
  }
  const double box = static_cast<double>(x1 - x0) * (y1 - y0);
  // The tolerance grows with the quad: for one of exactly the screen's size it is about 2 of
  // 2,073,600 square pixels.
  return std::abs(area - box) <= box * 1e-6;
}

// `count` vertices from `a[firstA]` and from `b[firstB]` are the same bytes.
bool sameVertices(const std::vector<SDL_Vertex>& a, std::size_t firstA, const std::vector<SDL_Vertex>& b,
                  std::size_t firstB, std::size_t count) {
  // An empty vector may return a null pointer, which memcmp must not get even for no bytes.
  // Comparing bytes tells 0.0 from -0.0, which at worst redraws a draw that looks the same.
  return count == 0 || std::memcmp(a.data() + firstA, b.data() + firstB, count * sizeof(SDL_Vertex)) == 0;
}

bool fullyTransparent(const DrawCommand& command) {
  return std::all_of(command.vertices.begin(), command.vertices.end(), [](const Vertex& v) { return v.color.a == 0; });
}

// The part of the screen inside the rectangle from (x0, y0) to (x1, y1).
Rect onScreen(float x0, float y0, float x1, float y1) {
  // A rectangle wholly off one side has both its ends clamped to the same edge, so it comes back
  // with no width or no height.
  x0 = std::clamp(x0, 0.0f, kWidth), x1 = std::clamp(x1, 0.0f, kWidth);
  y0 = std::clamp(y0, 0.0f, kHeight), y1 = std::clamp(y1, 0.0f, kHeight);
  return {x0, y0, x1 - x0, y1 - y0};
}

double overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? static_cast<double>(w) * h : 0;
}

// Where texels `texels` of a `width` x `height` texture show when the command is a rectangle with
// the texture laid straight over it (each texture coordinate following one screen axis), with a
// texel more on each side, which filtering blends in; `bounds`, all the command covers, otherwise.
Rect texelsOnScreen(const DrawCommand& command, IntRect texels, int width, int height, const Rect& bounds) {
  const std::vector<Vertex>& v = command.vertices;
  // Falling back to the bounds only costs a larger redraw; a rectangle too small would leave old
  // pixels standing.
  if (v.size() != 4 || texels.empty()) return bounds;
  float x0 = v[0].pos.x, x1 = x0, y0 = v[0].pos.y, y1 = y0;
  for (const Vertex& p : v) {
    x0 = std::min(x0, p.pos.x), x1 = std::max(x1, p.pos.x);
    y0 = std::min(y0, p.pos.y), y1 = std::max(y1, p.pos.y);
  }
  // The texture coordinate at each side, the same at both corners of that side.
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  // Each corner writes the coordinate of its two sides, so the later corner of a side overwrites
  // the earlier one; the next loop finds out whether they agreed.
  for (const Vertex& p : v) {
    if ((p.pos.x != x0 && p.pos.x != x1) || (p.pos.y != y0 && p.pos.y != y1)) return bounds;
    (p.pos.x == x0 ? u0 : u1) = p.uv.x;
    (p.pos.y == y0 ? v0 : v1) = p.uv.y;
  }
  for (const Vertex& p : v)
    if (p.uv.x != (p.pos.x == x0 ? u0 : u1) || p.uv.y != (p.pos.y == y0 ? v0 : v1)) return bounds;
  // Equal coordinates on opposite sides would divide by zero in `along`. A mirrored texture, where
  // u0 is greater than u1, is fine.
  if (x1 <= x0 || y1 <= y0 || u0 == u1 || v0 == v1) return bounds;
  const auto along = [](float s, float s0, float s1, float a, float b) { return a + (s - s0) / (s1 - s0) * (b - a); };
  // Texels 10 to 14 of a texture 100 wide widen to 9 to 15, so 0.09 to 0.15; on a quad from x = 0
  // to 200 showing all of the texture they land at 18 to 30.
  const float s0 = static_cast<float>(texels.x - 1) / width, s1 = static_cast<float>(texels.x + texels.w + 1) / width;
  const float t0 = static_cast<float>(texels.y - 1) / height, t1 = static_cast<float>(texels.y + texels.h + 1) / height;
  const float ax = along(s0, u0, u1, x0, x1), bx = along(s1, u0, u1, x0, x1);
  const float ay = along(t0, v0, v1, y0, y1), by = along(t1, v0, v1, y0, y1);
  // A mirrored texture swaps the two ends, hence the min and max. Texels that the quad does not
  // show end up with no size, and mergedRects() drops them.
  const float left = std::max(std::min(ax, bx), bounds.x), right = std::min(std::max(ax, bx), bounds.x + bounds.w);
  const float top = std::max(std::min(ay, by), bounds.y), bottom = std::min(std::max(ay, by), bounds.y + bounds.h);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// Textures are compared by address, so new pixels in the same texture go unnoticed here; take()
// asks the texture cache about those.
bool sameBackdrop(const std::optional<Backdrop>& a, const std::optional<Backdrop>& b) {
  if (!a || !b) return !a && !b;
  return a->texture == b->texture && a->place.x == b->place.x && a->place.y == b->place.y && a->place.w == b->place.w &&
         a->place.h == b->place.h && a->uv0.x == b->uv0.x && a->uv0.y == b->uv0.y && a->uv1.x == b->uv1.x &&
         a->uv1.y == b->uv1.y && a->color == b->color;
}

}  // namespace

// Bounds and area are left out because they follow from what is compared. New texels are left out
// too: take() sees those by the uploaded bytes.
bool FrameDrawer::Draw::operator==(const Draw& o) const {
  return texture == o.texture && scaleMode == o.scaleMode && text == o.text && firstVertex == o.firstVertex &&
         vertexCount == o.vertexCount && firstIndex == o.firstIndex && indexCount == o.indexCount &&
         box.x == o.box.x && box.y == o.box.y && box.w == o.box.w && box.h == o.box.h;
}

void FrameDrawer::Frame::reset() {
  // The frame counts as cleared until firstVisible() finds a draw that hides the clear colour.
  // Clearing the vectors keeps their memory, which the two swapped frames go on using.
  cleared = true;
  draws.clear();
  vertices.clear();
  indices.clear();
}

// The clear colour matters only where it is painted. Draws compare by their offsets here, so the
// vertex and index arrays must match as a whole.
bool FrameDrawer::Frame::samePicture(const Frame& o) const {
  return cleared == o.cleared && (!cleared || clear == o.clear) && draws == o.draws &&
         vertices.size() == o.vertices.size() && sameVertices(vertices, 0, o.vertices, 0, vertices.size()) &&
         indices == o.indices;
}

// A draw in the same place whose texture got new texels is not the same draw: what it shows has
// changed.
bool FrameDrawer::Frame::sameDraw(std::size_t i, const Frame& o, std::size_t j) const {
  return i < draws.size() && !draws[i].updated && samePlace(i, o, j);
}

// Compares the vertices themselves and not where they start, so a draw still matches after an
// earlier one came or went and shifted the arrays. Indices count from the draw's own first vertex
// and need no adjusting.
bool FrameDrawer::Frame::samePlace(std::size_t i, const Frame& o, std::size_t j) const {
  if (i >= draws.size() || j >= o.draws.size()) return false;
  const Draw& d = draws[i];
  const Draw& e = o.draws[j];
  return d.texture == e.texture && d.scaleMode == e.scaleMode && d.text == e.text &&
         d.vertexCount == e.vertexCount && d.indexCount == e.indexCount && d.box.x == e.box.x && d.box.y == e.box.y &&
         d.box.w == e.box.w && d.box.h == e.box.h &&
         sameVertices(vertices, d.firstVertex, o.vertices, e.firstVertex, d.vertexCount) &&
         std::equal(indices.begin() + d.firstIndex, indices.begin() + d.firstIndex + d.indexCount,
                    o.indices.begin() + e.firstIndex);
}

// Another clear colour lies under every draw, so then no draw counts as the same, and both the
// ages and the settled texture start over.
std::size_t FrameDrawer::Frame::leadingSame(const Frame& o) const {
  if (cleared != o.cleared || (cleared && clear != o.clear)) return 0;
  const std::size_t n = std::min(draws.size(), o.draws.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!sameDraw(i, o, i)) return i;
  return n;
}

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, std::size_t textureBudgetBytes)
    : renderer_(renderer), textures_(renderer, textureBudgetBytes), texts_(renderer, LOOM_FONT_PATH) {
  SDL_RendererInfo info{};
  upsideDownTargets_ = SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "software") != 0;
}

FrameDrawer::~FrameDrawer() {
  // The renderer must still exist here, since destroying it frees its textures as well.
  if (settled_.texture) SDL_DestroyTexture(settled_.texture);
}

bool FrameDrawer::take(const DrawList& list) {
  ++frame_;
  sceneChanged_ = list.sceneLoads != sceneLoads_;
  sceneLoads_ = list.sceneLoads;
  // Read before the first acquire(), so that uploads for the backdrop and for the search in
  // firstVisible() count towards this frame.
  const std::uint64_t uploadedBefore = textures_.uploadedBytes() + texts_.uploadedBytes();
  stats_ = {};
  taking_.reset();
  taking_.clear = list.clearColor;
  backdropChanged_ = !sameBackdrop(backdrop_, list.backdrop) ||
                     (list.backdrop && list.backdrop->texture && textures_.acquire(*list.backdrop->texture, frame_).updated);
  backdrop_ = list.backdrop;
  // Draws below the topmost opaque cover are never taken, so a change among them causes no redraw.
  for (std::size_t i = firstVisible(list); i < list.commands.size(); ++i) {
    const DrawCommand& command = list.commands[i];
    if (command.kind == DrawCommand::Kind::Text) {
      takeText(command);
    } else {
      takeTriangles(command);
    }
  }
  stats_.uploadedBytes = textures_.uploadedBytes() + texts_.uploadedBytes() - uploadedBefore;
  stats_.changed = stats_.uploadedBytes != 0 || backdropChanged_ || !taking_.samePicture(shown_);
  if (!stats_.changed) {
    // The picture stands still, so every draw grows older while shown_ and its serial stay;
    // replay() can then leave a kept target alone.
    for (int& age : ages_) ++age;
    return false;
  }
  // Must run before the swap below, while taking_ is the new frame and shown_ still the old one.
  findChanges();
  ++shownSerial_;
  const std::size_t same = taking_.leadingSame(shown_);
  ages_.resize(taking_.draws.size());
  // With 3 leading draws the same, ages 5, 5, 5, 2 become 6, 6, 6, 0. Ages therefore never rise
  // along the list, which settledDraws() relies on.
  for (std::size_t i = 0; i < ages_.size(); ++i) ages_[i] = i < same ? ages_[i] + 1 : 0;
  // One of the draws painted into the settled texture has changed, so its picture is void; the
  // texture itself is kept for the next build.
  if (same < settled_.draws) settled_.draws = 0;
  std::swap(taking_, shown_);
  return true;
}

void FrameDrawer::findChanges() {
  Damage damage;
  damage.serial = shownSerial_ + 1;
  damage.whole = taking_.cleared != shown_.cleared || (taking_.cleared && taking_.clear != shown_.clear);
  if (!damage.whole) {
    // The draws that stayed the same at the start and at the end of the list (a draw that comes or
    // goes shifts those after it), and in between, when as many are left on both sides, those at
    // the same place. A pixel outside every other draw's old and new bounds is covered by the same
    // draws, in the same order, with the same pixels, in both frames.
    const std::size_t n = taking_.draws.size(), m = shown_.draws.size();
    std::size_t head = 0, tail = 0;
    while (head < n && head < m && taking_.sameDraw(head, shown_, head)) ++head;
    while (head + tail < n && head + tail < m && taking_.sameDraw(n - 1 - tail, shown_, m - 1 - tail)) ++tail;
    const std::size_t taken = n - head - tail, gone = m - head - tail;
    std::vector<Rect>& changes = damage.rects;
    for (std::size_t k = 0; k < std::max(taken, gone); ++k) {
      if (taken == gone && taking_.sameDraw(head + k, shown_, head + k)) continue;
      if (taken == gone && taking_.samePlace(head + k, shown_, head + k)) {
        changes.push_back(taking_.draws[head + k].newTexels);  // only some of its texels are new
        continue;
      }
      if (k < taken) changes.push_back(taking_.draws[head + k].bounds);
      if (k < gone) changes.push_back(shown_.draws[head + k].bounds);
    }
    changes = mergedRects(std::move(changes), kMostChangedRects);
  }
  if (damage_.size() == kMostBufferAge) damage_.erase(damage_.begin());
  damage_.push_back(std::move(damage));
}

std::optional<std::vector<Rect>> FrameDrawer::damageSince(const Shown& held, Placement at) const {
  if (held.at != at) return std::nullopt;
  std::vector<Rect> rects;
  for (std::uint64_t serial = held.serial + 1; serial <= shownSerial_; ++serial) {
    const auto it = std::find_if(damage_.begin(), damage_.end(), [&](const Damage& d) { return d.serial == serial; });
    if (it == damage_.end() || it->whole) return std::nullopt;
    rects.insert(rects.end(), it->rects.begin(), it->rects.end());
  }
  rects = mergedRects(std::move(rects), kMostChangedRects);
  double changed = 0;
  for (const Rect& r : rects) changed += static_cast<double>(r.w) * r.h;
  if (changed > kMostChangedShare * kWidth * kHeight) return std::nullopt;
  return rects;
}

std::size_t FrameDrawer::firstVisible(const DrawList& list) {
  // Walks down from the top of the list; testing before the decrement lets the unsigned index
  // reach 0 without wrapping round.
  for (std::size_t i = list.commands.size(); i-- > 0;) {
    const DrawCommand& command = list.commands[i];
    if (command.kind != DrawCommand::Kind::Triangles || !opaqueQuadOverScreen(command)) continue;
    if (command.texture) {
      // Whether the pixels are opaque is known from the cache's copy, so looking for a cover may
      // already upload a texture.
      const GpuTextureCache::Copy copy = textures_.acquire(*command.texture, frame_);
      if (!copy.gpu || !copy.opaque) continue;
    }
    taking_.cleared = false;
    return i;
  }
  return 0;
}

// The pieces are in window pixels, so the renderer must be at scale 1 with the whole window as its
// viewport when this is called.
void FrameDrawer::drawBackdrop(const Letterbox& box, int width, int height) {
  if (!backdrop_) return;
  const Backdrop& b = *backdrop_;
  SDL_Texture* gpu = b.texture ? textures_.acquire(*b.texture, frame_).gpu : nullptr;
  // Without a copy the geometry would be drawn untextured, as a plain coloured area.
  if (b.texture && !gpu) return;
  const SDL_Color color{b.color.r, b.color.g, b.color.b, b.color.a};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The renderer refuses texture coordinates outside [0, 1], even by a rounding error.
  const auto u = [&](float s) { return std::clamp(b.uv0.x + s * (b.uv1.x - b.uv0.x), 0.0f, 1.0f); };
  // A share of 0.5 between coordinates 0.25 and 0.75 gives 0.5. In a mirrored copy the shares run
  // from high to low, which turns the picture round.
  const auto v = [&](float t) { return std::clamp(b.uv0.y + t * (b.uv1.y - b.uv0.y), 0.0f, 1.0f); };
  static constexpr int kCorners[6] = {0, 1, 2, 0, 2, 3};
  for (const BackdropPiece& piece : backdropPieces(b.place, box, width, height)) {
    const Rect& r = piece.window;
    const SDL_Vertex quad[4] = {{{r.x, r.y}, color, {u(piece.s0), v(piece.t0)}},
                                {{r.x + r.w, r.y}, color, {u(piece.s1), v(piece.t0)}},
                                {{r.x + r.w, r.y + r.h}, color, {u(piece.s1), v(piece.t1)}},
                                {{r.x, r.y + r.h}, color, {u(piece.s0), v(piece.t1)}}};
    SDL_RenderGeometry(renderer_, gpu, quad, 4, kCorners, 6);
  }
}

void FrameDrawer::takeTriangles(const DrawCommand& command) {
  if (command.vertices.empty() || fullyTransparent(command)) return;
  Draw draw;
  const std::size_t corners = command.indices.empty() ? command.vertices.size() : command.indices.size();
  auto corner = [&](std::size_t k) {
    const std::size_t i = command.indices.empty() ? k : static_cast<std::size_t>(command.indices[k]);
    return i < command.vertices.size() ? at(command.vertices[i]) : Vec2{};
  };
  for (std::size_t k = 0; k + 2 < corners; k += 3)
    draw.area += clippedTriangleArea(corner(k), corner(k + 1), corner(k + 2), kWidth, kHeight);
  if (draw.area <= 0) return;  // wholly off the screen
  float x0 = kWidth, y0 = kHeight, x1 = 0, y1 = 0;
  for (const Vertex& v : command.vertices) {
    x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
    x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
  }
  draw.bounds = onScreen(x0, y0, x1, y1);
  if (command.texture) {
    // The draw list only borrows textures for reading; taking the dirty rectangle is the one
    // bookkeeping write the upload protocol needs, on a texture the engine owns as non-const.
    const GpuTextureCache::Copy copy = textures_.acquire(*command.texture, frame_);
    if (!copy.gpu || copy.transparent) return;
    draw.texture = copy.gpu;
    draw.scaleMode = command.texture->filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    // Also when the pixels went up earlier in the frame (the cover's, while it was looked for).
    draw.updated = copy.updated;
    if (copy.updated)
      draw.newTexels = texelsOnScreen(command, copy.updatedRect, command.texture->width(), command.texture->height(), draw.bounds);
  }
  draw.firstVertex = taking_.vertices.size();
  draw.vertexCount = command.vertices.size();
  draw.firstIndex = taking_.indices.size();
  draw.indexCount = command.indices.size();
  for (const Vertex& v : command.vertices)
    taking_.vertices.push_back(SDL_Vertex{{v.pos.x, v.pos.y + kEdgeNudge}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
  taking_.indices.insert(taking_.indices.end(), command.indices.begin(), command.indices.end());
  taking_.draws.push_back(draw);
}

void FrameDrawer::takeText(const DrawCommand& command) {
  const int size = static_cast<int>(std::lround(command.fontSize));
  const TextCache::Rendered* text = texts_.acquire(command.text, size, command.textColor, command.align, frame_);
  if (!text) return;
  // Text wider than its box is shrunk to fit rather than spilling over.
  const float fit = (command.box.w > 0 && text->width > command.box.w) ? command.box.w / text->width : 1.0f;
  const float w = text->width * fit, h = text->height * fit;
  float x = command.box.x + (command.box.w - w) * 0.5f;
  if (command.align == TextAlign::Left) x = command.box.x;
  if (command.align == TextAlign::Right) x = command.box.x + command.box.w - w;
  Draw draw;
  draw.texture = text->texture;
  draw.text = true;
  draw.box = {x, command.box.y + (command.box.h - h) * 0.5f + kEdgeNudge, w, h};
  draw.bounds = onScreen(x, draw.box.y, x + w, draw.box.y + h);
  draw.area = static_cast<double>(draw.bounds.w) * draw.bounds.h;
  if (draw.area > 0) taking_.draws.push_back(draw);
}

void FrameDrawer::place(Placement at) {
  // The viewport is given in target pixels: set it before the scale, which it would be multiplied by.
  SDL_RenderSetScale(renderer_, 1, 1);
  // Rounded just as buildSettled() and replay() do it, so the viewport, the settled texture and
  // the full clip have the same size.
  const SDL_Rect viewport{at.x, at.y, static_cast<int>(std::lround(kWidth * at.scale)),
                          static_cast<int>(std::lround(kHeight * at.scale))};
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetScale(renderer_, at.scale, at.scale);
}

void FrameDrawer::drawRange(std::size_t begin, std::size_t end, const Rect& area) {
  // A filled rectangle obeys the viewport and the clip rectangle, whereas SDL_RenderClear would
  // wipe the whole target, backdrop included. When the range starts later, the settled copy
  // already holds the clear colour.
  if (begin == 0 && shown_.cleared) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, shown_.clear.r, shown_.clear.g, shown_.clear.b, shown_.clear.a);
    const SDL_FRect screen{0, 0, kWidth, kHeight};
    SDL_RenderFillRectF(renderer_, &screen);
  }
  // Untextured triangles take the renderer's draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (std::size_t i = begin; i < end; ++i) {
    const Draw& draw = shown_.draws[i];
    const double inside = overlap(draw.bounds, area);
    if (inside <= 0) continue;
    ++stats_.drawCalls;
    // The smaller of the two is an upper estimate: a draw cannot blend more than its own area, nor
    // more than the part of its bounds inside `area`.
    stats_.blendedPixels += std::min(draw.area, inside);
    if (draw.text) {
      SDL_RenderCopyF(renderer_, draw.texture, nullptr, &draw.box);
      continue;
    }
    SDL_RenderGeometry(renderer_, draw.texture, shown_.vertices.data() + draw.firstVertex,
                       static_cast<int>(draw.vertexCount),
                       draw.indexCount ? shown_.indices.data() + draw.firstIndex : nullptr,
                       static_cast<int>(draw.indexCount));
  }
}

// Ages never rise along the list, so the first young draw ends the settled ones.
std::size_t FrameDrawer::settledDraws() const {
  std::size_t n = 0;
  while (n < ages_.size() && ages_[n] >= kSettleFrames) ++n;
  return n;
}

bool FrameDrawer::settledMatchesScreen(float scale) const {
  if (!upsideDownTargets_ || !screenKeepsPixels_) return true;
  int exponent = 0;
  return std::frexp(scale, &exponent) == 0.5f;
}

bool FrameDrawer::buildSettled(Placement at, std::size_t draws) {
  const int width = static_cast<int>(std::lround(kWidth * at.scale));
  const int height = static_cast<int>(std::lround(kHeight * at.scale));
  if (!settled_.texture || settled_.width != width || settled_.height != height) {
    if (settled_.texture) SDL_DestroyTexture(settled_.texture);
    settled_ = {};
    // Copied pixel for pixel: the nearest texel is the exact one, and the cheapest to fetch.
    settled_.texture = createTexture(renderer_, SDL_TEXTUREACCESS_TARGET, width, height, SDL_ScaleModeNearest);
    if (!settled_.texture) return false;
    settled_.width = width;
    settled_.height = height;
    SDL_SetTextureBlendMode(settled_.texture, SDL_BLENDMODE_NONE);
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, settled_.texture) != 0) return false;
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  place({0, 0, at.scale});
  drawRange(0, draws, {0, 0, kWidth, kHeight});
  SDL_SetRenderTarget(renderer_, target);
  settled_.draws = draws;
  settled_.at = at;
  return true;
}

void FrameDrawer::replay(Placement at, int targetAge) {
  std::size_t from = 0;
  // A read-back draws everything into a texture of its own, once.
  const bool screen = targetAge != kPictureOnly;
  const std::size_t settle = settledDraws();
  if (settle >= 2 && screen && settledMatchesScreen(at.scale)) {
    if ((settled_.draws == settle && settled_.at == at) || buildSettled(at, settle)) from = settled_.draws;
  }
  place(at);
  const int width = static_cast<int>(std::lround(kWidth * at.scale));
  const int height = static_cast<int>(std::lround(kHeight * at.scale));
  const std::size_t age = screen ? static_cast<std::size_t>(std::max(targetAge, 0)) : 0;
  std::optional<std::vector<Rect>> damage;
  if (age > 0 && age <= shownOnScreen_.size()) damage = damageSince(shownOnScreen_[shownOnScreen_.size() - age], at);
  drawnOnScreen_.clear();
  if (damage) {
    for (const Rect& r : *damage) {
      const IntRect clip = targetPixels(r, at.scale, width, height);
      drawClipped(at, clip, false, from);
      if (!clip.empty()) drawnOnScreen_.push_back({clip.x + at.x, clip.y + at.y, clip.w, clip.h});
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    drawClipped(at, {0, 0, width, height}, true, from);
    drawnOnScreen_.push_back({at.x, at.y, width, height});
  }
  if (screen) {
    if (shownOnScreen_.size() == kMostBufferAge) shownOnScreen_.erase(shownOnScreen_.begin());
    shownOnScreen_.push_back({shownSerial_, at});
  }
  // No viewport is left set: SDL's renderer rescales every touch it queues to its viewport, and
  // the pointers read touches as shares of the whole window.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetScale(renderer_, 1, 1);
}

void FrameDrawer::drawClipped(Placement at, const IntRect& clip, bool whole, std::size_t from) {
  if (clip.empty()) return;
  // Turns target pixels into logical ones for the statistics: at scale 0.5, a clip of 100 x 100
  // counts as 10,000 / 0.25 = 40,000.
  const double pixelArea = static_cast<double>(at.scale) * at.scale;
  const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
  SDL_RenderSetScale(renderer_, 1, 1);
  // Set while the scale is 1: the clip rectangle is kept in target pixels.
  if (!whole) SDL_RenderSetClipRect(renderer_, &rect);
  if (from > 0) {
    // The same rectangle serves both sides, because the viewport puts the screen's corner at 0, 0
    // just as the texture does. The texture's blend mode is none, so the copy replaces old pixels.
    SDL_RenderCopy(renderer_, settled_.texture, &rect, &rect);
    stats_.copiedPixels += clip.w * clip.h / pixelArea;
  }
  SDL_RenderSetScale(renderer_, at.scale, at.scale);
  stats_.redrawnPixels += clip.w * clip.h / pixelArea;
  const Rect area = whole ? Rect{0, 0, kWidth, kHeight}
                          : Rect{clip.x / at.scale, clip.y / at.scale, clip.w / at.scale, clip.h / at.scale};
  drawRange(from, shown_.draws.size(), area);
}

void FrameDrawer::endFrame() {
  // Uses the frame number and scene flag set by take(), so it belongs after it. take() acquires
  // textures under that number in unchanged frames as well.
  textures_.endFrame(frame_, sceneChanged_);
  texts_.releaseIdle(frame_);
}

}  // namespace eng
