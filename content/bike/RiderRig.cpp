/*
 * Builds the rider as a chain of bones that serves both as an animated figure and as a rag-doll.
 * Poses are written as a hips position, two leans and targets for hands and feet; solve turns them
 * into one local angle per bone, and those angles set the template's rest pose as well as the keys
 * of the clips. Bone paths such as Hips/Spine/Head link the two, so solve and buildRiderRig must
 * spell them alike. Each bone gets a collider, a kinematic body and, apart from the hips, a joint
 * to its parent.
 */
#include "content/bike/RiderRig.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bike/CollisionSound.h"
#include "content/bike/BikeTuning.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "shared/GameLayers.h"
#include "shared/RiderAnimations.h"
#include "shared/Tags.h"

namespace content {
namespace {

using engine::PrimitiveMeshes;
using engine::SceneObject;

// Bone lengths (m): joint to the next joint along the bone's +y.
constexpr float kSpine = 0.50f;
// The arms start 5 cm below the top of the 0.50 m spine, where the head sits.
constexpr float kShoulderAlong = 0.45f;
// Sideways offset in z. The poses are solved in the x-y plane alone, so this and kHipSide move a
// limb sideways without changing its angles.
constexpr float kShoulderSide = 0.17f;
constexpr float kHead = 0.26f;
// Upper arm and forearm together reach 0.63 m from the shoulder, thigh and shin 0.86 m from the
// hips. New poses have to keep their targets within that.
constexpr float kUpperArm = 0.32f;
constexpr float kForeArm = 0.31f;
constexpr float kHand = 0.09f;
constexpr float kThigh = 0.43f;
constexpr float kShin = 0.43f;
constexpr float kFoot = 0.20f;
constexpr float kHipSide = 0.10f;
constexpr float kSpineLift = 0.05f;

// Where the rider holds on and stands, in the frame's space.
constexpr glm::vec2 kBar{0.42f, 0.60f};
// The rider's object gets no offset from its parent, so frame coordinates can be used directly as
// pose coordinates.
constexpr glm::vec2 kPeg{-0.08f, -0.10f};

// A pose: hips position, forward lean of the back and of the head (degrees from upright), and
// the targets of hands and feet.
struct Pose {
  glm::vec2 hips{-0.20f, 0.52f};
  float backLean = 28.0f;
  float headLean = 8.0f;
  glm::vec2 leftHand = kBar, rightHand = kBar;
  // One target for both feet: the legs get equal angles and differ only by their offset in z.
  glm::vec2 feet = kPeg;
};

Pose riding() {
  return {};
}
// Hands and feet keep their default targets, so moving the hips or the back makes the limbs bend
// to suit.
Pose riding(glm::vec2 hips, float back, float head) {
  Pose p;
  p.hips = hips;
  p.backLean = back;
  p.headLean = head;
  return p;
}
// Hips go 10 cm back and 8 cm down from riding. This nearly uses up the arms: the shoulder ends
// about 0.616 m from the bar, against a reach of 0.63, so hips much further back would pull the
// hands off.
Pose leanBack() {
  return riding({-0.30f, 0.44f}, 24.0f, 6.0f);
}
Pose leanFront() {
  return riding({0.0f, 0.58f}, 48.0f, 20.0f);
}
// The low point of the idle loop: the hips sink 3 cm and the back leans 3 degrees more than in
// riding. breathing does the same for standing, with 2 cm and 2 degrees.
Pose settle() {
  return riding({-0.21f, 0.49f}, 31.0f, 10.0f);
}
Pose standing() {
  return riding({-0.18f, 0.62f}, 14.0f, 4.0f);
}
Pose breathing() {
  return riding({-0.18f, 0.60f}, 16.0f, 6.0f);
}
Pose thumbsUp() {
  Pose p = standing();
  // The near hand (the left, facing the camera) goes up in front of the helmet.
  p.leftHand = {0.38f, 1.30f};
  return p;
}

// Rotation about z that turns +y towards direction d.
float boneAngle(glm::vec2 d) {
  // Straight up gives 0 and straight forward, (1, 0), gives -90 degrees, so a forward lean is a
  // negative angle throughout. dirOf is the inverse.
  return std::atan2(-d.x, d.y);
}
glm::vec2 rotate(glm::vec2 v, float a) {
  const float c = std::cos(a), s = std::sin(a);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
glm::vec2 dirOf(float a) {
  return rotate({0.0f, 1.0f}, a);
}

// Two-bone reach from base to target: world angles of the two bones. The joint bends to the
// side given by bend (+1 turns the first bone counter-clockwise from the line to the target).
std::pair<float, float> reach(glm::vec2 base, glm::vec2 target, float a, float b, float bend) {
  // The target must not lie on the base itself, because a zero vector has no direction to
  // normalize.
  glm::vec2 d = target - base;
  float dist = glm::length(d);
  // Keeps the two bones and the line to the target a real triangle. For the arm (0.32 and 0.31)
  // the distance is held between 0.011 and 0.629, so a target out of reach gives an almost
  // straight limb pointing at it.
  dist = std::clamp(dist, std::fabs(a - b) + 1e-3f, a + b - 1e-3f);
  const glm::vec2 u = glm::normalize(d);
  // Law of cosines for the angle between the first bone and the line to the target. The riding leg
  // has two bones of 0.43 and 0.632 m to the peg: the cosine is 0.734, so the thigh turns about 43
  // degrees off that line. The clamp stops a rounding error from taking acos out of its range.
  const float cosA = std::clamp((a * a + dist * dist - b * b) / (2 * a * dist), -1.0f, 1.0f);
  const glm::vec2 first = rotate(u, bend * std::acos(cosA));
  const glm::vec2 joint = base + first * a;
  // Aims at the clamped end point and not at the target, so the second bone keeps its length even
  // when the target is too far away.
  const glm::vec2 second = glm::normalize(base + u * dist - joint);
  return {boneAngle(first), boneAngle(second)};
}

// Local rotation angle (about z) of every bone for a pose, and the hips' position.
struct Solved {
  glm::vec2 hips;
  // Paths start below the rider's object. They name the clips' tracks and are also what makeBone
  // looks its rest angle up by.
  std::map<std::string, float> local;  // path -> radians
};

Solved solve(const Pose& p) {
  Solved s;
  s.hips = p.hips;
  // The hips stay upright in all poses, so leaning happens in the spine and the legs' local angles
  // equal their angles in the frame.
  const float hips = 0.0f;
  const float spine = -glm::radians(p.backLean);
  const float head = -glm::radians(p.headLean);
  s.local["Hips"] = hips;
  s.local["Hips/Spine"] = spine - hips;
  // Angles are worked out against the frame and stored against the parent bone. In riding the back
  // is at -28 degrees and the head at -8, so the head's local angle is +20: it tips back up to
  // look ahead.
  s.local["Hips/Spine/Head"] = head - spine;
  const glm::vec2 spineBase = p.hips + rotate({0.0f, kSpineLift}, hips);
  const glm::vec2 shoulder = spineBase + dirOf(spine) * kShoulderAlong;
  for (const char* side : {"Left", "Right"}) {
    const std::string arm = std::string("Hips/Spine/") + side + "Arm";
    // For a hand below the shoulder the bend of +1 raises the elbow above the line to the bar. For
    // a raised hand, as in thumbsUp, -1 puts the elbow below the line instead.
    const glm::vec2 hand = side[0] == 'L' ? p.leftHand : p.rightHand;
    // Elbows bend up and back, as when standing on the pegs gripping the bar.
    auto [upper, fore] =
        reach(shoulder, hand, kUpperArm, kForeArm, hand.y > shoulder.y ? -1.f : 1.f);
    s.local[arm] = upper - spine;
    s.local[arm + "/" + side + "ForeArm"] = fore - upper;
    s.local[arm + "/" + side + "ForeArm/" + side + "Hand"] = 0.0f;
    const std::string leg = std::string("Hips/") + side + "UpLeg";
    // Knees point forward over the tank.
    auto [thigh, shin] = reach(p.hips, p.feet, kThigh, kShin, 1.0f);
    s.local[leg] = thigh - hips;
    s.local[leg + "/" + side + "Leg"] = shin - thigh;
    // Points the foot level and forward whatever the leg does, by taking the shin's angle off the
    // wanted -90 degrees.
    s.local[leg + "/" + side + "Leg/" + side + "Foot"] = boneAngle({1.0f, 0.0f}) - shin;
  }
  return s;
}

glm::quat aboutZ(float radians) {
  return glm::angleAxis(radians, glm::vec3(0, 0, 1));
}

// Only the hips get a position key; the other bones just turn, so their lengths cannot change.
// Each key covers all fifteen bones, so a clip leaves none in the pose of the clip before. Targets
// are solved at the keys only: between two keys the angles are blended and a hand may stray a
// little from the bar.
void keyPose(engine::AnimationClip& clip, float t, const Pose& pose) {
  const Solved s = solve(pose);
  clip.addPositionKey("Hips", t, glm::vec3(s.hips, 0.0f));
  for (const auto& [path, angle] : s.local) clip.addRotationKey(path, t, aboutZ(angle));
}

std::shared_ptr<engine::AnimationClip> clipOf(std::string_view name, engine::WrapMode wrap,
                                              std::vector<std::pair<float, Pose>> keys) {
  auto clip = std::make_shared<engine::AnimationClip>(std::string(name), wrap);
  for (const auto& [t, pose] : keys) keyPose(*clip, t, pose);
  return clip;
}

// Hangs a mesh on a bone as a child of its own. The scale stays on that child, so it stretches
// neither the bone's collider nor the bones further down the chain.
SceneObject& visual(engine::World& world, SceneObject& bone, const std::string& name,
                    std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> m,
                    glm::vec3 at, glm::vec3 scale, float zDegrees = 0.0f) {
  SceneObject& o = world.createTemplate(name, &bone);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles({0.0f, 0.0f, zDegrees});
  o.transform().setLocalScale(scale);
  o.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(m));
  return o;
}

// A capsule-shaped limb segment of length len along the bone.
void limbVisual(engine::World& world, SceneObject& bone, std::shared_ptr<engine::Material> m,
                float len, float thick) {
  visual(world, bone, bone.name() + "_Mesh", PrimitiveMeshes::capsule(), std::move(m),
         {0.0f, len * 0.5f, 0.0f}, {thick, (len + thick) * 0.5f, thick});
}

struct BoneSpec {
  const char* name;
  float length;
  float radius;
  float mass;
};

}  // namespace

// Works outwards from the hips, because a bone needs its parent object and a joint needs the
// parent's rigid body to exist already. The returned rig holds plain pointers to the objects and
// bodies made here.
RiderRig buildRiderRig(engine::World& world, SceneObject& parent, const RiderMaterials& m) {
  RiderRig rig;
  SceneObject& rider = world.createTemplate("GrimRider", &parent);
  rider.setTag(game::Tags::grimRider);
  rider.setLayer(game::GameLayers::kRagdoll);
  rig.rider = &rider;

  // The pose of the idle clip's first key, so the rider already sits correctly before a clip runs
  // and does not jump when idle starts.
  const Solved rest = solve(riding());
  std::map<std::string, SceneObject*> bones;

  auto makeBone = [&](const std::string& path, SceneObject& boneParent, glm::vec3 localPos,
                      float length, float radius, float mass, bool trigger) -> SceneObject& {
    // Takes the last part of the path: Hips/Spine/LeftArm becomes LeftArm. Hips has no slash, and
    // npos + 1 wraps to 0, which yields the whole string.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    SceneObject& bone = world.createTemplate(name, &boneParent);
    bone.setTag(game::Tags::grimRider);
    bone.setLayer(game::GameLayers::kRagdoll);
    bone.transform().setLocalPosition(localPos);
    // at() throws for a path that solve does not produce, so a new bone needs an entry there
    // first.
    bone.transform().setLocalRotation(aboutZ(rest.local.at(path)));
    // The straight part runs from joint to joint and the round ends stick out by the radius. A
    // thigh of 0.43 with radius 0.075 is 0.58 high and covers -0.075 to 0.505 along the bone.
    auto& collider = bone.addComponent<engine::CapsuleCollider>(
        radius, length + 2.0f * radius, 1, glm::vec3(0.0f, length * 0.5f, 0.0f));
    // Hips, hands and feet are built solid, the other ten limbs as triggers.
    collider.setTrigger(trigger);
    collider.setFriction(0.8f);
    engine::RigidBody::Settings s;
    s.mass = mass;
    // While this is set the clips place the bones, and the masses, drags and joints do not move
    // them; they matter once the body is made dynamic.
    s.isKinematic = true;
    s.angularDrag = 0.5f;
    s.drag = 0.05f;
    s.maxAngularVelocity = 20.0f;
    bone.addComponent<engine::RigidBody>(s);
    // Its effect is left unset here; buildBikeTemplate points it at the impact puff.
    auto& sound = bone.addComponent<game::CollisionSound>();
    (void)sound;
    bones[path] = &bone;
    return bone;
  };

  // A loose joint to the parent limb: held at the joint point, free to swing within limits.
  auto joint = [&](SceneObject& child, SceneObject& to, float swing, float twist) {
    engine::ConfigurableJoint::Settings js;
    js.xMotion = js.yMotion = js.zMotion = engine::JointMotion::Locked;
    js.angularXMotion = js.angularYMotion = js.angularZMotion = engine::JointMotion::Limited;
    js.lowAngularXLimit = -twist;
    js.highAngularXLimit = twist;
    js.angularYLimit = twist;
    // z is the axis the poses bend about, so it gets the wide swing, such as 70 degrees at the
    // knee; the other two axes share the small twist.
    js.angularZLimit = swing;
    auto& j = child.addComponent<engine::ConfigurableJoint>(js);
    j.setConnectedBody(to.getComponent<engine::RigidBody>());
  };

  const BikeTuning t;
  (void)t;
  SceneObject& hips = makeBone("Hips", rider, glm::vec3(rest.hips, 0.0f), 0.12f, 0.13f,
                               BikeTuning::kHipsMass, false);
  // Hips freeze to the riding plane like the bike; the crash frees them.
  hips.getComponent<engine::RigidBody>()->setConstraints(
      engine::RigidBodyConstraints::FreezePositionZ |
      engine::RigidBodyConstraints::FreezeRotationX |
      engine::RigidBodyConstraints::FreezeRotationY);
  // The pelvis stays solid once the hips' own collider turns into a trigger at the crash, so
  // that the rag-doll's hips rest on the ground the camera looks at.
  {
    SceneObject& pelvis = world.createTemplate("Pelvis", &hips);
    pelvis.setLayer(game::GameLayers::kRagdoll);
    pelvis.setTag(game::Tags::grimRider);
    pelvis.transform().setLocalPosition({0.0f, 0.06f, 0.0f});
    pelvis.addComponent<engine::SphereCollider>(0.12f);
  }
  visual(world, hips, "Hips_Mesh", PrimitiveMeshes::sphere(12), m.trousers, {0.0f, 0.06f, 0.0f},
         {0.30f, 0.24f, 0.36f});

  SceneObject& spine = makeBone("Hips/Spine", hips, {0.0f, kSpineLift, 0.0f}, kSpine, 0.15f,
                                BikeTuning::kSpineMass, true);
  joint(spine, hips, 40.0f, 20.0f);
  visual(world, spine, "Torso_Mesh", PrimitiveMeshes::capsule(), m.jacket, {0.0f, 0.25f, 0.0f},
         {0.30f, 0.27f, 0.38f});
  visual(world, spine, "Number_Mesh", PrimitiveMeshes::box(), m.visor, {0.0f, 0.28f, -0.17f},
         {0.16f, 0.16f, 0.02f});
  SceneObject& jacket = world.createTemplate("CharJacket", &spine);
  jacket.setLayer(game::GameLayers::kRagdoll);
  visual(world, jacket, "Jacket_Mesh", PrimitiveMeshes::capsule(), m.extraJacket,
         {0.0f, 0.22f, 0.0f}, {0.34f, 0.26f, 0.42f});
  visual(world, jacket, "Collar_Mesh", PrimitiveMeshes::cylinder(12), m.extraJacket,
         {0.0f, 0.44f, 0.0f}, {0.20f, 0.08f, 0.24f});
  // Off by default, together with its two meshes. It is slightly wider than the torso (0.34
  // against 0.30) and covers it when switched on through rig.jacket or by path.
  jacket.setActive(false);
  rig.jacket = &jacket;

  // The rider's body trigger: torso and head. It sits on the bike's layer, which ignores the
  // rider's own limbs and the bike, so only the world can set it off.
  SceneObject& trigger = world.createTemplate("BodyTrigger", &spine);
  trigger.setTag(game::Tags::bodyTrigger);
  trigger.setLayer(game::GameLayers::kMotorcycle);
  // Covers -0.03 to 0.83 along the spine: the whole 0.50 m back and another 0.33 m for neck and
  // helmet.
  trigger.addComponent<engine::CapsuleCollider>(0.17f, 0.86f, 1, glm::vec3(0.0f, 0.40f, 0.0f))
      .setTrigger(true);
  rig.bodyTrigger = &trigger;

  SceneObject& head = makeBone("Hips/Spine/Head", spine, {0.0f, kSpine, 0.0f}, kHead * 0.6f, 0.14f,
                               BikeTuning::kLimbMass, true);
  joint(head, spine, 35.0f, 20.0f);
  visual(world, head, "Neck_Mesh", PrimitiveMeshes::cylinder(10), m.skin, {0.0f, 0.03f, 0.0f},
         {0.09f, 0.08f, 0.09f});
  visual(world, head, "Helmet_Mesh", PrimitiveMeshes::sphere(16), m.helmet, {0.02f, 0.15f, 0.0f},
         {0.27f, 0.27f, 0.27f});
  visual(world, head, "Visor_Mesh", PrimitiveMeshes::box(), m.visor, {0.10f, 0.15f, 0.0f},
         {0.09f, 0.09f, 0.20f}, -8.0f);
  visual(world, head, "Peak_Mesh", PrimitiveMeshes::box(), m.helmet, {0.12f, 0.25f, 0.0f},
         {0.16f, 0.03f, 0.18f}, -12.0f);

  std::array<SceneObject*, 15> byOrder{};
  byOrder[0] = &hips;
  byOrder[1] = &spine;
  byOrder[2] = &head;
  for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
    const std::string side = sideIndex == 0 ? "Left" : "Right";
    // The left side faces the camera.
    const float z = sideIndex == 0 ? -1.0f : 1.0f;
    const std::string legPath = "Hips/" + side + "UpLeg";
    // Both sides take the same rest angles and are parted only by z, at -0.10 and +0.10.
    SceneObject& upLeg = makeBone(legPath, hips, {0.0f, 0.0f, z * kHipSide}, kThigh, 0.075f,
                                  BikeTuning::kLimbMass, true);
    joint(upLeg, hips, 70.0f, 20.0f);
    limbVisual(world, upLeg, m.trousers, kThigh, 0.15f);
    // Each child sits at the end of its parent bone, using the same length constants as solve. If
    // the two differed, the solved angles would no longer bring feet and hands to their targets.
    SceneObject& leg = makeBone(legPath + "/" + side + "Leg", upLeg, {0.0f, kThigh, 0.0f}, kShin,
                                0.065f, BikeTuning::kLimbMass, true);
    joint(leg, upLeg, 70.0f, 10.0f);
    limbVisual(world, leg, m.trousers, kShin, 0.13f);
    visual(world, leg, "Knee_Mesh", PrimitiveMeshes::sphere(10), m.boots, {0.0f, 0.06f, 0.0f},
           {0.13f, 0.12f, 0.14f});
    visual(world, leg, "Boot_Mesh", PrimitiveMeshes::capsule(), m.boots, {0.0f, 0.34f, 0.0f},
           {0.14f, 0.10f, 0.14f});
    SceneObject& foot = makeBone(legPath + "/" + side + "Leg/" + side + "Foot", leg,
                                 {0.0f, kShin, 0.0f}, kFoot, 0.05f, 1.0f, false);
    joint(foot, leg, 30.0f, 10.0f);
    visual(world, foot, "Foot_Mesh", PrimitiveMeshes::box(), m.boots, {0.02f, 0.08f, 0.0f},
           {0.09f, 0.24f, 0.11f});

    const std::string armPath = "Hips/Spine/" + side + "Arm";
    SceneObject& arm = makeBone(armPath, spine, {0.0f, kShoulderAlong, z * kShoulderSide},
                                kUpperArm, 0.06f, 2.0f, true);
    joint(arm, spine, 80.0f, 30.0f);
    limbVisual(world, arm, m.jacket, kUpperArm, 0.12f);
    SceneObject& foreArm = makeBone(armPath + "/" + side + "ForeArm", arm, {0.0f, kUpperArm, 0.0f},
                                    kForeArm, 0.05f, 1.5f, true);
    joint(foreArm, arm, 70.0f, 10.0f);
    limbVisual(world, foreArm, m.jacket, kForeArm, 0.10f);
    // Masses fall towards the end of the arm (2.0, 1.5, 0.5); the whole rag-doll adds up to 43 kg.
    SceneObject& hand = makeBone(armPath + "/" + side + "ForeArm/" + side + "Hand", foreArm,
                                 {0.0f, kForeArm, 0.0f}, kHand, 0.045f, 0.5f, false);
    joint(hand, foreArm, 40.0f, 10.0f);
    visual(world, hand, "Glove_Mesh", PrimitiveMeshes::sphere(10), m.gloves, {0.0f, 0.03f, 0.0f},
           {0.10f, 0.12f, 0.10f});

    // Both legs come before both arms, although the loop builds a leg and an arm per side: left
    // leg 3 to 5, right leg 6 to 8, left arm 9 to 11, right arm 12 to 14. The controller's fields
    // are filled by these positions.
    const int base = sideIndex == 0 ? 3 : 6;
    byOrder[base] = &upLeg;
    byOrder[base + 1] = &leg;
    byOrder[base + 2] = &foot;
    const int armBase = sideIndex == 0 ? 9 : 12;
    byOrder[armBase] = &arm;
    byOrder[armBase + 1] = &foreArm;
    byOrder[armBase + 2] = &hand;
  }
  // Dereferences all fifteen slots, so each index has to be filled above.
  for (std::size_t i = 0; i < byOrder.size(); ++i)
    rig.limbs[i] = byOrder[i]->getComponent<engine::RigidBody>();

