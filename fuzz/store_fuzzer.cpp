// The store file reader: any bytes give a size and a set of numbers, and what is written back
// reads back the same (values that JSON cannot hold, NaN and the infinities, read back as
// absent).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "backends/store_codec.h"
#include "sdl/services/store_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  sdl::StoreFileContent content = sdl::parseStoreFile(bytes);
  if (content.sizeBytes != size) {
    __builtin_trap();
  }
  const backends::StoreValues& values = content.values;
  std::string written = backends::encodeStore(values);
  backends::StoreValues reread = backends::decodeStore(written);
  backends::StoreValues finite;
  for (const auto& [key, value] : values) {
    if (std::isfinite(value)) {
      finite[key] = value;
    }
  }
  if (reread != finite) {
    __builtin_trap();
  }
  // Writing what was read back gives the same bytes: the form on disk is settled.
  if (backends::encodeStore(reread) != backends::encodeStore(finite)) {
    __builtin_trap();
  }
  return 0;
}
