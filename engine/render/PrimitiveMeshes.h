#pragma once
// The built-in shapes the game's scenes are made of, built in code. Each call with the same
// arguments returns the same shared mesh, so every box of a level is one instanced batch; scale
// it with the object's transform. All shapes fit the unit box (-0.5..0.5) unless stated.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

class PrimitiveMeshes {
 public:
  // Flat-shaded cube of side 1.
  static std::shared_ptr<Mesh> box();
  // Ramp: flat bottom, upright back face at +x, slope rising from the bottom at -x to the top at
  // +x (the course runs along +x), triangular sides facing -z and +z.
  static std::shared_ptr<Mesh> wedge();
  // Cylinder of diameter 1 and height 1 along y.
  static std::shared_ptr<Mesh> cylinder(int segments = 16);
  // Capsule of diameter 1 and total height 2 along y (the rider's limbs).
  static std::shared_ptr<Mesh> capsule(int segments = 12);
  // Sphere of diameter 1; low segment counts give the faceted look.
  static std::shared_ptr<Mesh> sphere(int segments = 16, bool smooth = true);
  // Square of side 1 in the x-y plane facing -z (towards the game camera).
  static std::shared_ptr<Mesh> quad();
  // Tyre: a torus around the z axis (the axle) with outer diameter 1; tube is the tube's radius.
  static std::shared_ptr<Mesh> torus(float tube = 0.15f, int rings = 24, int sides = 10);
};

}  // namespace engine
