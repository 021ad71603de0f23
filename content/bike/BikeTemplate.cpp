#include "content/bike/BikeTemplate.h"

namespace content {

engine::SceneObject& buildBikeTemplate(engine::World& world) {
  engine::SceneObject& bike = world.createTemplate("TheBike");
  engine::SceneObject& body = world.createTemplate("Body", &bike);
  world.createTemplate("CameraTarget", &body);
  return bike;
}

}  // namespace content
