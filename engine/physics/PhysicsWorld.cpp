/*
 * Runs 2D physics on Box2D. PhysicsShape and PhysicsBody records mirror the enabled colliders and
 * rigidbodies, and component and record point at each other. A fixed step copies settings and
 * moved poses into Box2D, advances it, writes poses back to the transforms, compares the touching
 * pairs with those of the previous step and then calls the handlers. Taking a collider off its
 * body ends its pairs at once. The `busy` count holds such exits back while records are changing;
 * Add and Remove raise it, lower it and then flush.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Polygon.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/render/Renderer2D.h"

namespace engine {

namespace {

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType B2Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      break;
  }
  return b2_staticBody;
}

Affine2 Compose(const Affine2& l, const Affine2& m) {  // l after m
  Affine2 r;
  // Plain matrix product. The order matters, since a rotation and an uneven scale do not commute.
  r.a = l.a * m.a + l.b * m.c;
  r.b = l.a * m.b + l.b * m.d;
  r.c = l.c * m.a + l.d * m.c;
  r.d = l.c * m.b + l.d * m.d;
  r.t = l.Apply(m.t);
  return r;
}

// Same order as Transform::TransformPoint: scale, rotate, translate. The two must agree, or
// fixtures would sit somewhere other than the object's own points.
Affine2 LocalOf(const Transform& t) {
  float rad = t.localRotation * math::kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
  return {cs * t.localScale.x, -sn * t.localScale.y, sn * t.localScale.x, cs * t.localScale.y,
          t.localPosition.xy()};
}

// From the collider's object space into the body frame: the local transforms up to the body's
// object, then that object's scale (the body itself carries its world position and rotation).
Affine2 ToBody(const GameObject* colliderObj, const GameObject* bodyObj) {
  // A collider on the body's own object skips the loop and gets just the scale. For a child at
  // local (1,0) under a body object scaled (2,1), the translation comes out as (2,0).
  Affine2 m;
  for (const GameObject* o = colliderObj; o && o != bodyObj; o = o->parentObject())
    m = Compose(LocalOf(o->transform()), m);
  Vec2 s = bodyObj->transform().lossyScale();
  return Compose(Affine2{s.x, 0, 0, s.y, {}}, m);
}

// Splits a simple polygon into convex pieces Box2D accepts (at most 8 points): the polygon itself
// when it is convex and small enough, otherwise its triangles.
void ConvexPieces(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& out) {
  out.clear();
  // Neighbouring duplicates, and a last point that repeats the first, would give zero-length
  // edges. Fewer than three points after that means no pieces at all.
  p.erase(std::unique(p.begin(), p.end()), p.end());
  while (p.size() > 1 && p.front() == p.back()) p.pop_back();
  if (p.size() < 3) return;
  // IsConvex and Triangulate both expect counter-clockwise input, while a collider may list its
  // points either way.
  if (polygon::SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
  if (polygon::IsConvex(p) && p.size() <= b2_maxPolygonVertices) {
    out.push_back(std::move(p));
    return;
  }
  std::vector<int> triangles;
  polygon::Triangulate(p, 0, triangles);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    out.push_back({p[triangles[i]], p[triangles[i + 1]], p[triangles[i + 2]]});
}

// Box2D asserts on polygons it cannot hull; such pieces (a zero scale, collinear points) are skipped.
bool UsablePolygon(const std::vector<b2Vec2>& v) {
  if (v.size() < 3 || v.size() > b2_maxPolygonVertices) return false;
  // Compared with squared distances: two points closer than twice b2_linearSlop make the piece
  // unusable, since Box2D welds near points together and could be left with fewer than three.
  const float weld = 4 * b2_linearSlop * b2_linearSlop;
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j)
      if (b2DistanceSquared(v[i], v[j]) < weld) return false;
  float area = 0;
  for (size_t i = 0; i < v.size(); ++i) area += b2Cross(v[i], v[(i + 1) % v.size()]);
  // The sum is twice the area, and its sign is ignored because a mirroring scale turns the winding
  // round.
  return std::fabs(area) * 0.5f > 1e-5f;
}

// Draw order of a collider's object: sortingOrder of its renderer, then the path of sibling indices
// (a later sibling is drawn on top).
struct DrawKey {
  int sortingOrder = 0;
  std::vector<int> path;
  bool operator>(const DrawKey& o) const {
    if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
    // Compared element by element. A child's path extends its parent's, and the longer of two
    // paths with the same start is the greater, so a child counts as drawn above its parent.
    return path > o.path;
  }
};

DrawKey DrawKeyOf(GameObject* obj) {
  DrawKey k;
  if (auto* r = obj->GetComponent<Renderer2D>()) k.sortingOrder = r->sortingOrder;
  // Collected from the object upwards and reversed below. The first child of the third root in the
  // active scene pushes 0, 2 and then scene index 0, which becomes {0, 2, 0}. Objects of the kept
  // scene start with 1 and so rank above the active scene at equal sortingOrder.
  for (GameObject* o = obj; o; o = o->parentObject()) k.path.push_back(o->transform().GetSiblingIndex());
  int sceneIndex = 0;
  auto scenes = World().loadedScenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == obj->scene()) sceneIndex = static_cast<int>(i);
  k.path.push_back(sceneIndex);
  std::reverse(k.path.begin(), k.path.end());
  return k;
}

void Send(GameObject* obj, ContactKind kind, const Contact2D& c) {
  // Objects that are going away or inactive hear nothing, not even exits.
  if (!obj || obj->destroyPending() || !obj->activeInHierarchy()) return;
  const auto& comps = obj->components();
  // By index, with the size read each time, because a handler may add components. Enabled state is
  // tested per component, as an earlier handler may have switched a later one off.
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* comp = comps[i].get();
    if (!comp->isActiveAndEnabled()) continue;
    switch (kind) {
      case ContactKind::TriggerEnter:
        comp->OnTriggerEnter2D(c);
        break;
      case ContactKind::TriggerStay:
        comp->OnTriggerStay2D(c);
        break;
      case ContactKind::TriggerExit:
        comp->OnTriggerExit2D(c);
        break;
      case ContactKind::CollisionEnter:
        comp->OnCollisionEnter2D(c);
        break;
      case ContactKind::CollisionStay:
        comp->OnCollisionStay2D(c);
        break;
      case ContactKind::CollisionExit:
        comp->OnCollisionExit2D(c);
        break;
    }
  }
}

}  // namespace

// ---- settings -----------------------------------------------------------------------------------

void ApplyBodySettings(PhysicsBody& pb) {
  Rigidbody2D* rb = pb.rb;
  if (!rb) return;
  b2Body* b = pb.body;
  // The record remembers what Box2D was last given, so calling this at every step costs little
  // when nothing has changed.
  if (pb.type != rb->bodyType) {
    pb.type = rb->bodyType;
    b->SetType(B2Type(pb.type));  // resets the mass and wakes the body
    pb.massDirty = true;
  }
  if (pb.gravityScale != rb->gravityScale) b->SetGravityScale(pb.gravityScale = rb->gravityScale);
  if (pb.drag != rb->drag) b->SetLinearDamping(pb.drag = rb->drag);
  if (pb.angularDrag != rb->angularDrag) b->SetAngularDamping(pb.angularDrag = rb->angularDrag);
  if (pb.freezeRotation != rb->freezeRotation) {
    // Box2D recomputes the mass from the fixtures here, which would discard the mass set for the
    // body.
    b->SetFixedRotation(pb.freezeRotation = rb->freezeRotation);
    pb.massDirty = true;
  }
  if (pb.mass != rb->mass) pb.massDirty = true;
  if (!pb.massDirty) return;
  pb.massDirty = false;
  pb.mass = rb->mass;
  // Box2D takes mass data for dynamic bodies only. A later switch to Dynamic marks the mass dirty
  // again, so nothing is lost by returning here.
  if (pb.type != RigidbodyType2D::Dynamic) return;
  // Box2D derives mass from fixture density; the game sets it per body, keeping the shape's centre
  // and the distribution of its inertia.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  // Box2D needs a positive mass, so zero and negative values are raised to a tiny one.
  float m = std::max(rb->mass, 1e-4f);
  if (md.mass > 0) {
    // Box2D gives inertia about the body's origin: take off the part due to the centre's offset,
    // scale the rest by the mass ratio, then add the offset part for the new mass. A unit box
    // centred at (2,0) has mass 1 and inertia 1/6 + 4; for mass 3 the centred part is 0.5 and the
    // result 0.5 + 12 = 12.5.
    float c2 = b2Dot(md.center, md.center);
    float centred = (md.I - md.mass * c2) * (m / md.mass);
    // A sliver far from the body's origin leaves no inertia Box2D could keep positive: no spin.
    md.I = pb.freezeRotation || !(centred > m * c2 * 1e-5f) ? 0 : centred + m * c2;
  } else {
    // Without fixtures there is no shape to take a centre or inertia from, so the body acts as a
    // point at its origin.
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = m;
  b->SetMassData(&md);
}

// ---- records ------------------------------------------------------------------------------------

uint64_t PhysicsWorld::Impl::Key(uint32_t x, uint32_t y, bool trigger) {
  // Sorted ids make the key the same whichever collider comes first. Key(5, 2, true) has 2 in the
  // high half, 5 in the low half and the top bit set. That bit separates trigger pairs from
  // collisions, so switching isTrigger during an overlap ends one pair and begins another. Ids
  // must stay below 2^31 to leave the bit free.
  if (x > y) std::swap(x, y);
  return (static_cast<uint64_t>(x) << 32 | y) ^ (trigger ? (uint64_t{1} << 63) : 0);
}

PhysicsBody* PhysicsWorld::Impl::CreateBody(GameObject* obj, Rigidbody2D* rb) {
  auto pb = std::make_unique<PhysicsBody>();
  pb->object = obj;
  pb->rb = rb;
  pb->pos = obj->transform().position().xy();
  pb->rot = obj->transform().rotation();
  if (!std::isfinite(pb->pos.x) || !std::isfinite(pb->pos.y) || !std::isfinite(pb->rot)) {
    log::Error("PHYSICS: {} has no finite position; its body starts at the origin", obj->name);
    // Sync skips poses that are not finite, so the body stays here until the object has a usable
    // one.
    pb->pos = {};
    pb->rot = 0;
  }
  b2BodyDef def;
  // Starts out static to match the defaults in the new record; ApplyBodySettings then sees any
  // difference and applies the real type.
  def.type = b2_staticBody;
  def.position = B2(pb->pos);
  def.angle = pb->rot * math::kDeg2Rad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(pb.get());
  pb->body = world.CreateBody(&def);
  PhysicsBody* raw = pb.get();
  bodies.push_back(std::move(pb));
  if (rb) {
    rb->body_ = raw;
    ApplyBodySettings(*raw);
    // After the settings, because Box2D ignores a velocity given to a static body. The values may
    // come from an earlier body of the same Rigidbody2D, saved by DestroyBody.
    raw->body->SetLinearVelocity(B2(rb->velocity_));
    raw->body->SetAngularVelocity(rb->angularVelocity_ * math::kDeg2Rad);
  }
  return raw;
}

void PhysicsWorld::Impl::DestroyBody(PhysicsBody* pb) {
  // Velocities go back to the component, so that disabling and enabling a Rigidbody2D keeps its
  // motion.
  if (pb->rb) {
    pb->rb->velocity_ = V2(pb->body->GetLinearVelocity());
    pb->rb->angularVelocity_ = pb->body->GetAngularVelocity() * math::kRad2Deg;
    pb->rb->body_ = nullptr;
  }
  world.DestroyBody(pb->body);
  auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == pb; });
  if (it != bodies.end()) {
    // Swapping with the last entry avoids shifting the list but changes the order of the bodies.
    // The record is freed by the pop, so `pb` must not be used afterwards.
    std::swap(*it, bodies.back());
    bodies.pop_back();
  }
}

// Finds the nearest Rigidbody2D that currently has a body, starting at the collider's own object.
// One without a body is passed over, and the search goes on further up.
PhysicsBody* PhysicsWorld::Impl::Resolve(Collider2D* c) {
  for (GameObject* o = c->gameObject(); o; o = o->parentObject())
    for (auto& comp : o->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->body_) return rb->body_;
  return nullptr;
}

void PhysicsWorld::Impl::Attach(PhysicsShape* s, PhysicsBody* pb) {
  s->body = pb;
  pb->shapes.push_back(s);
  Build(s);
}

void PhysicsWorld::Impl::Detach(PhysicsShape* s) {
  // Has to come first: the exit events read the attached Rigidbody2D through the shape's body,
  // which is cleared below.
  EndPairs(s->collider);
  DestroyFixtures(s);
  PhysicsBody* pb = s->body;
  s->body = nullptr;
  if (!pb) return;
  pb->shapes.erase(std::remove(pb->shapes.begin(), pb->shapes.end(), s), pb->shapes.end());
  // A static body made for a lone collider has no other user, so it goes with its last shape. The
  // caller's pointer to it is then invalid.
  if (!pb->rb && pb->shapes.empty()) {
    DestroyBody(pb);
  } else {
    // Removing fixtures made Box2D recompute the mass from those that remain.
    pb->massDirty = true;
    ApplyBodySettings(*pb);
  }
}

void PhysicsWorld::Impl::DestroyFixtures(PhysicsShape* s) {
  for (b2Fixture* f : s->fixtures) s->body->body->DestroyFixture(f);
  s->fixtures.clear();
}

// Makes the fixtures anew from the collider's present fields and records what they were made from,
// which Sync later compares against. The shape must already have a body. If nothing usable comes
// out, the shape stays attached without fixtures until a change makes Sync build it again.
void PhysicsWorld::Impl::Build(PhysicsShape* s) {
  Collider2D* c = s->collider;
  PhysicsBody* pb = s->body;
  if (!s->fixtures.empty()) DestroyFixtures(s);
  s->outline = ShapeOutline{};
  c->Outline(s->outline);
  s->toBody = ToBody(c->gameObject(), pb->object);
  s->trigger = c->isTrigger;
  s->friction = c->friction;
  s->bounciness = c->bounciness;

  b2FixtureDef def;
  def.density = 1;
  def.friction = s->friction;
  def.restitution = s->bounciness;
  def.isSensor = s->trigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(s);
  const Affine2& m = s->toBody;
  if (s->outline.circle) {
    // Box2D has no ellipses, so the longer of the two transformed axes sets the radius: 0.5 under
    // a scale of (2,3) becomes 1.5.
    float scale = std::max(std::hypot(m.a, m.c), std::hypot(m.b, m.d));
    b2CircleShape circle;
    circle.m_p = B2(m.Apply(s->outline.center));
    circle.m_radius = s->outline.radius * scale;
    if (circle.m_radius > 1e-4f) {
      def.shape = &circle;
      s->fixtures.push_back(pb->body->CreateFixture(&def));
    }
  } else {
    ConvexPieces(s->outline.points, pieces);
    std::vector<b2Vec2> v;
    for (auto& piece : pieces) {
      v.clear();
      // Split in local space and transformed afterwards; an affine map keeps convex pieces convex.
      for (Vec2 p : piece) v.push_back(B2(m.Apply(p)));
      if (!UsablePolygon(v)) continue;
      b2PolygonShape poly;
      poly.Set(v.data(), static_cast<int32>(v.size()));
      // CreateFixture copies the shape, so a local that ends with this pass of the loop is enough.
      def.shape = &poly;
      s->fixtures.push_back(pb->body->CreateFixture(&def));
    }
  }
  // Creating fixtures also resets Box2D's mass, so the configured one has to be applied again.
  pb->massDirty = true;
  ApplyBodySettings(*pb);
}

// Pairs hold raw collider pointers, so a collider's pairs must be erased before it can go away.
// Their exits are queued with weak handles and delivered by FlushExits once the records are
// consistent.
void PhysicsWorld::Impl::EndPairs(Collider2D* c) {
  for (auto it = pairs.begin(); it != pairs.end();) {
    const Pair& p = it->second;
    if (p.a != c && p.b != c) {
      ++it;
      continue;
    }
    Event e{p.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit,
            it->first,
            p.a,
            p.b,
            p.a->attachedRigidbody(),
            p.b->attachedRigidbody(),
            p.point};
    pendingExits.push_back(std::move(e));
    it = pairs.erase(it);
  }
}

// Colliders under `root` take the body that now applies to them (a Rigidbody2D came or went).
void PhysicsWorld::Impl::Reattach(GameObject* root) {
  for (size_t i = 0; i < shapes.size(); ++i) {
    PhysicsShape* s = shapes[i].get();
    bool under = false;
    for (GameObject* o = s->collider->gameObject(); o && !under; o = o->parentObject()) under = o == root;
    if (!under) continue;
    PhysicsBody* want = Resolve(s->collider);
    // Colliders already on the right body are left alone, whether that is a Rigidbody2D's or a
    // static one of their own; moving them would end contacts for nothing.
    if (want && want == s->body) continue;
    if (!want && s->body && !s->body->rb) continue;
    // The shape keeps its id, but its pairs end here. An overlap that continues is therefore
    // reported as an exit, followed by a new enter at the next step.
    Detach(s);
    Attach(s, want ? want : CreateBody(s->collider->gameObject(), nullptr));
  }
}

// ---- the step -----------------------------------------------------------------------------------

void PhysicsWorld::Impl::Sync() {
  for (size_t i = 0; i < bodies.size(); ++i) {
    PhysicsBody& pb = *bodies[i];
    ApplyBodySettings(pb);
    const Transform& t = pb.object->transform();
    Vec2 pos = t.position().xy();
    float rot = t.rotation();
    // Compared with the pose last seen or written, so a difference means that something other than
    // the simulation moved the object. A pose that is not finite is skipped and the body keeps its
    // last good one.
    if ((pos != pb.pos || rot != pb.rot) && std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(rot)) {
      pb.pos = pos;
      pb.rot = rot;
      pb.body->SetTransform(B2(pos), rot * math::kDeg2Rad);
      if (pb.type != RigidbodyType2D::Static)
        pb.body->SetAwake(true);
      else
        WakeAround(pb);
    }
    for (PhysicsShape* s : pb.shapes) {
      Collider2D* c = s->collider;
      // The scratch outline is shared to save allocations. Outline fills in just the fields of its
      // own kind, so leftovers from the previous collider would make the comparison below fail.
      scratch.points.clear();
      scratch.circle = false;
      scratch.center = {};
      scratch.radius = 0;
      c->Outline(scratch);
      if (scratch == s->outline && c->isTrigger == s->trigger && c->friction == s->friction &&
          c->bounciness == s->bounciness && ToBody(c->gameObject(), pb.object) == s->toBody)
        continue;
      if (c->isTrigger != s->trigger && scratch == s->outline) {
        // Only the flag changed: keep the fixtures (and Box2D's contacts) and flip them.
        s->trigger = c->isTrigger;
        // If friction, bounciness or placement changed as well, control falls through to the full
        // rebuild below.
        for (b2Fixture* f : s->fixtures) f->SetSensor(s->trigger);
        if (c->friction == s->friction && c->bounciness == s->bounciness &&
            ToBody(c->gameObject(), pb.object) == s->toBody)
          continue;
      }
      Build(s);
    }
  }
}

// A moved static body (a dragged plain collider) meets sleeping bodies that Box2D would not wake.
void PhysicsWorld::Impl::WakeAround(PhysicsBody& pb) {
  struct Wake : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      // Matching bounding boxes are enough here: waking a body that turns out not to touch does no
      // harm beyond some work.
      if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } wake;
  for (b2Fixture* f = pb.body->GetFixtureList(); f; f = f->GetNext()) world.QueryAABB(&wake, f->GetAABB(0));
}

void PhysicsWorld::Impl::WriteBack() {
  for (auto& p : bodies) {
    PhysicsBody& pb = *p;
    // Static and sleeping bodies have not been moved by the step, and plain colliders have no
    // Rigidbody2D to follow.
    if (!pb.rb || pb.type == RigidbodyType2D::Static || !pb.body->IsAwake()) continue;
    Vec2 pos = V2(pb.body->GetPosition());
    float rot = pb.body->GetAngle() * math::kRad2Deg;
    Transform& t = pb.object->transform();
    // Box2D knows nothing of depth, so the object's z is passed through.
    if (pos != pb.pos) t.SetPosition({pos.x, pos.y, t.position().z});
    if (rot != pb.rot && !pb.freezeRotation) t.SetRotation(rot);
    // What the object reads back, so that rounding is not taken for a move by a script.
    pb.pos = t.position().xy();
    pb.rot = t.rotation();
  }
}

namespace {
// An object destroyed this frame is gone for new contacts: when a level's content is swapped for the
// next one in a frame, the step before the old content goes must not pair it with the new, or the
// old content's removal would then end those pairs in front of the new content's listeners.
bool Leaving(const PhysicsShape* s) { return s->collider->gameObject()->destroyPending(); }
}  // namespace

// Collects the present pairs in `found`, solid contacts first and triggers second, then compares
// them with `pairs` from the previous step to produce the events. A key only in `pairs` is an
// exit, one only in `found` an enter, and one in both a stay.
void PhysicsWorld::Impl::FindPairs() {
  found.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) continue;
    auto* sa = reinterpret_cast<PhysicsShape*>(fa->GetUserData().pointer);
    auto* sb = reinterpret_cast<PhysicsShape*>(fb->GetUserData().pointer);
    if (sa == sb || sa->body == sb->body || Leaving(sa) || Leaving(sb)) continue;
    uint64_t key = Key(sa->id, sb->id, false);
    // A concave collider has several fixtures and can touch another at several places. The first
    // contact stands for the pair and supplies the point.
    if (found.count(key)) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    Vec2 point = c->GetManifold()->pointCount > 0 ? V2(wm.points[0]) : V2(fb->GetBody()->GetPosition());
    if (sa->id > sb->id) std::swap(sa, sb);
    found.emplace(key, Pair{sa->collider, sb->collider, false, point});
  }

  // Triggers: every overlap with another collider, whatever the body types.
  struct Query : b2QueryCallback {
    Impl* impl;
    PhysicsShape* s;
    b2Fixture* f;
    bool ReportFixture(b2Fixture* g) override {
      auto* o = reinterpret_cast<PhysicsShape*>(g->GetUserData().pointer);
      // Two colliders on one body do not trigger each other, nor do two that both lack a
      // Rigidbody2D.
      if (o == s || o->body == s->body || (!s->body->rb && !o->body->rb) || Leaving(o)) return true;
      uint64_t key = Key(s->id, o->id, true);
      if (impl->found.count(key)) return true;
      // The tree query compares bounding boxes only; this tests the real shapes.
      if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                         g->GetBody()->GetTransform()))
        return true;
      PhysicsShape* lo = s->id < o->id ? s : o;
      PhysicsShape* hi = s->id < o->id ? o : s;
      // An overlap has no contact point, so the position of the body found by the query is given
      // instead.
      impl->found.emplace(key, Pair{lo->collider, hi->collider, true, V2(g->GetBody()->GetPosition())});
      return true;
    }
  } q;
  q.impl = this;
  for (auto& sp : shapes) {
    PhysicsShape* s = sp.get();
    if (!s->trigger || !s->body || Leaving(s)) continue;
    q.s = s;
    for (b2Fixture* f : s->fixtures) {
      q.f = f;
      world.QueryAABB(&q, f->GetAABB(0));
    }
  }

  events.clear();
  for (auto& [key, p] : pairs)
    if (!found.count(key))
      events.push_back({p.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, key, p.a, p.b,
                        p.a->attachedRigidbody(), p.b->attachedRigidbody(), p.point});
  for (auto& [key, p] : found) {
    bool ongoing = pairs.count(key) > 0;
    ContactKind k = p.trigger ? (ongoing ? ContactKind::TriggerStay : ContactKind::TriggerEnter)
                              : (ongoing ? ContactKind::CollisionStay : ContactKind::CollisionEnter);
    events.push_back({k, key, p.a, p.b, p.a->attachedRigidbody(), p.b->attachedRigidbody(), p.point});
  }
  // Exits first, then enters, then stays; within each, the order the colliders were enabled in, so
  // that replays see the same order whatever the hash tables do.
  auto rank = [](ContactKind k) {
    return k == ContactKind::TriggerExit || k == ContactKind::CollisionExit     ? 0
           : k == ContactKind::TriggerEnter || k == ContactKind::CollisionEnter ? 1
                                                                                : 2;
  };
  std::sort(events.begin(), events.end(), [&](const Event& x, const Event& y) {
    return rank(x.kind) != rank(y.kind) ? rank(x.kind) < rank(y.kind) : x.key < y.key;
  });
  // Must happen before the events are dispatched, because Deliver checks in `pairs` whether a pair
  // still holds.
  pairs.swap(found);
  found.clear();
}

void PhysicsWorld::Impl::Deliver(const Event& e, bool checkPair) {
  Collider2D* a = e.a.get();
  Collider2D* b = e.b.get();
  // Handlers of earlier events may have destroyed either collider; the weak handles then read as
  // null.
  if (!a || !b) return;
  auto side = [&](Collider2D* own, Collider2D* other, Rigidbody2D* ownRb, Rigidbody2D* otherRb) {
    // A handler that disables a collider gets its pairs erased and their exits delivered at once.
    // Without this check the rest of an enter or stay would arrive after its own exit.
    if (checkPair && !pairs.count(e.key)) return;  // an earlier handler ended it
    Contact2D c;
    c.other = other->gameObject();
    c.otherCollider = other;
    c.collider = own;
    c.otherRigidbody = otherRb;
    c.otherBodyObject = otherRb ? otherRb->gameObject() : other->gameObject();
    c.point = e.point;
    Send(own->gameObject(), e.kind, c);
    // The body's object hears about contacts of colliders below it too, but not twice when the
    // collider sits on that same object.
    if (ownRb && ownRb->gameObject() != own->gameObject()) {
      if (checkPair && !pairs.count(e.key)) return;
      Send(ownRb->gameObject(), e.kind, c);
    }
  };
  side(a, b, e.ra.get(), e.rb.get());
  side(b, a, e.rb.get(), e.ra.get());
}

void PhysicsWorld::Impl::Dispatch() {
  auto list = std::move(events);
  events.clear();
  for (auto& e : list) {
    bool exit = e.kind == ContactKind::TriggerExit || e.kind == ContactKind::CollisionExit;
    // An ended pair is no longer in `pairs`, so the check would swallow every exit.
    Deliver(e, !exit);
  }
}

void PhysicsWorld::Impl::FlushExits() {
  // Handlers may cause further exits, so the loop goes on until none are left. While `busy` is
  // raised nothing is delivered; whoever lowers it flushes.
  while (busy == 0 && !pendingExits.empty()) {
    auto list = std::move(pendingExits);
    pendingExits.clear();
    for (auto& e : list) Deliver(e, false);
  }
}

// ---- the module ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world (engine teardown) must not reach into it.
  for (auto& pb : impl_->bodies)
    if (pb->rb) pb->rb->body_ = nullptr;
  for (auto& s : impl_->shapes) s->collider->shape_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return Modules().GetOrAdd<PhysicsWorld>(); }

Vec2 PhysicsWorld::gravity() const { return V2(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 g) {
  impl_->world.SetGravity(B2(g));
  // Box2D does not apply gravity to sleeping bodies, so they would hang where they are until
  // something touched them.
  for (auto& pb : impl_->bodies)
    if (pb->type == RigidbodyType2D::Dynamic) pb->body->SetAwake(true);
}

int PhysicsWorld::pairCount() const { return static_cast<int>(impl_->pairs.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

void PhysicsWorld::SyncTransforms() {
  ++impl_->busy;
  impl_->Sync();
  --impl_->busy;
}

// Sync comes first so that the step starts from what scripts have set, and poses are written back
// before any handler runs. By the time handlers are called `busy` is down again, so they may
// enable, disable or move things freely.
void PhysicsWorld::FixedStep(float dt) {
  Impl& m = *impl_;
  ++m.busy;
  m.Sync();
  m.world.Step(dt, 8, 3);
  m.WriteBack();
  m.FindPairs();
  --m.busy;
  m.Dispatch();
  m.FlushExits();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 p) {
  SyncTransforms();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
      auto* s = reinterpret_cast<PhysicsShape*>(f->GetUserData().pointer);
      // Neighbouring pieces of one concave collider can both contain the point, yet the collider
      // is listed once.
      if (f->TestPoint(p) && std::find(hits.begin(), hits.end(), s->collider) == hits.end())
        hits.push_back(s->collider);
      return true;
    }
  } q;
  q.p = B2(p);
  b2AABB box;
  // The query needs a box, so the point gets a tiny margin; TestPoint makes the decision.
  box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
  impl_->world.QueryAABB(&q, box);
  // Topmost first. The keys walk the whole parent chain and sibling lists, so they are built only
  // when there is something to sort.
  if (q.hits.size() > 1) {
    std::vector<std::pair<DrawKey, Collider2D*>> keyed;
    for (Collider2D* c : q.hits) keyed.emplace_back(DrawKeyOf(c->gameObject()), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) { return x.first > y.first; });
    for (size_t i = 0; i < keyed.size(); ++i) q.hits[i] = keyed[i].second;
  }
  return std::move(q.hits);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 p) {
  auto hits = OverlapPointAll(p);
  return hits.empty() ? nullptr : hits.front();
}

void PhysicsWorld::Add(Collider2D* c) {
  Impl& m = *impl_;
  if (c->shape_) return;
  ++m.busy;
  auto s = std::make_unique<PhysicsShape>();
  s->collider = c;
  // Ids grow in the order colliders are enabled, which gives events their order. A collider that
  // is disabled and enabled again gets a new one.
  s->id = m.nextId++;
  c->shape_ = s.get();
  PhysicsShape* raw = s.get();
  m.shapes.push_back(std::move(s));
  PhysicsBody* pb = m.Resolve(c);
  // Without a Rigidbody2D above it, the collider gets a static body of its own.
  m.Attach(raw, pb ? pb : m.CreateBody(c->gameObject(), nullptr));
  --m.busy;
  m.FlushExits();
}

void PhysicsWorld::Remove(Collider2D* c) {
  Impl& m = *impl_;
  PhysicsShape* s = c->shape_;
  if (!s) return;
  ++m.busy;
  m.Detach(s);
  c->shape_ = nullptr;
  auto it = std::find_if(m.shapes.begin(), m.shapes.end(), [&](auto& p) { return p.get() == s; });
  // Erased in place rather than swapped with the last, so the remaining shapes keep their order.
  if (it != m.shapes.end()) m.shapes.erase(it);
  --m.busy;
  m.FlushExits();
}

void PhysicsWorld::Add(Rigidbody2D* rb) {
  Impl& m = *impl_;
  if (rb->body_) return;
  ++m.busy;
  m.CreateBody(rb->gameObject(), rb);
  // After CreateBody, which sets the link that Resolve looks for. Colliders at or below this
  // object then leave their static body, or a body further up, for the new one.
  m.Reattach(rb->gameObject());
  --m.busy;
  m.FlushExits();
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
  Impl& m = *impl_;
  PhysicsBody* pb = rb->body_;
  if (!pb) return;
  ++m.busy;
  // A copy, because Detach removes each shape from the body's own list.
  auto shapes = pb->shapes;
  for (PhysicsShape* s : shapes) m.Detach(s);
  // Clears the component's link to its body, so the Resolve calls below pass over this
  // Rigidbody2D.
  m.DestroyBody(pb);
  // Its colliders that stay enabled fall back to a body further up, or become static.
  for (PhysicsShape* s : shapes) {
    PhysicsBody* want = m.Resolve(s->collider);
    m.Attach(s, want ? want : m.CreateBody(s->collider->gameObject(), nullptr));
  }
  --m.busy;
  m.FlushExits();
}

}  // namespace engine
