// The app's stores on this host: one file each in the user's data folder on a desktop
// (sdl/services/file_store_service.h), one record each in the browser's IndexedDB on a page
// (sdl/web/store/web_store.h). One of desktop/ and web/ makes it.
#pragma once

#include <memory>

#include "platform/store.h"

namespace sdl::host {

std::unique_ptr<platform::StoreService> makeStoreService();

}  // namespace sdl::host
