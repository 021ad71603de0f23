#pragma once
// Text written between double quotes so that it reads back unchanged: the one escaping rule of
// the saved store's keys and of the JSON the headless driver prints. Backslash, quote, newline,
// carriage return and tab are written \\ \" \n \r \t; the other control bytes as the style asks;
// every other byte (UTF-8 included) as itself.
#include <string>
#include <string_view>

namespace engine {

enum class ControlBytes {
  Json,  // bytes below 0x20 as \u00hh; DEL as itself
  Hex,   // bytes below 0x20 and DEL as \xhh
};

std::string quoted(std::string_view text, ControlBytes style);

}  // namespace engine
