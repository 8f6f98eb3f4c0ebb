/*
 * Creates stores on first request; the map owns them through pointers, so returned references
 * survive later opens.
 */
#include "sdl/services/file_store_service.h"

#include "sdl/services/store_file_name.h"

namespace sdl {

platform::Store& FileStoreService::open(const std::string& name) {
  auto& slot = stores_[name];
  if (!slot) {
    slot = std::make_unique<FileStore>(folder_, storeFileName(name));
  }
  return *slot;
}

}  // namespace sdl
