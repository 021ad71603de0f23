#pragma once
// Rotation conventions of the game world: x right along the course, y up, z away from the viewer.
// Euler angles are degrees applied about z, then x, then y; read-back angles lie in [0, 360).
// A positive rotation about z turns +x towards +y (counter-clockwise on screen).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
glm::quat quatFromEuler(glm::vec3 eulerDegrees);
glm::vec3 eulerFromQuat(glm::quat rotation);
// Angle in degrees wrapped to [0, 360).
float wrapDegrees(float degrees);
// Shortest signed difference b - a in degrees, in (-180, 180].
float deltaAngle(float a, float b);
float moveTowards(float current, float target, float maxDelta);
float lerpUnclamped(float a, float b, float t);
float clamp01(float v);
}  // namespace engine
