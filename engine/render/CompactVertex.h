#pragma once
// The vertex as the GPU holds it. Position as three floats; the normal in 10 bits a component
// (GL_INT_2_10_10_10_REV, normalized: a 500th of a unit is far finer than any shading step
// shows); the uv as 16-bit normalized integers when it stays in 0..1 (most meshes), else as half
// floats when they hold it to a 4000th of a tile, else as floats. 20 bytes (24 with float uvs)
// instead of the Mesh's 32. Plain bytes, no GL.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

enum class UvFormat { Unorm16, Half, Float };

// The three normal components in the low 30 bits, x lowest.
uint32_t packNormal(glm::vec3 n);
// The most compact uv format that holds every vertex's uv.
UvFormat uvFormatFor(const std::vector<Vertex>& vertices);
// Fills `out` with the vertices in that format and returns the stride in bytes.
int packVertices(const std::vector<Vertex>& vertices, UvFormat uv, std::vector<unsigned char>& out);

}  // namespace engine
