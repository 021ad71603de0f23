/*
 * Turns sizes, colours and poses into obstacle templates: tree nodes, merged low-poly meshes and
 * colliders. A builder makes a root node, puts colliders on it, feeds shaped pieces to a Model and
 * ends with build, which hangs one renderer child per material under a new node. Pieces merge by
 * material pointer, so the shared palette is what keeps the number of draws low. A merged mesh
 * drops its arrays when built and makes them again from its recorded pieces, so every piece has to
 * be added before build.
 */
#include "content/obstacles/ObstacleKit.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

namespace content::obstacles {
namespace {

MaterialPtr make(glm::vec3 c, const char* name) {
  return Material::create(glm::vec4(c, 1.0f), name);
}

Palette makePalette() {
  Palette p;
  p.wood = make({0.80f, 0.60f, 0.36f}, "Wood");
  p.woodDark = make({0.52f, 0.36f, 0.21f}, "WoodDark");
  p.steel = make({0.60f, 0.63f, 0.66f}, "Steel");
  p.steelDark = make({0.27f, 0.29f, 0.32f}, "SteelDark");
  p.rubber = make({0.07f, 0.07f, 0.08f}, "Rubber");
  p.hazard = make({0.96f, 0.76f, 0.08f}, "Hazard");
  p.white = make({0.93f, 0.93f, 0.90f}, "White");
  p.concrete = make({0.66f, 0.65f, 0.62f}, "Concrete");
  p.concreteDark = make({0.47f, 0.46f, 0.44f}, "ConcreteDark");
  p.gravel = make({0.55f, 0.51f, 0.44f}, "Gravel");
  p.dirt = make({0.50f, 0.39f, 0.27f}, "Dirt");
  p.asphalt = make({0.30f, 0.30f, 0.32f}, "Asphalt");
  p.brick = make({0.62f, 0.30f, 0.22f}, "Brick");
  p.tin = make({0.56f, 0.64f, 0.60f}, "Tin");
  p.glass = make({0.20f, 0.30f, 0.40f}, "Glass");
  // make sets only the base colour, so materials that glow get their emissive colour here, before
  // the palette is handed out as const.
  p.glass->emissive = {0.05f, 0.08f, 0.10f};
  p.gold = make({1.0f, 0.80f, 0.18f}, "StarGold");
  p.gold->emissive = {0.45f, 0.32f, 0.02f};
  p.lampRed = make({1.0f, 0.15f, 0.10f}, "LampRed");
  p.lampRed->emissive = {0.9f, 0.08f, 0.04f};
  p.lampGreen = make({0.15f, 1.0f, 0.25f}, "LampGreen");
  p.lampGreen->emissive = {0.08f, 0.85f, 0.15f};
  p.lampOff = make({0.20f, 0.20f, 0.20f}, "LampOff");
  p.crateGrey = make({0.55f, 0.57f, 0.58f}, "CrateGrey");
  p.crateOrange = make({0.93f, 0.55f, 0.16f}, "CrateOrange");
  p.cone = make({1.0f, 0.40f, 0.06f}, "Cone");
  p.rail = make({0.45f, 0.40f, 0.36f}, "Rail");
  p.ballast = make({0.42f, 0.40f, 0.38f}, "Ballast");
  p.green = make({0.22f, 0.50f, 0.30f}, "Green");
  p.red = make({0.72f, 0.18f, 0.14f}, "Red");
  p.grey = make({0.60f, 0.62f, 0.64f}, "Grey");
  p.blue = make({0.18f, 0.36f, 0.68f}, "Blue");
  p.teal = make({0.12f, 0.52f, 0.54f}, "Teal");
  p.orange = make({0.92f, 0.50f, 0.13f}, "Orange");
  p.darkBlue = make({0.10f, 0.17f, 0.42f}, "DarkBlue");
  p.lightBlue = make({0.36f, 0.64f, 0.88f}, "LightBlue");
  p.yellow = make({0.96f, 0.78f, 0.12f}, "Yellow");
  return p;
}

// The rightmost factor acts first: the unit mesh is scaled along its own axes, then turned, then
// moved. With scale and turn swapped, a tilted piece would be sheared instead of stretched along
// its length.
glm::mat4 pose(glm::vec3 position, glm::vec3 size, glm::vec3 euler) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::quatFromEuler(euler)) *
         glm::scale(glm::mat4(1.0f), size);
}

// A triangle facing away from inside (a point within the solid).
void outwardTriangle(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
  // The cross product is the normal given by the winding a, b, c. If it points towards the inside
  // point, swapping b and c reverses it, so callers may pass corners in either order.
  if (glm::dot(glm::cross(b - a, c - a), a - inside) < 0) std::swap(b, c);
  m.addTriangle(a, b, c);
}

}  // namespace

MaterialPtr Palette::paint(std::string_view colour) const {
  if (colour == "Green") return green;
  if (colour == "Red") return red;
  if (colour == "Grey") return grey;
  if (colour == "Blue") return blue;
  if (colour == "Teal") return teal;
  if (colour == "Orange") return orange;
  if (colour == "DarkBlue") return darkBlue;
  if (colour == "LightBlue") return lightBlue;
  if (colour == "Yellow") return yellow;
  // An unknown name gives grey rather than null, so callers can use the result unchecked. The
  // match is exact and covers the nine paint colours only: "red" or "Wood" also ends up grey.
  return grey;
}

