#pragma once
// The second bike rig's template "Reveze" (copies are "Reveze(Clone)" with the frame
// "Bike_Body" and "Bike_Body/CameraTarget"): a blue bike whose rear fork swings on a hinge and
// whose front fork slides on a sprung joint, each wheel held to its fork, with the rider and
// Motorcycle_Controller. The level assembly never makes it; the sandbox rides it.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace content {

engine::SceneObject& buildSecondRigTemplate(engine::World& world);

}  // namespace content
