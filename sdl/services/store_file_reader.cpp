/*
 * Turns a store file into its numbers and size, with the size limit applied by the file read and
 * again in the parser, so that bytes parsed directly are held to it too.
 */
#include "sdl/services/store_file_reader.h"

#include <string>

namespace sdl {
namespace {

StoreFileContent tooBig(std::size_t size) {
  return {{}, size, std::nullopt};
}

}  // namespace

StoreFileContent parseStoreFile(std::string_view bytes) {
  if (bytes.size() > kMaxStoreFileBytes) {
    return tooBig(bytes.size());
  }
  return {backends::decodeStore(std::string(bytes)), bytes.size(), std::nullopt};
}

StoreFileContent readStoreFile(const std::filesystem::path& file, const FileCalls& calls) {
  const files::RegularFile read = files::readRegularFile(file, kMaxStoreFileBytes, calls);
  switch (read.status) {
    case files::RegularFile::Status::read:
      return parseStoreFile(read.bytes);
    case files::RegularFile::Status::tooBig:
      return tooBig(static_cast<std::size_t>(read.sizeBytes));
    case files::RegularFile::Status::failed:
      return {{}, 0, read.failure};
    case files::RegularFile::Status::missing:
    case files::RegularFile::Status::notRegular:
      break;
  }
  // No size and no failure: a caller can tell this from corrupt content, which has a size, and
  // from a failed read.
  return {};
}

}  // namespace sdl
