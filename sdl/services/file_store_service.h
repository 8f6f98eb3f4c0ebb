// The stores of the app, one file each in one folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/store.h"
#include "sdl/services/file_store.h"

namespace sdl {

class FileStoreService : public platform::StoreService {
 public:
  // folder: usually storeFolder(); an empty path keeps every store in memory only, and
  // every flush that has something to save fails.
  explicit FileStoreService(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The first open of a name reads its file; later opens give the same store.
  platform::Store& open(const std::string& name) override;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<FileStore>, std::less<>> stores_;
};

}  // namespace sdl
