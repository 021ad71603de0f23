#include "content/garage/GarageBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "bike/RiderLook.h"
#include "content/bike/BikeVisuals.h"
#include "content/bike/RiderLooks.h"
#include "content/effects/ParticlePresets.h"
#include "content/garage/GaragePreview.h"
#include "content/garage/GarageTurntable.h"
#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "game/LevelData.h"
#include "menus/AutoScaleDisappear.h"
#include "progress/PlayerSelection.h"
#include "shared/Tags.h"

namespace content {
namespace {

using engine::SceneObject;

// The garage's colours: a dark workshop lit in rust and sand, like the rest of the yard's menus.
const glm::vec4 kPanel{0.06f, 0.07f, 0.10f, 0.86f};
const glm::vec4 kFrame{0.86f, 0.42f, 0.12f, 1.0f};
const glm::vec4 kSand{1.0f, 0.84f, 0.42f, 1.0f};
const glm::vec4 kWhite{1.0f};
const glm::vec4 kGreen{0.30f, 0.74f, 0.32f, 1.0f};
const glm::vec4 kRed{0.78f, 0.18f, 0.14f, 1.0f};
const glm::vec4 kGrey{0.55f, 0.57f, 0.62f, 1.0f};

// What the three riders are like, for their panels. Prices come from PlayerSelection.
struct RiderSheet {
  const char* name;
  const char* line;
  const char* checkpoints;     // where a crash after the checkpoint goes on from it
  std::array<float, 3> stats;  // top speed, grip, style; 0..1
  glm::vec4 color;
};
const std::array<RiderSheet, 3> kRiders{{
    {"YARD RIDER",
     "The yard's own. Steady, forgiving.",
     "Checkpoints: no restarts",
     {0.55f, 0.70f, 0.45f},
     {0.93f, 0.55f, 0.18f, 1}},
    {"NIGHT SHIFT",
     "A stiffer frame and more pull.",
     "Checkpoints: restarts in levels 11-14",
     {0.75f, 0.75f, 0.70f},
     {0.28f, 0.58f, 0.95f, 1}},
    {"IRON JACKET",
     "Flat out, all the way.",
     "Checkpoints: restarts in levels 11-20",
     {0.95f, 0.85f, 0.95f},
     {0.86f, 0.20f, 0.22f, 1}},
}};
const std::array<const char*, 3> kStatNames{"TOP SPEED", "GRIP", "STYLE"};

SceneObject& widget(engine::World& world, const std::string& name, SceneObject& parent,
                    glm::vec2 pos, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f}) {
  SceneObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<engine::UiRect>(size);
  rect.anchor = anchor;
  rect.setPosition(pos);
  return o;
}

engine::Label& text(SceneObject& o, std::string s, float size, glm::vec4 color, bool bold) {
  auto& l = o.addComponent<engine::Label>(std::move(s), size);
  l.color = color;
  l.bold = bold;
  l.outline = bold ? 2.5f : 0.0f;
  l.outlineColor = {0.05f, 0.04f, 0.03f, 1};
  return l;
}

engine::Sprite& fill(SceneObject& o, glm::vec4 color) {
  return o.addComponent<engine::Sprite>(color);
}

// A labelled button; returns its object.
SceneObject& button(engine::World& world, const std::string& name, SceneObject& parent,
                    glm::vec2 pos, glm::vec2 size, const char* caption, glm::vec4 color,
                    std::function<void()> onClick) {
  SceneObject& b = widget(world, name, parent, pos, size);
  fill(b, color);
  b.addComponent<engine::Button>().onClick = std::move(onClick);
  SceneObject& t = widget(world, "Text", b, {0, 0}, size);
  text(t, caption, size.y * 0.5f, kWhite, true);
  return b;
}

// A thin frame of four bars around a rectangle (nothing inside, so the stand shows through).
void frame(engine::World& world, SceneObject& window, glm::vec2 size, float thick) {
  const float w = size.x, h = size.y;
  widget(world, "Top", window, {0, h / 2 + thick / 2}, {w + 2 * thick, thick})
      .addComponent<engine::Sprite>(kFrame);
  widget(world, "Bottom", window, {0, -h / 2 - thick / 2}, {w + 2 * thick, thick})
      .addComponent<engine::Sprite>(kFrame);
  widget(world, "Left", window, {-w / 2 - thick / 2, 0}, {thick, h})
      .addComponent<engine::Sprite>(kFrame);
  widget(world, "Right", window, {w / 2 + thick / 2, 0}, {thick, h})
      .addComponent<engine::Sprite>(kFrame);
}

// A chevron picture pointing left or right, drawn in code.
std::shared_ptr<engine::Texture> chevron(bool right) {
  constexpr int kSize = 64;
  engine::Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Distance from the chevron's two strokes: |y - mid| + (x from the tip) ~ constant.
      const float fx = (right ? static_cast<float>(x) : static_cast<float>(kSize - 1 - x)) - 4;
      const float fy = std::abs(static_cast<float>(y) - (kSize - 1) / 2.0f) * 0.9f;
      const float d = std::abs((fx + fy) - 40.0f);
      const float a = std::clamp(8.0f - d, 0.0f, 1.0f);
      // A dark rim around the stroke keeps it readable over the light floor.
      const float rim = std::clamp(11.0f - d, 0.0f, 1.0f);
      const auto v = static_cast<uint8_t>(40 + 215 * a);
      img.set(x, y, {v, v, v, static_cast<uint8_t>(rim * 255)});
    }
  auto t = engine::Texture::create(std::move(img), right ? "ChevronRight" : "ChevronLeft");
  t->wrap = engine::TextureWrap::Clamp;
  return t;
}

