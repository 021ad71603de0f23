#pragma once
// The live bike's template "TheBike": frame "Body" (with "Body/CameraTarget"), two sprung wheels,
// the rider "GrimRider" with fifteen limbs, clips, tail light, exhaust and contact behaviours.
// The level assembly copies it for every run ("TheBike(Clone)"); the garage shows its rider.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace content {

engine::SceneObject& buildBikeTemplate(engine::World& world);

}  // namespace content
