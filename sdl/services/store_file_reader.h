// Reading a store file back, whatever state it was left in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/store_codec.h"

namespace sdl {

// A store file bigger than this is not one the app wrote: it counts as corrupt unread.
inline constexpr std::size_t kMaxStoreFileBytes = 64 * 1024;

// What a store file holds: its numbers, and how many bytes it holds. Corrupt content
// (truncated, garbage, too big, numbers JSON cannot hold) has a size but no numbers, so
// the app sees data without a usable stamp and can write a fresh one.
struct StoreFileContent {
  platform::StoreValues values;
  std::size_t sizeBytes = 0;
};

StoreFileContent parseStoreFile(std::string_view bytes);

// A missing file, one that cannot be opened or read, and anything but a regular file
// (a directory, a pipe) hold nothing.
StoreFileContent readStoreFile(const std::filesystem::path& file);

}  // namespace sdl
