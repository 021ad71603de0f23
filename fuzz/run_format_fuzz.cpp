// libFuzzer target: the recorded-run reader must refuse or accept any bytes without crashing,
// and whatever it accepts must write back to a file it reads the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay/RunFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  replay::RunRecord run;
  std::string error;
  if (!replay::RunFormat::read(text, run, error)) return 0;
  replay::RunRecord again;
  if (!replay::RunFormat::read(replay::RunFormat::write(run), again, error) || !(again == run)) {
    std::abort();
  }
  return 0;
}
