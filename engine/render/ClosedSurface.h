#pragma once
// Whether a triangle mesh bounds a volume: every edge (vertices welded by position, so the
// split vertices of hard edges count as one) is used once in each direction, so every face has
// a neighbour of the same winding across each edge. Along any ray the first surface such a
// mesh meets faces the ray, which lets the shadow pass skip its back faces without changing a
// depth. Plain math, no GL.
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

bool isClosedSurface(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);

}  // namespace engine