// An arrow of the list; its sprite is what goes out at either end of the list.
engine::Sprite& arrow(engine::World& world, const char* name, SceneObject& parent, glm::vec2 pos,
                      bool right, std::function<void()> onClick) {
  SceneObject& a = widget(world, name, parent, pos, {84, 110});
  engine::Sprite& picture = fill(a, kSand);
  picture.texture = chevron(right);
  a.addComponent<engine::Button>().onClick = std::move(onClick);
  return picture;
}

// A padlock drawn over the window while the rider on display is not owned.
SceneObject& padlock(engine::World& world, SceneObject& parent, glm::vec2 pos) {
  SceneObject& lock = widget(world, "Lock", parent, pos, {120, 150});
  const glm::vec4 steel{0.80f, 0.82f, 0.86f, 0.95f};
  widget(world, "ShackleL", lock, {-34, 38}, {16, 64}).addComponent<engine::Sprite>(steel);
  widget(world, "ShackleR", lock, {34, 38}, {16, 64}).addComponent<engine::Sprite>(steel);
  widget(world, "ShackleTop", lock, {0, 66}, {84, 16}).addComponent<engine::Sprite>(steel);
  widget(world, "Body", lock, {0, -24}, {112, 90}).addComponent<engine::Sprite>(kFrame);
  widget(world, "Hole", lock, {0, -18}, {16, 34})
      .addComponent<engine::Sprite>(glm::vec4(0.1f, 0.08f, 0.06f, 1));
  return lock;
}

// The stats panel of one rider: name, a line about him and three bars.
// topSpeed: the rider's bike speed as a share of the fastest a bike goes (negative: the sheet's
// own figure).
SceneObject& specPanel(engine::World& world, SceneObject& parent, int rider, float topSpeed) {
  const RiderSheet& r = kRiders[static_cast<size_t>(rider)];
  SceneObject& p = widget(world, "Specs" + std::to_string(rider), parent, {0, 130}, {400, 250});
  SceneObject& swatch = widget(world, "Colour", p, {-170, 95}, {16, 44});
  fill(swatch, r.color);
  text(widget(world, "Name", p, {24, 95}, {360, 50}), r.name, 40, kWhite, true).align =
      engine::TextAlign::Left;
  auto& line = text(widget(world, "Line", p, {0, 50}, {380, 34}), r.line, 21, kSand, false);
  line.align = engine::TextAlign::Left;
  for (size_t i = 0; i < kStatNames.size(); ++i) {
    const float y = 4.0f - 52.0f * static_cast<float>(i);
    auto& caption = text(widget(world, std::string(kStatNames[i]), p, {-100, y}, {180, 30}),
                         kStatNames[i], 22, kGrey, true);
    caption.align = engine::TextAlign::Left;
    SceneObject& barObj = widget(world, std::string(kStatNames[i]) + "Bar", p, {90, y}, {200, 18});
    auto& bar = barObj.addComponent<engine::ProgressBar>();
    bar.fillColor = r.color;
    bar.setValueWithoutNotify(i == 0 && topSpeed >= 0 ? topSpeed : r.stats[i]);
  }
  auto& checkpoints =
      text(widget(world, "Checkpoints", p, {0, -136}, {380, 28}), r.checkpoints, 20, kSand, false);
  checkpoints.align = engine::TextAlign::Left;
  return p;
}

