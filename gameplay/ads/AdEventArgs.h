#pragma once
// The (empty) event data the advertising service hands to the placements' handlers.
namespace game {

struct AdEventArgs {};

}  // namespace game