const Palette& palette() {
  // Built on the first call and kept until the program ends. Later calls return the same material
  // pointers, which Model::partFor relies on to merge pieces.
  static const Palette p = makePalette();
  return p;
}

SceneObject& node(World& world, SceneObject* parent, const std::string& name, glm::vec3 position,
                  glm::vec3 euler) {
  SceneObject& o = world.createTemplate(name, parent);
  o.transform().setLocalPosition(position);
  o.transform().setLocalEulerAngles(euler);
  return o;
}

// Overwrites all three parts of the local transform. Leaving out euler or scale resets them to no
// turn and scale 1 instead of keeping what the part had.
SceneObject& place(SceneObject& part, glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
  part.transform().setLocalPosition(position);
  part.transform().setLocalEulerAngles(euler);
  part.transform().setLocalScale(scale);
  return part;
}

// Compares pointers, not colours: two materials that look alike still get separate meshes. The
// returned reference holds only until the next new material, as push_back may move the parts.
Model::Part& Model::partFor(const MaterialPtr& m) {
  for (Part& p : parts_)
    if (p.material == m) return p;
  parts_.push_back({m, std::make_shared<Mesh>(m->name), {}});
  return parts_.back();
}

// Repeats what add did, in the same order and with the same pose, so arrays made again for an
// upload match the ones that were released.
void Model::appendPieces(Mesh& mesh, const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces)
    mesh.append(*piece.unit, pose(piece.position, piece.size, piece.euler));
  // Appending piece by piece left the arrays up to twice the size they need.
  mesh.vertices().shrink_to_fit();
  mesh.indices().shrink_to_fit();
}

Model& Model::add(const MaterialPtr& material, const std::shared_ptr<Mesh>& unitMesh,
                  glm::vec3 position, glm::vec3 size, glm::vec3 euler) {
  Part& part = partFor(material);
  part.mesh->append(*unitMesh, pose(position, size, euler));
  // The piece is recorded as well as merged, because build releases the merged arrays and this
  // list is what they are made from again. It holds a reference to the unit mesh, not a copy of
  // its vertices.
  part.pieces.push_back({unitMesh, position, size, euler});
  return *this;
}

Model& Model::box(const MaterialPtr& m, glm::vec3 position, glm::vec3 size, glm::vec3 euler) {
  return add(m, engine::PrimitiveMeshes::box(), position, size, euler);
}

Model& Model::cylinder(const MaterialPtr& m, glm::vec3 position, glm::vec3 size, glm::vec3 euler,
                       int segments) {
  return add(m, engine::PrimitiveMeshes::cylinder(segments), position, size, euler);
}

Model& Model::beam(const MaterialPtr& m, glm::vec2 from, glm::vec2 to, float thickness, float depth,
                   float z) {
  // The box is laid along x, centred between the points and turned about z. From (0, 0) to (3, 4)
  // it is 5 long, centred at (1.5, 2) and turned by about 53.1 degrees.
  const glm::vec2 d = to - from;
  const float angle = glm::degrees(std::atan2(d.y, d.x));
  const glm::vec2 mid = 0.5f * (from + to);
  return box(m, {mid.x, mid.y, z}, {glm::length(d), thickness, depth}, {0, 0, angle});
}

Model& Model::beamZ(const MaterialPtr& m, glm::vec2 fromZY, glm::vec2 toZY, float thickness,
                    float width, float x) {
  // In these vectors x holds z and y holds y, hence mid.y before mid.x below. From z 0, y 0 to z
  // 4, y 3 the slab is 5 long, centred at y 1.5, z 2, and turned by about -36.9 degrees. A run
  // towards -z turns it past 90 degrees and so upside down, which doesn't show on a plain box.
  const glm::vec2 d = toZY - fromZY;
  // A turn about x by a lifts +z towards -y: the slab's +z end rises when the angle is negative.
  const float angle = -glm::degrees(std::atan2(d.y, d.x));
  const glm::vec2 mid = 0.5f * (fromZY + toZY);
  return box(m, {x, mid.y, mid.x}, {width, thickness, glm::length(d)}, {angle, 0, 0});
}

// Although const, this changes the meshes, which are held by pointer. A second build adds another
// set of nodes that share the same meshes.
SceneObject& Model::build(World& world, SceneObject& parent, const std::string& name) const {
  SceneObject& root = node(world, &parent, name);
  for (const Part& p : parts_) {
    SceneObject& child = node(world, &root, name + "_" + p.material->name);
    // A mesh already set up by an earlier build is left alone: its arrays may be gone, and its
    // rebuild function is in place. That function owns a copy of the pieces as they are now, so it
    // outlives the Model but knows nothing of pieces added later.
    if (!p.mesh->releasesAfterUpload()) {
      p.mesh->vertices().shrink_to_fit();
      p.mesh->indices().shrink_to_fit();
      p.mesh->markChanged();
      // Nothing reads an obstacle's drawn shape on the CPU (colliders have shapes of their own,
      // the bounds stay), so the arrays go now and are made again only for an upload: most of
      // the kinds are never drawn in a session.
      p.mesh->releaseAfterUpload([pieces = p.pieces](Mesh& mesh) { appendPieces(mesh, pieces); });
      p.mesh->release();
    }
    child.addComponent<engine::MeshRenderer>(p.mesh, p.material);
  }
  return root;
}