// The rider's bike speed from the level assembly (what the level really gives him), as a share
// of a top speed of 36; -1 when the scene has no level assembly.
float topSpeedOf(engine::World& world, int rider) {
  engine::SceneObject* cake = world.findWithTag(game::Tags::cake);
  auto* level = cake ? cake->getComponent<game::LevelData>() : nullptr;
  if (!level || rider >= static_cast<int>(level->iBikeSpeed.size())) return -1;
  return std::clamp(static_cast<float>(level->iBikeSpeed[static_cast<size_t>(rider)]) / 36.0f, 0.0f,
                    1.0f);
}

SceneObject* findNamed(SceneObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (engine::Transform* c : root.transform().children())
    if (SceneObject* found = findNamed(c->gameObject(), name)) return found;
  return nullptr;
}

SceneObject& solid(engine::World& world, const char* name, SceneObject& parent,
                   std::shared_ptr<engine::Mesh> mesh, glm::vec4 color, glm::vec3 pos,
                   glm::vec3 scale) {
  SceneObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(pos);
  o.transform().setLocalScale(scale);
  o.addComponent<engine::MeshRenderer>(std::move(mesh), engine::Material::create(color, name));
  return o;
}

engine::SceneObject& fireworks(engine::World& world, const char* name, SceneObject& parent,
                               glm::vec3 pos, glm::vec4 color) {
  SceneObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(pos);
  // The finish's fountains, sized down to the stand: they rise to the top of the window.
  engine::ParticleSettings s = content::ParticlePresets::fireworks(color);
  s.speed = {4.5f, 6.5f};
  s.coneAngle = 18;
  s.size = {0.1f, 0.17f};
  s.rate = 110;
  o.addComponent<engine::ParticleSystem>(s);
  o.setActive(false);
  return o;
}

}  // namespace

