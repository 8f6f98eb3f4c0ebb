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
  if (content.failure) {
    takeReadFailure(std::move(*content.failure));
  } else {
    takeRead(std::move(content.values), content.sizeBytes);
  }
}

bool FileStore::save(const std::string& text) {
  // No folder to save in was said once, when the store's folder was sought.
  if (folder_.empty()) {
    return false;
  }
  // One line for each save that fails: the stamp is then kept only until the app ends.
  if (auto problem = writeFileAtomically(folder_, fileName_, text)) {
    std::fprintf(stderr, "Cannot save %s: %s\n", (folder_ / fileName_).c_str(), problem->c_str());
    return false;
  }
  return true;
}

}  // namespace sdl
