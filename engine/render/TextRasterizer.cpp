/*
 * Draws UTF-8 text through SDL_ttf into straight-alpha images, with blocks standing in whenever a
 * font or a drawing fails. render() asks font() for an open font, draws the fill, and for outlined
 * text draws a second, fatter image and lays the fill over it. font() keeps what it opened,
 * failures included, and changes the size of shared font objects, so a returned pointer is good
 * only until the next call for the same file and outline at another size.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Follows symbolic links but turns down folders and other things that are not regular files.
bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Straight RGBA copy of an SDL surface.
Image toImage(SDL_Surface* surface) {
  // RGBA32 means the byte order R, G, B, A on every machine, which is what the row copy below
  // relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(
        &img.pixels()[static_cast<std::size_t>(y) * rgba->w * 4],
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

// src over dst, both straight alpha.
void blendOver(Image& dst, const Image& src, int ox, int oy) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const glm::vec4 s = glm::vec4(src.at(x, y)) / 255.0f;
      if (s.a <= 0) continue;
      const glm::vec4 d = glm::vec4(dst.at(x + ox, y + oy)) / 255.0f;
      // Straight alpha needs the division by the combined alpha. White at 0.5 over black at 0.5
      // gives alpha 0.75 and a grey of 0.5 / 0.75 = 0.67; without it the grey would come out too
      // dark.
      const float a = s.a + d.a * (1 - s.a);
      const glm::vec3 c =
          a > 0 ? (glm::vec3(s) * s.a + glm::vec3(d) * d.a * (1 - s.a)) / a : glm::vec3(0.0f);
      dst.set(x + ox, y + oy, glm::u8vec4(glm::clamp(glm::vec4(c, a), 0.0f, 1.0f) * 255.0f + 0.5f));
    }
}

std::size_t codepoints(std::string_view utf8) {
  // Counts the bytes that don't continue a character, so a two-byte "é" counts once.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

TextRasterizer::TextRasterizer() {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) logWarning(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
  // Fonts must be closed before TTF_Quit, which shuts down the library they belong to.
  for (auto& [key, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  if (ttfReady_) TTF_Quit();
}

std::string TextRasterizer::defaultFontFile(bool bold, bool monospace) {
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  if (monospace) return dir + (bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf");
  return dir + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

TTF_Font* TextRasterizer::font(const TextStyle& style) {
  if (!ttfReady_) return nullptr;
  const std::string file =
      style.fontFile.empty() ? defaultFontFile(style.bold, style.monospace) : style.fontFile;
  const int size = std::clamp(style.pixelSize, 1, 1024);
  // Outlined and plain glyphs need separate font objects: the outline is font state.
  const std::string key = file + "#" + std::to_string(style.outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) {
    OpenFont& open = it->second;
    if (open.font && open.size != size && TTF_SetFontSize(open.font, size) == 0) open.size = size;
    // If the size change failed, null is better than glyphs of the wrong size. An entry for a font
    // that didn't open holds null and also ends here, so the file isn't tried again.
    return open.size == size ? open.font : nullptr;
  }
  TTF_Font* f = fileExists(file) ? TTF_OpenFont(file.c_str(), size) : nullptr;
  // Keyed by file alone, so the plain and outlined variants of one missing font warn once between
  // them.
  if (!f && !warned_[file]) {
    warned_[file] = true;
    logWarning("text: font " + file + " is missing; labels show placeholder blocks");
  }
  if (f && style.outline > 0) TTF_SetFontOutline(f, style.outline);
  fonts_[key] = {f, size};
  return f;
}

bool TextRasterizer::fontAvailable(const TextStyle& style) {
  TextStyle plain = style;
  plain.outline = 0;
  return font(plain) != nullptr;
}

// Goes over the text twice: first for the longest line and the line count, which set the image
// size, then to draw. At size 32 each character advances 19 pixels and gets a block 14 wide and 19
// high; a space only advances.
Image TextRasterizer::placeholder(std::string_view utf8, const TextStyle& style) const {
  const int size = std::clamp(style.pixelSize, 1, 1024);
  const int advance = std::max(1, size * 6 / 10);
  std::size_t longest = 0, lines = 1, current = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\n') {
      ++lines;
      current = 0;
    } else if ((utf8[i] & 0xC0) != 0x80) {
      longest = std::max(longest, ++current);
    }
  }
  Image img(std::max<int>(1, static_cast<int>(longest) * advance), static_cast<int>(lines) * size);
  int col = 0, row = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\n') {
      ++row;
      col = 0;
      continue;
    }
    if ((c & 0xC0) == 0x80) continue;
    if (c != ' ')
      img.fillRect(col * advance + advance / 8, row * size + size / 5, advance * 3 / 4,
                   size * 6 / 10, style.color);
    ++col;
  }
  return img;
}

Image TextRasterizer::render(std::string_view utf8, const TextStyle& style) {
  TextStyle plain = style;
  plain.outline = 0;
  TTF_Font* f = font(plain);
  if (!f) return placeholder(utf8, style);
  // The second test catches text made only of stray continuation bytes, which has no character to
  // draw.
  if (utf8.empty() || codepoints(utf8) == 0) return Image(1, TTF_FontLineSkip(f));

  // A string_view need not end in a zero byte, and SDL_ttf reads up to one.
  const std::string text(utf8);
  auto draw = [&](TTF_Font* which, glm::u8vec4 c) -> Image {
    const SDL_Color color{c.r, c.g, c.b, c.a};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
        which, text.c_str(), color, static_cast<Uint32>(std::max(0, style.wrapWidth)));
    if (!s) return {};
    Image img = toImage(s);
    SDL_FreeSurface(s);
    return img;
  };
  Image inner = draw(f, style.color);
  if (inner.empty()) return placeholder(utf8, style);
  if (style.outline <= 0) return inner;
  TTF_Font* outlined = font(style);
  Image outer = outlined ? draw(outlined, style.outlineColor) : Image();
  // A failed outline costs only the outline; the text itself still shows.
  if (outer.empty()) return inner;
  // The outline widens the picture by its own thickness on each side, so the fill moves in by that
  // much to sit centred.
  blendOver(outer, inner, style.outline, style.outline);
  return outer;
}

glm::ivec2 TextRasterizer::measure(std::string_view utf8, const TextStyle& style) {
  // Takes the size from a full render, so it costs as much as render() and always agrees with it;
  // keep the result rather than asking every frame.
  const Image img = render(utf8, style);
  return {img.width(), img.height()};
}

}  // namespace engine
