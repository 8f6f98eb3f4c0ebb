#include "sdl/services/file_store.h"

#include <cstdio>

#include "sdl/services/atomic_file_writer.h"
#include "sdl/services/store_file_reader.h"

namespace sdl {

FileStore::FileStore(std::filesystem::path folder, std::string fileName, const FileCalls& calls)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {
  if (folder_.empty()) {
    return;
  }
  StoreFileContent content = readStoreFile(folder_ / fileName_, calls);
  values_ = std::move(content.values);
  sizeBytes_ = content.sizeBytes;
  readFailure_ = std::move(content.failure);
}

std::size_t FileStore::sizeBytes() const {
  if (!sizeKnown_) {
    sizeBytes_ = backends::encodeStore(values_).size();
    sizeKnown_ = true;
  }
  return sizeBytes_;
}

std::optional<double> FileStore::readNumber(std::string_view key) const {
  return backends::numberIn(values_, key);
}

void FileStore::writeNumber(std::string_view key, double value) {
  // Writing replaces corrupt content whole: only the numbers that could be read survive.
  values_[std::string(key)] = value;
  sizeKnown_ = false;
  unsaved_ = true;
}

bool FileStore::flush() {
  // What could not be read may be a good stamp on a flaky card: writing over it would lose it.
  if (readFailure_) {
    return false;
  }
  // Nothing written since the file was read or last saved: the file already holds it all,
  // and a store never written leaves no file behind.
  if (!unsaved_) {
    return true;
  }
  // No folder to save in was said once, when the store's folder was sought.
  if (folder_.empty()) {
    return false;
  }
  // One line for each save that fails: the stamp is then kept only until the app ends.
  if (auto problem = writeFileAtomically(folder_, fileName_, backends::encodeStore(values_))) {
    std::fprintf(stderr, "Cannot save %s: %s\n", (folder_ / fileName_).c_str(), problem->c_str());
    return false;
  }
  unsaved_ = false;
  return true;
}

}  // namespace sdl
