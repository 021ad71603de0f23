#pragma once
// Reading a run or ghost file whole before its format reads it: a missing, unreadable or
// oversized file is refused with the file's name in front of the reason. No state.
#include <cstddef>
#include <filesystem>
#include <string>

namespace replay {

bool readFileBytes(const std::filesystem::path& file, size_t maxBytes, std::string& bytes,
                   std::string& error);

}  // namespace replay
