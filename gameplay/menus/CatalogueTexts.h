#pragma once
// The catalogue's texts: each in English, German, Spanish and French. A text with blanks
// ("{1} moved from {2}") keeps them in every language, in the order that language needs.
#include <span>
#include <string_view>

namespace game {

struct CatalogueText {
  std::string_view en, de, es, fr;
};

std::span<const CatalogueText> catalogueTexts();

}  // namespace game
