// The desktop's stores: files in the user's data folder.
#include "sdl/host_store.h"
#include "sdl/services/file_store_service.h"
#include "sdl/services/store_folder.h"

namespace sdl::host {

std::unique_ptr<platform::StoreService> makeStoreService() {
  return std::make_unique<FileStoreService>(storeFolder());
}

}  // namespace sdl::host
