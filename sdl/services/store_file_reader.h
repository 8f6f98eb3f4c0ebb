// Reading a store file back, whatever state it was left in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backends/store_codec.h"
#include "sdl/services/file_calls.h"

namespace sdl {

// A store file bigger than this is not one the app wrote: it counts as corrupt unread.
inline constexpr std::size_t kMaxStoreFileBytes = 64 * 1024;

// What a store file holds: its numbers, and how many bytes it holds. Corrupt content
// (truncated, garbage, too big, numbers JSON cannot hold) has a size but no numbers, so
// the app sees data without a usable stamp and can write a fresh one. A file that is there
// but could not be read has neither, and says why in failure.
struct StoreFileContent {
  backends::StoreValues values;
  std::size_t sizeBytes = 0;
  std::optional<std::string> failure;
};

StoreFileContent parseStoreFile(std::string_view bytes);

// A missing file, and anything but a regular file (a directory, a pipe), hold nothing. Any
// other failure to open, measure or read the file (no permission, an I/O error, no file
// descriptors left) is a failure: the file may hold a good stamp that must not be lost.
StoreFileContent readStoreFile(const std::filesystem::path& file,
                               const FileCalls& calls = systemFileCalls());

}  // namespace sdl
