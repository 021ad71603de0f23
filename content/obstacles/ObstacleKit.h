#pragma once
// Building blocks shared by the obstacle template builders: the yard's colour palette, template
// nodes, low-poly models merged into one mesh per material (so a crate with its frame is two
// draws, not twelve), and collider shapes in a node's own axes. Every builder of a kind lives in
// the family file named in kinds below and returns the kind's root, a template.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace content::obstacles {

using engine::Material;
using engine::Mesh;
using engine::SceneObject;
using engine::World;
using MaterialPtr = std::shared_ptr<Material>;

// Shared materials, one set for every template of one World build.
struct Palette {
  MaterialPtr wood, woodDark, steel, steelDark, rubber, hazard, white, concrete, concreteDark,
      gravel, dirt, asphalt, brick, tin, glass, gold, lampRed, lampGreen, lampOff, crateGrey,
      crateOrange, cone, rail, ballast;
  // Containers, drums and tanks by colour name: "Green", "Red", "Grey", "Blue", "Teal",
  // "Orange", "DarkBlue", "LightBlue", "Yellow".
  MaterialPtr paint(std::string_view colour) const;
  MaterialPtr green, red, grey, blue, teal, orange, darkBlue, lightBlue, yellow;
};
const Palette& palette();

// A template node below parent (a template root when parent is null).
SceneObject& node(World& world, SceneObject* parent, const std::string& name,
                  glm::vec3 position = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f));

// Collects shaped pieces per material and turns them into one child renderer per material.
class Model {
 public:
  // A piece: a unit mesh scaled to size, turned by euler (degrees), centred at position.
  Model& add(const MaterialPtr& material, const std::shared_ptr<Mesh>& unitMesh, glm::vec3 position,
             glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f));
  Model& box(const MaterialPtr& m, glm::vec3 position, glm::vec3 size,
             glm::vec3 euler = glm::vec3(0.0f));
  // Cylinder along y unless turned.
  Model& cylinder(const MaterialPtr& m, glm::vec3 position, glm::vec3 size,
                  glm::vec3 euler = glm::vec3(0.0f), int segments = 16);
  // A slab between two points of the x-y plane (a beam, a slope deck), depth along z.
  Model& beam(const MaterialPtr& m, glm::vec2 from, glm::vec2 to, float thickness, float depth,
              float z = 0.0f);
  // The same in the y-z plane (along z), width along x.
  Model& beamZ(const MaterialPtr& m, glm::vec2 fromZY, glm::vec2 toZY, float thickness, float width,
               float x = 0.0f);
  // Adds a child "<name>" to parent holding one renderer child per material
  // ("<name>_<material>"), and returns it. Once built, the merged meshes keep only their
  // bounds on the CPU: each keeps its list of pieces to make its arrays again for an upload.
  SceneObject& build(World& world, SceneObject& parent, const std::string& name) const;

 private:
  struct Piece {
    std::shared_ptr<Mesh> unit;
    glm::vec3 position, size, euler;
  };
  struct Part {
    MaterialPtr material;
    std::shared_ptr<Mesh> mesh;
    std::vector<Piece> pieces;
  };
  static void appendPieces(Mesh& mesh, const std::vector<Piece>& pieces);
  Part& partFor(const MaterialPtr& m);
  std::vector<Part> parts_;
};

// A prism along z: the convex outline in the x-y plane extruded to depth (z -depth/2..depth/2).
std::shared_ptr<Mesh> prismMesh(const std::vector<glm::vec2>& outline, float depth);
// The same outline extruded along x (width), its first coordinate read as z.
std::shared_ptr<Mesh> prismMeshX(const std::vector<glm::vec2>& outlineZY, float width);

// Colliders on a node, in its own axes.
void addBox(SceneObject& o, glm::vec3 size, glm::vec3 center = glm::vec3(0.0f));
void addHull(SceneObject& o, std::vector<glm::vec3> points);
void addCylinder(SceneObject& o, float radius, float height, int axis, glm::vec3 center);
void addTriggerBox(SceneObject& o, glm::vec3 size, glm::vec3 center);
void addTriggerSphere(SceneObject& o, float radius, glm::vec3 center);
// Hull points of a wedge long along z: bottom at -h/2, rising from z +l/2 to full height at
// z -l/2, width w along x.
std::vector<glm::vec3> wedgeZPoints(float l, float h, float w);
// Outline points extruded along z (depth) / along x (width).
std::vector<glm::vec3> extrudeZ(const std::vector<glm::vec2>& outline, float depth);
std::vector<glm::vec3> extrudeX(const std::vector<glm::vec2>& outlineZY, float width);

// Kind builders. parent: the group template a part goes into, or null for a kind's own template.
// Star.cpp
SceneObject& buildStar(World& w, SceneObject* parent);
// Ramps.cpp
SceneObject& buildRamp1(World& w, SceneObject* parent);
SceneObject& buildRamp2(World& w, SceneObject* parent);
SceneObject& buildRamp4(World& w, SceneObject* parent);
SceneObject& buildRamp5(World& w, SceneObject* parent);
SceneObject& buildRamp6(World& w, SceneObject* parent);
SceneObject& buildRamp7(World& w, SceneObject* parent);
SceneObject& buildRamp10(World& w, SceneObject* parent);
SceneObject& buildBoardA(World& w, SceneObject* parent);
SceneObject& buildBoardB(World& w, SceneObject* parent);
SceneObject& buildBoardDown(World& w, SceneObject* parent);
SceneObject& buildSPRamp(World& w, SceneObject* parent);
// Buildings.cpp
SceneObject& buildFactoryLarge(World& w, SceneObject* parent);
SceneObject& buildShedSmall(World& w, SceneObject* parent);
// Ground.cpp
SceneObject& buildGround1(World& w, SceneObject* parent);
SceneObject& buildGroundFlat(World& w, SceneObject* parent);
SceneObject& buildTrainTrack(World& w, SceneObject* parent);
// Barrels.cpp
SceneObject& buildBlastBarrel(World& w, SceneObject* parent);
SceneObject& buildBarrel(World& w, SceneObject* parent);
SceneObject& buildOilBarrel(World& w, SceneObject* parent, const std::string& name,
                            std::string_view colour);
SceneObject& buildOilTank(World& w, SceneObject* parent, const std::string& name,
                          std::string_view colour);
SceneObject& buildTrafficCone(World& w, SceneObject* parent);
// Containers.cpp
SceneObject& buildBox(World& w, SceneObject* parent, const std::string& name, bool orange);
SceneObject& buildContainer(World& w, SceneObject* parent, const std::string& name,
                            std::string_view colour);
SceneObject& buildContainer2(World& w, SceneObject* parent, const std::string& name,
                             std::string_view first, std::string_view second);
// Trains.cpp
SceneObject& buildTrain(World& w, SceneObject* parent);
SceneObject& buildOilTankTrain(World& w, SceneObject* parent, const std::string& name,
                               std::string_view colour);
// Structures.cpp
SceneObject& buildPillar(World& w, SceneObject* parent);
SceneObject& buildPipe(World& w, SceneObject* parent);
SceneObject& buildURodPillar(World& w, SceneObject* parent);
// Groups.cpp: index 1..15
SceneObject& buildGroup(World& w, int index);
// AnimGroups.cpp: index 1..5
SceneObject& buildAnimGroup(World& w, int index);

// Places a part of a group: position and Euler angles relative to the group's origin.
SceneObject& place(SceneObject& part, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f),
                   glm::vec3 scale = glm::vec3(1.0f));

}  // namespace content::obstacles
