#pragma once
// The garage's reach into the end-of-level screens: the garage button blinks when a better
// rider is due, a one-time notice says when the money first reaches a new rider's price, and
// the level-complete screen announces the new stunt of the seventh level once a run. The menus
// build the screens and their garage buttons; these calls add the looks and behaviours.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {
class GarageBlink;
class UnlockStunt;
}  // namespace game

namespace content {

// garageButton: the garage button of an end screen (the level-fail screen's when levelFail).
game::GarageBlink& addGarageHint(engine::World& world, engine::SceneObject& garageButton,
                                 bool levelFail);
// screen: the level-complete screen's root.
game::UnlockStunt& addStuntNotice(engine::World& world, engine::SceneObject& screen);

}  // namespace content