  auto& animation = rider.addComponent<engine::Animation>();
  addRiderClips(animation);
  // Names a clip that addRiderClips has just added.
  animation.playOnEnable = std::string(game::RiderAnimations::idle);
  return rig;
}

void addRiderClips(engine::Animation& animation) {
  using engine::WrapMode;
  using game::RiderAnimations;
  // Weight shifts take a third of a second; the controller plays the "Out" clips faster.
  constexpr float kShift = 0.35f;
  // A loop ends on the pose it began with, so the wrap does not show; standIdle follows the same
  // rule.
  animation.addClip(clipOf(RiderAnimations::idle, WrapMode::Loop,
                           {{0.0f, riding()}, {0.9f, settle()}, {1.8f, riding()}}));
  // Each In clip ends on the pose its Out clip starts from, and Out returns to riding, so In, Out
  // and idle follow each other without a jump.
  animation.addClip(clipOf(RiderAnimations::leanBack_In, WrapMode::Once,
                           {{0.0f, riding()}, {kShift, leanBack()}}));
  animation.addClip(clipOf(RiderAnimations::leanBack_Out, WrapMode::Once,
                           {{0.0f, leanBack()}, {kShift, riding()}}));
  animation.addClip(clipOf(RiderAnimations::leanFront_In, WrapMode::Once,
                           {{0.0f, riding()}, {kShift, leanFront()}}));
  animation.addClip(clipOf(RiderAnimations::leanFront_Out, WrapMode::Once,
                           {{0.0f, leanFront()}, {kShift, riding()}}));
  animation.addClip(clipOf(RiderAnimations::standIdle, WrapMode::Loop,
                           {{0.0f, standing()}, {1.4f, breathing()}, {2.8f, standing()}}));
  // Keying the raised hand at both 0.4 and 1.6 holds it still for 1.2 seconds. Starting and ending
  // on standing lets the clip fit between runs of standIdle.
  animation.addClip(
      clipOf(RiderAnimations::thumbsUp, WrapMode::Once,
             {{0.0f, standing()}, {0.4f, thumbsUp()}, {1.6f, thumbsUp()}, {2.1f, standing()}}));
}

}  // namespace content
