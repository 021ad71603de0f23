#pragma once
// Every physics value of the live bike and its rider, with the reason for it, in one place.
// The controller's own strengths (drive 25, lean 110 on the ground and 20 in the air, factors 20
// and 21) are the game's rules and live in MotorcycleController; what is here is the scene's
// side: masses, shapes, springs, grip. docs/bike.md gives the measured figures these produce.
// Units: metres, kilograms, seconds. Constants only.
#include <array>

namespace content {

struct BikeTuning {
  // --- wheels ---
  // A trials wheel (about 0.76 m across) rolls 0.38 m per radian, so the spin limit of 25 rad/s
  // of the first rider gives 9.5 m/s and the faster riders' limits (see kRiderBikeSpeed) 11 and
  // 12.5 m/s.
  static constexpr float kWheelRadius = 0.38f;
  static constexpr float kWheelWidth = 0.16f;
  // Light wheels against a heavy frame: the drive impulse spins them up at once, so the pull is
  // set by grip, and the frame keeps its line over bumps.
  static constexpr float kWheelMass = 1.2f;
  static constexpr float kWheelInertia = 3.0f;
  // Grip of the tyre (the ground's 0.6 averages with it): about 0.85 g of pull before the rear
  // wheel spins, which is brisk and, with the high centre of mass, just lifts the front on
  // full throttle from standing.
  static constexpr float kTyreFriction = 0.8f;
  // Wheel centres below the bike's origin, which the level places 0.7 above the ground.
  static constexpr float kWheelY = -0.30f;
  static constexpr float kRearWheelX = -0.70f;
  static constexpr float kFrontWheelX = 0.72f;

  // --- suspension (a sprung slide along the frame's up axis) ---
  // Travel either way from rest. 0.12 m soaks up a drop from a ramp without the frame touching.
  static constexpr float kSuspensionTravel = 0.12f;
  // Per wheel: half the 14 kg sits on each spring, about 3 cm of sag.
  static constexpr float kSuspensionSpring = 2200.0f;
  // Near critical damping (2 * sqrt(k m) for 7 kg is about 250): landings settle in one bounce.
  static constexpr float kSuspensionDamper = 180.0f;

  // --- frame (the rider's weight rides in it: his limbs are kinematic while riding) ---
  static constexpr float kFrameMass = 14.0f;
  // Centre of mass between the rider's hips and the tank, high as on a trials bike with a
  // standing rider: leaning moves the weight, and a landing on the back wheel stays rideable.
  static constexpr float kFrameComY = -0.1f;
  static constexpr float kFrameComX = -0.02f;
  // Pitch inertia of bike and rider together. Lower spins faster in the air; this gives about
  // one turn per second with lean held, which makes flips possible off the big ramps only.
  static constexpr float kFramePitchInertia = 3.2f;
  // Slight air and pitch damping so that a released lean stops turning instead of tumbling.
  static constexpr float kFrameAngularDrag = 0.6f;
  static constexpr float kFrameMaxAngularVelocity = 7.0f;

  // --- rider's rag-doll (only after the crash) ---
  static constexpr float kLimbMass = 3.0f;
  static constexpr float kHipsMass = 8.0f;
  static constexpr float kSpineMass = 10.0f;

  // Bike speed (MotorcycleController.speed, wheel spin limit in rad/s) of each rider, for the
  // level's iBikeSpeed table: the bought riders are noticeably faster.
  static constexpr std::array<int, 3> kRiderBikeSpeed{25, 29, 33};
};

}  // namespace content
