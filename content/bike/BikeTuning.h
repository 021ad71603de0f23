#pragma once
// Every physics value of the live bike and its rider, with the reason for it, in one place.
// The controller's own strengths (drive and spin limit `speed`, lean 110 on the ground and 20 in
// the air, factors 20 and 21, brake drag 10) are the game's rules and live in
// MotorcycleController; what is here is the scene's side: masses, shapes, springs, grip.
// docs/bike.md gives the figures these produce, measured headless on the test course.
// Units: metres, kilograms, seconds. Constants only.
#include <array>

namespace content {

struct BikeTuning {
  // --- wheels ---
  // A big trials wheel, 0.84 m across with its tyre, rolls 0.42 m per radian.
  static constexpr float kWheelRadius = 0.42f;
  static constexpr float kWheelWidth = 0.16f;
  // Light wheels: the brake drag (which slows the wheels, not the frame) stops the bike in a
  // few metres, and they add little to the pitch inertia, so the bike turns in the air.
  static constexpr float kWheelMass = 0.8f;
  // The drive is an impulse of `speed` on each wheel every step, and the spin limit only catches
  // up after the step's contacts: a wheel's inertia sets how far above the limit the tyre pushes
  // in between. With 4 the tyre runs at about 1.25 times the limit, so 25 rad/s gives 12.6 m/s
  // (a plain 0.8 kg wheel would let it run away to several times the limit).
  static constexpr float kWheelInertia = 4.0f;
  // Spin drag of those heavy wheels (engine braking): without it they keep more energy than the
  // whole bike and push it on long after the brake.
  static constexpr float kWheelSpinDrag = 2.5f;
  // Grip of the tyre (the ground's 0.6 averages with it): about 0.7 g of pull, 0 to 10 m/s in
  // about 1.5 s, spinning the rear wheel when the front is light.
  static constexpr float kTyreFriction = 0.8f;
  // Wheel centres below the bike's origin, which the level places 0.7 above the ground.
  static constexpr float kWheelY = -0.28f;
  static constexpr float kRearWheelX = -0.70f;
  static constexpr float kFrontWheelX = 0.72f;

  // --- suspension (a sprung slide along the frame's up axis) ---
  // Travel either way from rest. 0.12 m soaks up a drop from a ramp without the frame touching.
  static constexpr float kSuspensionTravel = 0.12f;
  // Per wheel: half of the 14 kg frame sits on each spring, about 4.5 cm of sag; soft enough
  // that the throttle squats the rear and the front rises a few degrees from rest.
  static constexpr float kSuspensionSpring = 1500.0f;
  // Under critical damping (2 * sqrt(k m) for 7 kg is about 200): landings settle in one soft
  // bounce.
  static constexpr float kSuspensionDamper = 100.0f;

  // --- frame (the rider's weight rides in it: his limbs are kinematic while riding) ---
  // Heavy enough that its weight (137 N, 0.5 m ahead of the rear axle: 69 N m) outweighs the
  // ground lean (44 N m): lean back alone no longer lifts the nose. With the throttle's pull
  // (about 27 N m through the axles) the two just out-pull the weight, so a held lean back
  // raises the nose slowly enough to catch (24 degrees after 0.83 s) and loops the bike only
  // when it is held on for more than a second: a wheelie is ridden on the lean and the throttle,
  // a backflip has to be meant. The mass and the centre of mass so far from the rear axle make
  // the bike turn slowly about its rear wheel, not in the air, where it turns about its centre.
  static constexpr float kFrameMass = 14.0f;
  // Centre of mass at the axles' height, a little behind the middle: high enough that the
  // throttle squats the rear, low enough that held throttle never lifts the front wheel off.
  static constexpr float kFrameComY = 0.0f;
  static constexpr float kFrameComX = -0.2f;
  // Pitch inertia of bike and rider together: the air lean (8 N m) adds 70 to 100 degrees a
  // second of turn in half a second, enough to level a landing or, off a big jump, to loop;
  // a ramp's lip tips it little.
  static constexpr float kFramePitchInertia = 2.5f;
  // Slight pitch damping so that a released lean stops turning instead of tumbling.
  static constexpr float kFrameAngularDrag = 0.6f;
  static constexpr float kFrameMaxAngularVelocity = 7.0f;

  // --- rider's rag-doll (only after the crash) ---
  static constexpr float kLimbMass = 3.0f;
  static constexpr float kHipsMass = 8.0f;
  static constexpr float kSpineMass = 10.0f;

  // Bike speed (MotorcycleController.speed, the wheels' spin limit in rad/s) of each rider, for
  // the level's iBikeSpeed table (content/level keeps the same values): the bought riders are
  // noticeably faster (12.6, 14.1 and 16.0 m/s at the top).
  static constexpr std::array<int, 3> kRiderBikeSpeed{25, 28, 32};
};

}  // namespace content
