#pragma once
// The look of the game's screens in one place: the palette, generated pictures (rounded panels
// and buttons, stars, the padlock, chevrons) and small builders for widgets, labels and buttons.
// Every screen of content/screens is put together from these, so the screens share one style:
// dark glass panels, bold outlined text, big rounded buttons with a light top edge.
//
// Layout is in canvas units (720 high, width by aspect: 960 at 4:3, 1280 at 16:9, 1680 at 21:9).
// Widgets that hug an edge are anchored to it, so every screen holds from 4:3 to 21:9. The
// pictures are made once per program and shared (their CPU copies go once they are on the GPU,
// and are drawn again if needed); the World owns every object built here.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
class Texture;
class World;
}  // namespace engine

namespace content::kit {

// --- palette ---
inline constexpr glm::vec4 kInk{0.06f, 0.05f, 0.05f, 1.0f};     // outlines
inline constexpr glm::vec4 kGlass{0.05f, 0.07f, 0.11f, 0.86f};  // panels
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};       // behind dialogues
inline constexpr glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};      // titles, stars
inline constexpr glm::vec4 kOrange{0.98f, 0.55f, 0.13f, 1.0f};  // main actions
inline constexpr glm::vec4 kGreen{0.27f, 0.72f, 0.3f, 1.0f};    // go / ride
inline constexpr glm::vec4 kRed{0.86f, 0.24f, 0.2f, 1.0f};      // quit / brake
inline constexpr glm::vec4 kBlue{0.2f, 0.5f, 0.88f, 1.0f};      // secondary
inline constexpr glm::vec4 kSteel{0.34f, 0.38f, 0.45f, 1.0f};   // neutral buttons
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kPale{0.85f, 0.88f, 0.93f, 1.0f};  // body text

// --- generated pictures (white, to be tinted by the sprite's colour) ---
// Gives the sprite the look of a rounded rectangle of this size in canvas units with this corner
// radius, with a lighter top and a dark rim (rim: a button's, with a light line under its top).
// The picture is made at half resolution but only a little wider than its two corners, and drawn
// sliced (its middle stretched sideways); it is shared by every widget of the same height,
// radius and rim, whatever its width.
void roundedPanel(engine::Sprite& sprite, glm::vec2 size, float radius, bool rim = true);
// The same rounded rectangle drawn whole into a picture this many pixels wide and high (radius
// in pixels): what the sliced sprite reproduces on screen.
engine::Image roundedPanelImage(int width, int height, float radius, bool rim);
std::shared_ptr<engine::Texture> disc();        // a filled circle with a rim
std::shared_ptr<engine::Texture> star();        // a five-pointed star
std::shared_ptr<engine::Texture> starHollow();  // its outline
std::shared_ptr<engine::Texture> padlock();
std::shared_ptr<engine::Texture> chevron(bool right);
std::shared_ptr<engine::Texture> verticalFade();   // opaque at the bottom, clear at the top
std::shared_ptr<engine::Texture> hazardStripes();  // diagonal stripes for the door edges

// --- builders ---
// A widget with a rectangle: pos is the offset of its pivot from the anchor point of the
// parent's rectangle; pivot defaults to the anchor (so an edge-anchored widget hugs the edge).
engine::SceneObject& widget(engine::World& world, const std::string& name,
                            engine::SceneObject& parent, glm::vec2 pos, glm::vec2 size,
                            glm::vec2 anchor = {0.5f, 0.5f});
engine::SceneObject& widget(engine::World& world, const std::string& name,
                            engine::SceneObject& parent, glm::vec2 pos, glm::vec2 size,
                            glm::vec2 anchor, glm::vec2 pivot);
// A full-screen root (stretched over the canvas).
engine::SceneObject& screenRoot(engine::World& world, const std::string& name,
                                engine::SceneObject& canvas);
// A rectangle stretched over its parent, drawn in a colour: backdrops and dimmers.
engine::SceneObject& fill(engine::World& world, const std::string& name,
                          engine::SceneObject& parent, glm::vec4 color, bool blocksPointer);
engine::Label& text(engine::SceneObject& object, const std::string& value, float size,
                    glm::vec4 color = kWhite, bool bold = true);
// A child label filling the widget.
engine::Label& caption(engine::World& world, engine::SceneObject& parent, const std::string& value,
                       float size, glm::vec4 color = kWhite, bool bold = true);
engine::SceneObject& panel(engine::World& world, const std::string& name,
                           engine::SceneObject& parent, glm::vec2 pos, glm::vec2 size,
                           glm::vec2 anchor = {0.5f, 0.5f}, glm::vec4 color = kGlass);
// A rounded button with a caption; onClick runs on a click (down and up on it).
engine::SceneObject& button(engine::World& world, const std::string& name,
                            engine::SceneObject& parent, glm::vec2 pos, glm::vec2 size,
                            const std::string& label, glm::vec4 color,
                            std::function<void()> onClick, glm::vec2 anchor = {0.5f, 0.5f});
// A round button with a symbol (a glyph of the font, or a picture when given).
engine::SceneObject& roundButton(engine::World& world, const std::string& name,
                                 engine::SceneObject& parent, glm::vec2 pos, float diameter,
                                 const std::string& glyph, glm::vec4 color,
                                 std::function<void()> onClick, glm::vec2 anchor = {0.5f, 0.5f},
                                 std::shared_ptr<engine::Texture> picture = nullptr);
// Makes the button on this object play the tap sound when pressed (before its own press).
void addTap(engine::SceneObject& buttonObject);
// A picture widget.
engine::SceneObject& image(engine::World& world, const std::string& name,
                           engine::SceneObject& parent, glm::vec2 pos, glm::vec2 size,
                           std::shared_ptr<engine::Texture> picture, glm::vec4 color = kWhite,
                           glm::vec2 anchor = {0.5f, 0.5f});
// A screen title: big gold outlined text near the top.
engine::Label& title(engine::World& world, engine::SceneObject& parent, const std::string& value,
                     float y = -70.0f, float size = 72.0f);

}  // namespace content::kit