std::shared_ptr<Mesh> prismMesh(const std::vector<glm::vec2>& outline, float depth) {
  auto m = std::make_shared<Mesh>("Prism");
  // The mean of the corners serves both as the hub of the cap fans and as the inside point that
  // decides which way the faces look.
  glm::vec2 c(0.0f);
  for (glm::vec2 p : outline) c += p;
  c /= static_cast<float>(outline.size());
  const glm::vec3 inside(c, 0.0f);
  const float h = depth / 2;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The modulo joins the last corner to the first. Each side of the outline yields four
    // triangles, one per cap and two for the side, so a four-cornered slice has 16. The caps move
    // the inside point by 1 along z, which keeps it clearly off the cap's plane even for a very
    // thin prism.
    const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
    // Caps as fans from the centre (fine for star-shaped outlines), sides as quads.
    outwardTriangle(*m, {c, -h}, {a, -h}, {b, -h}, inside + glm::vec3(0, 0, 1));
    outwardTriangle(*m, {c, h}, {b, h}, {a, h}, inside - glm::vec3(0, 0, 1));
    // The outlines are star-shaped about their centre, so it lies inside every side.
    outwardTriangle(*m, {a, -h}, {b, -h}, {b, h}, inside);
    outwardTriangle(*m, {a, -h}, {b, h}, {a, h}, inside);
  }
  m->markChanged();
  return m;
}

// The same turn takes z to -x, but the prism is centred on z = 0, so its width still runs from
// -width/2 to width/2.
std::shared_ptr<Mesh> prismMeshX(const std::vector<glm::vec2>& outlineZY, float width) {
  // Build along z with the outline's (z, y) read as (x, y), then turn it: x -> -z would mirror,
  // so swap the axes with a proper rotation (y turn of -90: x -> z).
  std::shared_ptr<Mesh> flat = prismMesh(outlineZY, width);
  auto m = std::make_shared<Mesh>("PrismX");
  m->append(*flat, glm::mat4_cast(engine::quatFromEuler({0, -90, 0})));
  return m;
}

void addBox(SceneObject& o, glm::vec3 size, glm::vec3 center) {
  o.addComponent<engine::BoxCollider>(size, center);
}

// A hull has no hollows, so a concave shape has to be split into convex parts with one call for
// each, as buildSPRamp does with its slices.
void addHull(SceneObject& o, std::vector<glm::vec3> points) {
  o.addComponent<engine::ConvexHullCollider>(std::move(points));
}

void addCylinder(SceneObject& o, float radius, float height, int axis, glm::vec3 center) {
  o.addComponent<engine::CylinderCollider>(radius, height, axis, center);
}

void addTriggerBox(SceneObject& o, glm::vec3 size, glm::vec3 center) {
  auto& c = o.addComponent<engine::BoxCollider>(size, center);
  c.setTrigger(true);
}

void addTriggerSphere(SceneObject& o, float radius, glm::vec3 center) {
  auto& c = o.addComponent<engine::SphereCollider>(radius, center);
  c.setTrigger(true);
}

std::vector<glm::vec3> wedgeZPoints(float l, float h, float w) {
  const float x = w / 2, y = h / 2, z = l / 2;
  // Four bottom corners and only two top ones, at -z: the missing top edge at +z makes the slope.
  // With l 5, h 2 and w 2.4 it climbs from y -1 at z 2.5 to y 1 at z -2.5.
  return {{-x, -y, -z}, {x, -y, -z}, {-x, -y, z}, {x, -y, z}, {-x, y, -z}, {x, y, -z}};
}

// Gives bare points for addHull, two per outline corner and without faces. A triangle outline with
// depth 2.4 becomes six points at z -1.2 and 1.2.
std::vector<glm::vec3> extrudeZ(const std::vector<glm::vec2>& outline, float depth) {
  std::vector<glm::vec3> out;
  for (glm::vec2 p : outline) {
    out.push_back({p.x, p.y, -depth / 2});
    out.push_back({p.x, p.y, depth / 2});
  }
  return out;
}

// Reads the outline as prismMeshX does, first coordinate as z and second as y, so a collider and a
// mesh made from the same outline and width coincide.
std::vector<glm::vec3> extrudeX(const std::vector<glm::vec2>& outlineZY, float width) {
  std::vector<glm::vec3> out;
  for (glm::vec2 p : outlineZY) {
    out.push_back({-width / 2, p.y, p.x});
    out.push_back({width / 2, p.y, p.x});
  }
  return out;
}

}  // namespace content::obstacles
