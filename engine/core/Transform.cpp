/*
 * Keeps each pose relative to the parent and works out world values on demand by walking up the
 * parent chain, with no cache. World setters convert into the parent's space and pass through the
 * local setters, which stamp a new version with touch(). setParent() relinks the tree, restores
 * the world pose if asked, and last refreshes the owner's activation, which may run handlers.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"

namespace engine {

const std::shared_ptr<int>& Transform::lifeToken() const {
  return owner_->lifeToken();
}

void Transform::setLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(glm::quat q) {
  // Products of many small turns drift away from unit length; normalizing here keeps the stored
  // rotation usable as a pure turn.
  localRotation_ = glm::normalize(q);
  touch();
}
glm::vec3 Transform::localEulerAngles() const {
  return eulerFromQuat(localRotation_);
}
void Transform::setLocalEulerAngles(glm::vec3 d) {
  setLocalRotation(quatFromEuler(d));
}
void Transform::setLocalScale(glm::vec3 s) {
  localScale_ = s;
  touch();
}

// A point is scaled first, then turned, then moved: with scale 2 and position (1,0,0), the point
// (1,0,0) lands on (3,0,0).
glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = localMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}
// Needs a nonzero scale on each axis all the way up the chain, since a flattened axis has no
// inverse.
glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f));
}
void Transform::setPosition(glm::vec3 p) {
  if (!parent_) {
    setLocalPosition(p);
    return;
  }
  setLocalPosition(glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)));
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation_;
  // Scales are left out, so a mirrored or stretched parent does not affect the result.
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return glm::normalize(q);
}
void Transform::setRotation(glm::quat q) {
  // Solves parent * local = q for local: under a parent turned 90 degrees about y, a world turn of
  // 120 about y is stored as 30.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
glm::vec3 Transform::eulerAngles() const {
  return eulerFromQuat(rotation());
}
void Transform::setEulerAngles(glm::vec3 d) {
  setRotation(quatFromEuler(d));
}
void Transform::setPositionAndRotation(glm::vec3 p, glm::quat q) {
  setPosition(p);
  setRotation(q);
}

namespace {
// Every transform from t up to the root scales all three axes alike.
bool uniformScales(const Transform* t) {
  // A null start, meaning no parent, counts as uniform. The comparison is exact, so the slightest
  // difference between axes selects the matrix route.
  for (; t; t = t->parent()) {
    const glm::vec3 s = t->localScale();
    if (s.x != s.y || s.y != s.z) return false;
  }
  return true;
}

// The scale along each of the object's own axes in a world matrix whose rotation is r; shear
// (from a turned, unevenly scaled parent) is dropped.
glm::vec3 scaleAlongAxes(const glm::mat3& world, const glm::quat& r) {
  // For world = R * S, transpose(R) * world leaves S, whose diagonal is the scale. The transpose
  // serves as the inverse because r has unit length.
  const glm::mat3 s = glm::transpose(glm::mat3_cast(r)) * world;
  return {s[0][0], s[1][1], s[2][2]};
}
}  // namespace

// With a parent scaled (2,1,1) and a child of scale 1 turned 90 degrees about y, the child's z
// axis lies along the stretch, giving (1,1,2).
glm::vec3 Transform::lossyScale() const {
  // Evenly scaled parents scale the object's axes by the product, whatever the turns: exact, and
  // the common case (physics compares this value from step to step).
  if (uniformScales(parent_)) {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
  }
  // An uneven parent stretches along its own axes, which a turned child sees as other axes.
  return scaleAlongAxes(glm::mat3(localToWorldMatrix()), rotation());
}

glm::vec3 Transform::transformPoint(glm::vec3 p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(glm::vec3 p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::transformDirection(glm::vec3 d) const {
  return rotation() * d;
}
glm::vec3 Transform::inverseTransformDirection(glm::vec3 d) const {
  return glm::inverse(rotation()) * d;
}

void Transform::translate(glm::vec3 delta, Space space) {
  // A Self delta is turned but not scaled: (0,0,1) moves an object of scale 3 by one world unit.
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
  const glm::quat r = quatFromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes; multiplying the world rotation on
  // the left turns about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
  // A zero axis has no direction, and normalizing it would put NaN into the pose.
  if (glm::length(axis) < 1e-9f) return;
  const glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::rotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
  if (glm::length(axis) < 1e-9f) return;
  const glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // The offset from the point and the facing take the same turn: around the origin, 90 degrees
  // about y carries (1,0,0) to (0,0,-1).
  setPosition(point + r * (position() - point));
  setRotation(r * rotation());
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 f = target - position();
  if (glm::length(f) < 1e-9f) return;
  f = glm::normalize(f);
  glm::vec3 r = glm::cross(worldUp, f);
  // With worldUp parallel to f the cross product vanishes; the substitute up vector gives right =
  // (1,0,0) when looking straight up.
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, -1), f);  // looking straight up/down
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

// Unlinks both sides but leaves the local values and the version alone; setParent() calls touch()
// itself.
void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would make the walks up parent_ endless, so such a request is dropped.
  if (newParent == this || (newParent && newParent->isChildOf(*this))) return;  // no cycles
  // Read before relinking, because these values derive from the old parent chain.
  const glm::vec3 p = position();
  const glm::quat q = rotation();
  const glm::vec3 s = lossyScale();
  const glm::mat3 world = glm::mat3(localToWorldMatrix());
  detachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(p);
    // Must come before the scale, since the uneven branch below reads the new localRotation_.
    setRotation(q);
    if (uniformScales(parent_)) {
      // A world scale of 6 under a parent of 2 becomes 3 locally. On an axis where the parent is
      // 0, the world scale is stored undivided.
      const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
      setLocalScale(glm::vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                              ps.z != 0 ? s.z / ps.z : s.z));
    } else {
      // Undo the new parent's uneven stretch in the child's own axes.
      const glm::mat3 parentWorld = glm::mat3(parent_->localToWorldMatrix());
      // A parent flattened to almost no volume cannot be inverted; the local scale then stays as
      // it was.
      if (std::fabs(glm::determinant(parentWorld)) > 1e-12f)
        setLocalScale(scaleAlongAxes(glm::inverse(parentWorld) * world, localRotation_));
    }
  }
  // Needed even when the local values are kept, because the new chain alone changes the world
  // pose.
  touch();
  // Comes last so that handlers it triggers see the final parent and pose.
  owner_->refreshActivation();
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after removal, so the index counts the other siblings: in A, B, C, moving A to 1 gives
  // B, A, C, and 99 puts it last.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// A transform is not its own child, which is why setParent() tests for itself separately.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// Takes the first live child of each name and does not back up: if two are called "Body", the
// second is never searched. An empty path returns this transform, and inactive objects are found
// too.
Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* c : current->children_)
      if (c->owner_->name() == part && !c->owner_->isDestroyed()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    // "Body/CameraTarget" leaves "CameraTarget" for the next round; after the last name the empty
    // path ends the loop.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

std::string Transform::path() const {
  std::string p = owner_->name();
  for (const Transform* t = parent_; t; t = t->parent_) p = t->owner_->name() + "/" + p;
  return p;
}

namespace {
uint64_t gPoseCounter = 0;  // main thread only
}

// Versions come from one counter, so the newest change along a chain is always its maximum.
void Transform::touch() {
  // The increment comes first, so version 0 means never touched.
  version_ = ++gPoseCounter;
}

// With separate counters, a parent going from 3 to 4 would hide behind a child at 5; the shared
// counter stamps the parent above 5, so the maximum rises.
uint64_t Transform::hierarchyVersion() const {
  uint64_t v = 0;
  for (const Transform* t = this; t; t = t->parent_) v = std::max(v, t->version_);
  return v;
}

}  // namespace engine
