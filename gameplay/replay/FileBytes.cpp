/*
 * Turns the store's read result into true or false plus a message. A missing file gets its own
 * wording, while denied and failed reads leave the switch and keep the store's reason.
 */
#include "replay/FileBytes.h"

#include "engine/store/DurableFile.h"

namespace replay {

bool readFileBytes(const std::filesystem::path& file, size_t maxBytes, std::string& bytes,
                   std::string& error) {
  switch (engine::DurableFile::readAll(file, bytes, error, maxBytes)) {
    case engine::DurableFile::ReadResult::Ok:
      return true;
    case engine::DurableFile::ReadResult::Missing:
      error = file.string() + ": no such file";
      return false;
    case engine::DurableFile::ReadResult::Denied:
    case engine::DurableFile::ReadResult::Failed:
      break;
  }
  error = file.string() + ": " + error;
  return false;
}

}  // namespace replay
