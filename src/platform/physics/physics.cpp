/*
 * Remembers touching box pairs between fixed steps and turns changes into begin, stay and end
 * calls on both objects' components. A step marks the pairs that overlap now, ends those left
 * unmarked, then serves the rest. Pairs hold raw pointers beside their refs, so dead colliders
 * must pass through releaseDead before their memory goes. The ray and pointer queries read the
 * scene and leave the contact state alone.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"

namespace eng {

namespace {
enum { kBegin, kStay, kEnd };

// Separating-axis test of two convex quads.
bool quadsOverlap(const Vec2 a[4], const Vec2 b[4]) {
  // The edge normals of both quads are the axes to try, and a gap on one of them proves the quads
  // apart. The axes need no unit length because both projections stretch alike.
  for (const Vec2* shape : {a, b}) {
    for (int i = 0; i < 4; ++i) {
      Vec2 edge = shape[(i + 1) % 4] - shape[i];
      Vec2 axis{-edge.y, edge.x};
      float minA = std::numeric_limits<float>::max(), maxA = -minA, minB = minA, maxB = -minA;
      for (int k = 0; k < 4; ++k) {
        float pa = a[k].x * axis.x + a[k].y * axis.y;
        float pb = b[k].x * axis.x + b[k].y * axis.y;
        minA = std::min(minA, pa);
        maxA = std::max(maxA, pa);
        minB = std::min(minB, pb);
        maxB = std::max(maxB, pb);
      }
      // Strict comparison makes touching count as overlap: ranges 0 to 2 and 2 to 3 are not
      // separated.
      if (maxA < minB || maxB < minA) return false;
    }
  }
  return true;
}

bool eligible(const BoxCollider2D* c) { return c && c->isActiveAndEnabled(); }
}  // namespace

void Physics::deliver(BoxCollider2D& self, BoxCollider2D& other, int kind) {
  SceneObject& obj = self.object();
  for (Component* c : obj.getAll<Component>()) {
    // Checked just before the call, so a component that an earlier handler disabled is passed
    // over.
    if (!c->isActiveAndEnabled()) continue;
    if (kind == kBegin) c->onContactBegin(other);
    else if (kind == kStay) c->onContactStay(other);
    else c->onContactEnd(other);
  }
}

// Both objects hear the end, also the one whose own collider was removed: its other components
// live on. A pair's colliders stay in memory until the pair is gone (freeing ends pairs first).
void Physics::endBoth(const Pair& p) {
  deliver(*p.rawA, *p.rawB, kEnd);
  deliver(*p.rawB, *p.rawA, kEnd);
}

void Physics::step() {
  std::vector<BoxCollider2D*> boxes = engine_.findComponents<BoxCollider2D>();
  std::vector<std::array<Vec2, 4>> corners(boxes.size());
  // Corners are worked out once per box here, not again for every pair below.
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->corners(corners[i].data());

  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      BoxCollider2D* a = boxes[i];
      BoxCollider2D* b = boxes[j];
      if (!a->isTrigger && !b->isTrigger) continue;
      if (&a->object() == &b->object()) continue;
      if (!quadsOverlap(corners[i].data(), corners[j].data())) continue;
      // Ordering the two addresses gives a pair the same key whichever box comes first in the
      // list.
      auto key = std::make_pair(static_cast<const void*>(std::min<const void*>(a, b)),
                                static_cast<const void*>(std::max<const void*>(a, b)));
      // An existing entry is left in place and reports false, so fresh is true just in the step
      // that first finds the overlap.
      auto [it, fresh] = contacts_.try_emplace(key, Pair{a->ref<BoxCollider2D>(), b->ref<BoxCollider2D>(), a, b});
      it->second.seen = true;
      it->second.fresh = fresh;
    }
  }
  // Ends first (separated or no longer eligible), then begins and stays, in creation order.
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    Pair& p = it->second;
    // The delivery loop below cleared seen in the previous step, so an unmarked pair was not found
    // overlapping in this one.
    if (!p.seen || !eligible(p.a.get()) || !eligible(p.b.get())) {
      endBoth(p);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<Pair*> ordered;
  for (auto& [key, p] : contacts_) ordered.push_back(&p);
  // The map is ordered by address, which can differ from run to run; creation indexes give a
  // repeatable order. Pairs (2, 7), (1, 9) and (2, 5) are served as (1, 9), (2, 5), (2, 7).
  std::sort(ordered.begin(), ordered.end(), [](const Pair* x, const Pair* y) {
    long xa = x->rawA->object().creationIndex(), ya = y->rawA->object().creationIndex();
    if (xa != ya) return xa < ya;
    return x->rawB->object().creationIndex() < y->rawB->object().creationIndex();
  });
  for (Pair* p : ordered) {
    const bool fresh = p->fresh;
    // Both flags are reset before handlers run, so a pair whose delivery is cut short still enters
    // the next step unmarked.
    p->seen = false;
    p->fresh = false;
    // A new pair gets begin on both sides, then stay on both; an older one gets just the stays.
    for (int kind : {kBegin, kStay}) {
      if (kind == kBegin && !fresh) continue;
      if (!eligible(p->a.get()) || !eligible(p->b.get())) break;
      deliver(*p->rawA, *p->rawB, kind);
      // A handler may have disabled or destroyed either collider, so this is asked again before
      // the other side is called. The pair stays in the map, and its end comes from a later step
      // or from releaseDead.
      if (!eligible(p->a.get()) || !eligible(p->b.get())) break;
      deliver(*p->rawB, *p->rawA, kind);
    }
  }
}

bool Physics::releaseDead() {
  bool ended = false;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    Pair& p = it->second;
    // One empty ref is enough to end the pair, while both raw pointers must still be readable for
    // the calls.
    if (p.a && p.b) {
      ++it;
      continue;
    }
    endBoth(p);
    it = contacts_.erase(it);
    ended = true;
  }
  return ended;
}

std::optional<RayHit> Physics::raycast(const Ray& ray, std::uint32_t layerMask) const {
  // A ray off the float range hits nothing: its distance and texture coordinates would be NaN.
  if (!ray.origin.finite() || !ray.direction.finite()) return std::nullopt;
  std::optional<RayHit> best;
  for (MeshCollider* mc : engine_.findComponents<MeshCollider>()) {
    const SceneObject& o = mc->object();
    // The range check comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    if (o.layer < 0 || o.layer > 31 || !(layerMask & (1u << o.layer)) || !mc->mesh) continue;
    const Mesh& mesh = *mc->mesh;
    const Affine m = o.localToWorld();
    // Leftover indices that make no full triple are ignored: seven indices give two triangles.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
      const int i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
      const Vec3 v0 = m.apply(mesh.vertices[static_cast<std::size_t>(i0)]);
      const Vec3 v1 = m.apply(mesh.vertices[static_cast<std::size_t>(i1)]);
      const Vec3 v2 = m.apply(mesh.vertices[static_cast<std::size_t>(i2)]);
      // Moller-Trumbore ray / triangle intersection, both faces.
      const Vec3 e1 = v1 - v0, e2 = v2 - v0;
      const Vec3 pv = ray.direction.cross(e2);
      const float det = e1.dot(pv);
      // A determinant near zero means the ray runs along the triangle's plane or the triangle has
      // no area; dividing by it would give useless numbers.
      if (std::fabs(det) < 1e-12f) continue;
      const float inv = 1.0f / det;
      const Vec3 tv = ray.origin - v0;
      const float u = tv.dot(pv) * inv;
      if (u < 0 || u > 1) continue;
      const Vec3 qv = tv.cross(e1);
      const float v = ray.direction.dot(qv) * inv;
      // u and v are the weights of v1 and v2, and v0 gets the rest. With u = 0.7 and v = 0.5 the
      // sum is 1.2, so the point lies past the far edge.
      if (v < 0 || u + v > 1) continue;
      const float dist = e2.dot(qv) * inv;
      // Hits behind the origin are dropped, and at equal distance the first one found stays.
      // Distance counts in lengths of the direction: a plane 10 units ahead is at 5 for direction
      // (0, 0, 2).
      if (dist < 0 || (best && dist >= best->distance)) continue;
      const Vec2 uv0 = mesh.uvs[static_cast<std::size_t>(i0)], uv1 = mesh.uvs[static_cast<std::size_t>(i1)],
                 uv2 = mesh.uvs[static_cast<std::size_t>(i2)];
      RayHit hit;
      hit.collider = mc;
      hit.distance = dist;
      hit.point = ray.origin + ray.direction * dist;
      hit.uv = uv0 * (1 - u - v) + uv1 * u + uv2 * v;
      best = hit;
    }
  }
  return best;
}

namespace {

// Where an object stands in the pointer's order: sorting layer and order of its renderer, then
// nearest (smallest z), then newest.
struct PressRank {
  int layer = 0, order = 0;
  float z = 0;
  long index = 0;
  // A later criterion matters just when the earlier ones tie: layer 2, order 0 is above layer 1,
  // order 9.
  bool above(const PressRank& o) const {
    if (layer != o.layer) return layer > o.layer;
    if (order != o.order) return order > o.order;
    if (z != o.z) return z < o.z;
    return index > o.index;
  }
};

PressRank rankOf(const Engine& engine, const SceneObject& o) {
  // An object without a renderer ranks as if drawn on the "Default" layer with order 0.
  const Renderer* r = o.get<Renderer>();
  return {engine.sortingLayerIndex(r ? r->sortingLayer : "Default"), r ? r->sortingOrder : 0, o.position().z,
          o.creationIndex()};
}

}  // namespace

BoxCollider2D* Physics::topmostAt(Vec2 world) const {
  BoxCollider2D* best = nullptr;
  PressRank bestRank;
  for (BoxCollider2D* box : engine_.findComponents<BoxCollider2D>()) {
    if (!box->containsPoint(world)) continue;
    const PressRank rank = rankOf(engine_, box->object());
    if (!best || rank.above(bestRank)) {
      best = box;
      bestRank = rank;
    }
  }
  return best;
}

SceneObject* Physics::pressTargetAt(Vec2 world) const {
  SceneObject* onPicture = nullptr;
  PressRank onPictureRank;
  SceneObject* beside = nullptr;
  float besideDistance = 0;
  for (PressArea* area : engine_.findComponents<PressArea>()) {
    if (!area->live()) continue;
    const std::optional<float> d = area->distanceTo(world);
    if (!d || *d > area->margin) continue;
    SceneObject& o = area->object();
    // Areas hit directly compete by rank; those within their margin compete by distance alone,
    // whatever their drawing order.
    if (*d <= 0) {
      const PressRank rank = rankOf(engine_, o);
      if (!onPicture || rank.above(onPictureRank)) {
        onPicture = &o;
        onPictureRank = rank;
      }
    } else if (!beside || *d < besideDistance) {
      beside = &o;
      besideDistance = *d;
    }
  }
  // A direct hit wins even over a near miss that is drawn above it. Plain box colliders get their
  // turn last, so an object without a press area can still be pressed.
  if (onPicture) return onPicture;
  if (beside) return beside;
  BoxCollider2D* box = topmostAt(world);
  return box ? &box->object() : nullptr;
}

}  // namespace eng