GarageParts buildGarage(engine::World& world, engine::SceneObject& garageScreen,
                        const engine::SceneObject* bikeTemplate, std::function<void()> onPlay) {
  GarageParts parts;
  const float restY = game::PlayerSelection::kRestY;

  // --- the stand, far above the yard ---
  SceneObject& stand = world.createObject("GarageStand");
  stand.transform().setPosition({kGarageStandX, restY, kGarageStandZ});
  parts.stand = &stand;
  auto cylinder = engine::PrimitiveMeshes::cylinder(40);
  auto box = engine::PrimitiveMeshes::box();
  solid(world, "Floor", stand, box, {0.20f, 0.21f, 0.23f, 1}, {0, -0.62f, 3}, {30, 1, 20});
  solid(world, "BackWall", stand, box, {0.30f, 0.26f, 0.23f, 1}, {0, 4, 7}, {30, 10, 0.5f});
  for (int i = -3; i <= 3; ++i)
    solid(world, "WallStripe", stand, box, {0.86f, 0.42f, 0.12f, 1},
          {2.6f * static_cast<float>(i), 1.2f, 6.7f}, {0.25f, 2.4f, 0.1f});
  solid(world, "Plinth", stand, cylinder, {0.12f, 0.12f, 0.14f, 1}, {0, -0.3f, 0},
        {3.6f, 0.24f, 3.6f});

  SceneObject& turntable = world.createObject("Turntable", &stand);
  turntable.transform().setLocalEulerAngles({0, -70, 0});
  turntable.addComponent<GarageTurntable>();
  solid(world, "Disc", turntable, cylinder, {0.80f, 0.40f, 0.12f, 1}, {0, -0.09f, 0},
        {3.2f, 0.18f, 3.2f});
  solid(world, "Stripe", turntable, box, {0.95f, 0.82f, 0.40f, 1}, {0, 0.005f, 0},
        {3.0f, 0.02f, 0.12f});

  // The rider on display: PlayerSelection moves this object when it drops a rider in.
  SceneObject& rider = world.createObject("GarageRider", &turntable);
  parts.rider = &rider;
  engine::Animation* riderClips = nullptr;
  SceneObject* jacket = nullptr;
  SceneObject* model = nullptr;
  if (bikeTemplate) {
    model = &world.createObject("Model", &rider);
    copyBikeVisuals(world, *bikeTemplate, *model);
    // The riders' looks come along; the garage puts them on itself (never from the chosen
    // rider at start, which would dress a hinted rider in the wrong colours).
    if (auto* look = bikeTemplate->getComponent<game::RiderLook>())
      model->addComponent<game::RiderLook>(*look).setEnabled(false);
    // Side on to the camera, wheels on the disc.
    model->transform().setLocalPosition({0, -lowestPointOf(*model), 0});
    riderClips = model->getComponentInChildren<engine::Animation>(true);
    jacket = findNamed(*model, "CharJacket");
  }

  parts.camera = &world.createObject("GarageCamera", &stand).addComponent<engine::Camera>();
  {
    engine::Camera& cam = *parts.camera;
    cam.transform().setLocalPosition({0, 1.3f, -6.2f});
    cam.transform().setLocalEulerAngles({8, 0, 0});
    cam.fieldOfView = 38;
    cam.clearMode = engine::ClearMode::SolidColor;
    cam.clearColor = {0.10f, 0.10f, 0.12f, 1};
    cam.depth = 10;  // after the main camera
    cam.farClip = 60;
  }
  SceneObject& fwL = fireworks(world, "FireworksL", stand, {-2.1f, 0, 1.2f}, {1, 0.45f, 0.2f, 1});
  SceneObject& fwR = fireworks(world, "FireworksR", stand, {2.1f, 0, 1.2f}, {0.4f, 0.7f, 1, 1});

  // --- the controls, on the garage screen ---
  SceneObject& controls = widget(world, "GarageControls", garageScreen, {0, 0}, {0, 0});
  controls.getComponent<engine::UiRect>()->stretchWidth = true;
  controls.getComponent<engine::UiRect>()->stretchHeight = true;
  parts.controls = &controls;

  // Below the frame's top bar (the menus' title and home button).
  const glm::vec2 windowSize{700, 470};
  SceneObject& window = widget(world, "StandWindow", controls, {-230, -15}, windowSize);
  frame(world, window, windowSize, 8);
  parts.window = &window;

  auto& selection = rider.addComponent<game::PlayerSelection>();
  parts.selection = &selection;
  game::PlayerSelection* sel = &selection;

  selection.riderLeft =
      &arrow(world, "RiderLeft", window, {-300, 0}, false, [sel] { sel->PrevRider(); });
  selection.riderRight =
      &arrow(world, "RiderRight", window, {300, 0}, true, [sel] { sel->NextRider(); });
  selection.lockImg = &padlock(world, window, {0, 20});

  // Money, top right in the frame's top bar: on the screen itself, not among the controls that
  // shrink to fit a narrow screen, so it stays in the bar at every shape.
  SceneObject& wallet = widget(world, "Wallet", garageScreen, {-24, -30}, {240, 60}, {1, 1});
  wallet.getComponent<engine::UiRect>()->pivot = {1, 1};
  fill(wallet, kPanel);
  widget(world, "Coin", wallet, {-88, 0}, {44, 44}).addComponent<engine::Sprite>(kSand);
  text(widget(world, "Dollar", wallet, {-88, 0}, {44, 44}), "$", 32,
       glm::vec4(0.45f, 0.25f, 0.05f, 1), false);
  selection.totalMoney = &text(widget(world, "TotalMoney", wallet, {28, 0}, {160, 56}),
                               game::PlayerSelection::MoneyText(0), 36, kWhite, true);
  selection.totalMoney->align = engine::TextAlign::Left;

  // The rider's sheet, right of the window.
  SceneObject& sheet = widget(world, "Sheet", controls, {400, -40}, {420, 540});
  fill(sheet, kPanel);
  for (int i = 0; i < game::PlayerSelection::kRiderCount; ++i)
    selection.bikeSpecs[static_cast<size_t>(i)] = &specPanel(world, sheet, i, topSpeedOf(world, i));

  SceneObject& priceCaption = widget(world, "PriceCaption", sheet, {-110, -60}, {160, 44});
  text(priceCaption, "PRICE", 30, kGrey, true);
  selection.bikePriceTxt = &priceCaption;
  SceneObject& price = widget(world, "BikePrice", sheet, {60, -60}, {220, 50});
  selection.bikePrice = &text(price, game::PlayerSelection::MoneyText(0), 40, kSand, true);

  // The chosen mark; for an owned rider not chosen, the choose button covers it.
  SceneObject& chosen = widget(world, "Selected", sheet, {0, -140}, {360, 72});
  fill(chosen, glm::vec4(0.12f, 0.30f, 0.14f, 0.95f));
  text(widget(world, "Text", chosen, {0, 0}, {360, 72}), "SELECTED", 36, kGreen, true);
  selection.selectedImg = &chosen;
  SceneObject& choose = button(world, "Choose", sheet, {0, -140}, {360, 72}, "SELECT", kGreen,
                               [sel] { sel->SelectRider(); });
  choose.getComponent<engine::UiRect>()->depth = 1;
  selection.ownedImg = &choose;
  SceneObject& buy =
      button(world, "Buy", sheet, {0, -140}, {360, 72}, "BUY", kFrame, [sel] { sel->Buy(); });
  buy.getComponent<engine::UiRect>()->depth = 2;
  selection.buyButton = &buy;

  SceneObject& play = button(world, "Play", sheet, {0, -228}, {360, 76}, "RIDE  >", kRed, [onPlay] {
    if (onPlay) onPlay();
  });
  selection.playButton = &play;

  SceneObject& poor = widget(world, "NoMoney", window, {0, -200}, {520, 60});
  fill(poor, glm::vec4(0.55f, 0.08f, 0.06f, 0.92f));
  text(widget(world, "Text", poor, {0, 0}, {520, 60}), "NOT ENOUGH MONEY", 32, kWhite, true);
  poor.getComponent<engine::UiRect>()->depth = 3;
  // Scales in with the "no money" sound and hides itself after a second.
  poor.addComponent<engine::ScaleTween>(glm::vec3(0.3f, 0.3f, 1.0f), glm::vec3(1.0f), 0.25f, 0.0f,
                                        engine::Ease::OutBack);
  poor.addComponent<game::AutoScaleDisappear>();
  poor.setActive(false);
  selection.noMoney = &poor;

  button(world, "WatchVideo", controls, {-230, -308}, {520, 64}, "WATCH A VIDEO  +$200",
         glm::vec4(0.20f, 0.36f, 0.62f, 1), [sel] { sel->WatchVideo(); });

  selection.fireworksL = &fwL;
  selection.fireworksR = &fwR;
  selection.charJacket = jacket;
  selection.charAnim = riderClips;
  if (model) {
    engine::Ref<SceneObject> shown(model);
    selection.onLook = [shown](int r) {
      if (SceneObject* m = shown.get()) applyRiderLook(*m, r);
    };
  }

  // Shown with the screen, hidden with it.
  auto& preview = garageScreen.addComponent<GaragePreview>();
  preview.stand = &stand;
  preview.camera = parts.camera;
  preview.window = &window;
  preview.controls = &controls;
  stand.setActive(garageScreen.activeInHierarchy());
  return parts;
}

}  // namespace content
