#pragma once
// Turns text into pictures with SDL2_ttf, for labels and buttons. Fonts are opened on first use
// and kept per (file, size) by the rasterizer that opened them. A missing font gives one warning
// and block-letter placeholders of the right size: text never crashes the game.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  bool monospace = false;
  // A .ttf file instead of the DejaVu family.
  std::string fontFile;
  glm::u8vec4 color{255, 255, 255, 255};
  // Outline in pixels around the glyphs, drawn in outlineColor (0: none).
  int outline = 0;
  glm::u8vec4 outlineColor{0, 0, 0, 255};
  // Wrap lines at this width in pixels (0: only at '\n').
  int wrapWidth = 0;
};

class TextRasterizer {
 public:
  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // The text in straight (not premultiplied) RGBA; a 1-pixel-wide transparent image of the line
  // height for empty text.
  Image render(std::string_view utf8, const TextStyle& style = {});
  // Size render() would produce, without drawing.
  glm::ivec2 measure(std::string_view utf8, const TextStyle& style = {});
  // True when the style's font file opened (false: placeholders are drawn).
  bool fontAvailable(const TextStyle& style);

  static std::string defaultFontFile(bool bold, bool monospace);

 private:
  TTF_Font* font(const TextStyle& style);
  Image placeholder(std::string_view utf8, const TextStyle& style) const;

  bool ttfReady_ = false;
  // One open font per file and outline, set to the size asked for before each use: a font
  // object holds the file's tables and a glyph cache, and a screen uses many sizes.
  struct OpenFont {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  std::map<std::string, OpenFont> fonts_;
  std::map<std::string, bool> warned_;
};

}  // namespace engine
