/*
 * Builds each shape on the first call for a set of arguments and hands out the same mesh
 * afterwards. The methods pass cached a key and a lambda that fills a new mesh; cached then turns
 * the triangles to match their normals, refreshes the bounds and stores the result. Flat shapes
 * are made from single faces, round ones from vertex grids joined by gridIndices. The meshes are
 * shared, so an edit to one shows wherever it is used.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr float kPi = glm::pi<float>();

// A flat face whose corners may come in either order: orders them around the outward normal.
void face(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward) {
  // The corners must run round the edge, in either direction. Swapping b and d reverses the walk
  // while a and c stay opposite, so the outline is unchanged; swapping neighbours would cross it.
  if (glm::dot(glm::cross(b - a, d - a), outward) < 0) std::swap(b, d);
  m.addQuad(a, b, c, d);
}

// Smooth shapes are generated as vertex grids; this puts every triangle's winding on the side of
// its vertices' normals, so the generators need not care about the order of their loops.
void orientTriangles(Mesh& m) {
  auto& idx = m.indices();
  const auto& v = m.vertices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vertex& a = v[idx[i]];
    const Vertex& b = v[idx[i + 1]];
    const Vertex& c = v[idx[i + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping two corners flips the winding. The sum of the three normals gives one direction for
    // a curved triangle whose corners disagree; a triangle without area yields 0 and is left
    // alone.
    if (glm::dot(n, a.normal + b.normal + c.normal) < 0) std::swap(idx[i + 1], idx[i + 2]);
  }
}

// Quads between consecutive rows of a (rows+1) x (cols+1) vertex grid starting at base.
void gridIndices(Mesh& m, uint32_t base, int rows, int cols) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // A row holds cols + 1 vertices because the last column repeats the first one's place with
      // its own uv. With base 0 and cols 3 the stride is 4, so the first cell uses 0, 1, 4, 5 and
      // gives triangles (0, 4, 1) and (1, 4, 5).
      const uint32_t i0 = base + r * (cols + 1) + c;
      const uint32_t i1 = i0 + 1;
      const uint32_t i2 = i0 + (cols + 1);
      const uint32_t i3 = i2 + 1;
      m.indices().insert(m.indices().end(), {i0, i2, i1, i1, i2, i3});
    }
}

// Drops triangles with two equal corners (the poles of a sphere).
void dropDegenerate(Mesh& m) {
  auto& idx = m.indices();
  std::vector<uint32_t> kept;
  kept.reserve(idx.size());
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const glm::vec3 a = m.vertices()[idx[i]].position;
    const glm::vec3 b = m.vertices()[idx[i + 1]].position;
    const glm::vec3 c = m.vertices()[idx[i + 2]].position;
    if (glm::length(glm::cross(b - a, c - a)) < 1e-9f) continue;
    kept.insert(kept.end(), {idx[i], idx[i + 1], idx[i + 2]});
  }
  idx = std::move(kept);
}

void disc(Mesh& m, int segments, float y, float radius, glm::vec3 normal) {
  const auto centre = static_cast<uint32_t>(m.vertices().size());
  m.vertices().push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * i / segments;
    const glm::vec3 p(radius * std::cos(a), y, radius * std::sin(a));
    m.vertices().push_back({p, normal, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
  }
  // The ring has segments + 1 points, so centre + 2 + i still exists for the last triangle. This
  // order faces down (x cross z is -y), so an upward disc relies on orientTriangles in cached to
  // turn it over.
  for (int i = 0; i < segments; ++i)
    m.indices().insert(m.indices().end(), {centre, centre + 1 + i, centre + 2 + i});
}

template <class Key, class Make>
std::shared_ptr<Mesh> cached(const Key& key, Make make) {
  // Each lambda has its own type, so every shape gets its own instantiation and its own map: box
  // and wedge can both use key 0. The key must hold every value the lambda captures, or two
  // different shapes would share an entry.
  static std::map<Key, std::shared_ptr<Mesh>> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto mesh = make();
  orientTriangles(*mesh);
  // Must come after the build: grid shapes write the arrays directly, and this computes the bounds
  // the Renderer culls with.
  mesh->markChanged();
  cache.emplace(key, mesh);
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::box() {
  return cached(0, [] {
    auto m = std::make_shared<Mesh>("Box");
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
      for (float s : {-1.0f, 1.0f}) {
        glm::vec3 n(0.0f);
        n[axis] = s;
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        glm::vec3 c[4];
        const float du[4] = {-h, h, h, -h}, dv[4] = {-h, -h, h, h};
        for (int i = 0; i < 4; ++i) {
          c[i][axis] = s * h;
          c[i][u] = du[i];
          c[i][v] = dv[i];
        }
        face(*m, c[0], c[1], c[2], c[3], n);
      }
    return m;
  });
}

std::shared_ptr<Mesh> PrimitiveMeshes::wedge() {
  return cached(0, [] {
    auto m = std::make_shared<Mesh>("Wedge");
    const float h = 0.5f;
    // Bottom, back (+x) and slope.
    face(*m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    face(*m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    const glm::vec3 slopeNormal = glm::normalize(glm::vec3(-1, 1, 0));
    face(*m, {-h, -h, -h}, {h, h, -h}, {h, h, h}, {-h, -h, h}, slopeNormal);
    // Sides.
    for (float z : {-h, h}) {
      glm::vec3 a(-h, -h, z), b(h, -h, z), c(h, h, z);
      // The two sides lie on opposite sides of the origin, so (0, 0, z) serves as the outward
      // normal. a, b, c face +z; at z = -0.5 the dot product is negative and b and c change
      // places.
      if (glm::dot(glm::cross(b - a, c - a), glm::vec3(0, 0, z)) < 0) std::swap(b, c);
      m->addTriangle(a, b, c, {0, 1}, {1, 1}, {1, 0});
    }
    return m;
  });
}

std::shared_ptr<Mesh> PrimitiveMeshes::cylinder(int segments) {
  // Clamped before it becomes the key, so cylinder(1) and cylinder(3) return the same mesh.
  segments = std::max(3, segments);
  return cached(segments, [segments] {
    auto m = std::make_shared<Mesh>("Cylinder");
    const float r = 0.5f;
    const auto base = static_cast<uint32_t>(m->vertices().size());
    for (int row = 0; row <= 1; ++row)
      for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * i / segments;
        const glm::vec3 n(std::cos(a), 0, std::sin(a));
        m->vertices().push_back({{r * n.x, row ? 0.5f : -0.5f, r * n.z},
                                 n,
                                 {static_cast<float>(i) / segments, row ? 0.0f : 1.0f}});
      }
    gridIndices(*m, base, 1, segments);
    disc(*m, segments, 0.5f, r, {0, 1, 0});
    disc(*m, segments, -0.5f, r, {0, -1, 0});
    return m;
  });
}

std::shared_ptr<Mesh> PrimitiveMeshes::capsule(int segments) {
  segments = std::max(4, segments);
  return cached(segments, [segments] {
    auto m = std::make_shared<Mesh>("Capsule");
    const float r = 0.5f;
    const int half = std::max(2, segments / 4);  // latitude rows per hemisphere
    const int rows = 2 * half + 1;               // plus the straight middle band
    for (int row = 0; row <= rows; ++row) {
      // Rows 0..half: bottom cap; half+1..rows: top cap, shifted up by 1.
      const bool top = row > half;
      // Both rows beside the middle band lie on an equator. With 12 segments half is 3 and rows is
      // 7: row 3 has k = 3, latitude 0 and y = -0.5; row 4 has k = 3 again but y = 0.5, and the
      // quads between them form the straight part.
      const int k = top ? row - 1 : row;
      const float lat = -kPi / 2 + kPi * k / (2 * half);
      const float y = r * std::sin(lat) + (top ? 0.5f : -0.5f);
      for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * i / segments;
        const glm::vec3 n(std::cos(lat) * std::cos(a), std::sin(lat), std::cos(lat) * std::sin(a));
        m->vertices().push_back(
            {{r * n.x, y, r * n.z}, n, {static_cast<float>(i) / segments, 0.5f - y / 2.0f}});
      }
    }
    gridIndices(*m, 0, rows, segments);
    dropDegenerate(*m);
    return m;
  });
}

std::shared_ptr<Mesh> PrimitiveMeshes::sphere(int segments, bool smooth) {
  segments = std::max(4, segments);
  return cached(std::make_tuple(segments, smooth), [segments, smooth] {
    auto grid = std::make_shared<Mesh>("Sphere");
    const int rows = std::max(2, segments / 2);
    for (int row = 0; row <= rows; ++row) {
      const float lat = -kPi / 2 + kPi * row / rows;
      for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * i / segments;
        const glm::vec3 n(std::cos(lat) * std::cos(a), std::sin(lat), std::cos(lat) * std::sin(a));
        grid->vertices().push_back(
            {0.5f * n,
             n,
             {static_cast<float>(i) / segments, 1.0f - static_cast<float>(row) / rows}});
      }
    }
    gridIndices(*grid, 0, rows, segments);
    dropDegenerate(*grid);
    if (smooth) return grid;
    // Faceted: every triangle gets its own corners and face normal.
    orientTriangles(*grid);
    auto flat = std::make_shared<Mesh>("Sphere");
    const auto& v = grid->vertices();
    const auto& idx = grid->indices();
    // addTriangle takes each face normal from the winding, which is why the grid is oriented
    // first.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
      flat->addTriangle(v[idx[i]].position, v[idx[i + 1]].position, v[idx[i + 2]].position,
                        v[idx[i]].uv, v[idx[i + 1]].uv, v[idx[i + 2]].uv);
    return flat;
  });
}

std::shared_ptr<Mesh> PrimitiveMeshes::quad() {
  return cached(0, [] {
    auto m = std::make_shared<Mesh>("Quad");
    const glm::vec3 n(0, 0, -1);
    // uv (0, 0) at the top left as the camera sees it, so pictures show upright.
    m->vertices() = {{{-0.5f, 0.5f, 0}, n, {0, 0}},
                     {{0.5f, 0.5f, 0}, n, {1, 0}},
                     {{0.5f, -0.5f, 0}, n, {1, 1}},
                     {{-0.5f, -0.5f, 0}, n, {0, 1}}};
    m->indices() = {0, 1, 2, 0, 2, 3};
    return m;
  });
}

std::shared_ptr<Mesh> PrimitiveMeshes::torus(float tube, int rings, int sides) {
  tube = std::clamp(tube, 0.01f, 0.25f);
  rings = std::max(3, rings);
  sides = std::max(3, sides);
  return cached(std::make_tuple(tube, rings, sides), [tube, rings, sides] {
    auto m = std::make_shared<Mesh>("Torus");
    // Keeps the outer radius, major + tube, at 0.5 for any tube: 0.15 gives a major radius of 0.35
    // and a hole of radius 0.2. At the upper limit of 0.25 the hole just closes.
    const float major = 0.5f - tube;
    for (int i = 0; i <= rings; ++i) {
      const float u = 2 * kPi * i / rings;
      for (int j = 0; j <= sides; ++j) {
        const float v = 2 * kPi * j / sides;
        const glm::vec3 n(std::cos(v) * std::cos(u), std::cos(v) * std::sin(u), std::sin(v));
        const glm::vec3 p((major + tube * std::cos(v)) * std::cos(u),
                          (major + tube * std::cos(v)) * std::sin(u), tube * std::sin(v));
        m->vertices().push_back(
            {p, n, {static_cast<float>(i) / rings, static_cast<float>(j) / sides}});
      }
    }
    gridIndices(*m, 0, rings, sides);
    return m;
  });
}

}  // namespace engine
