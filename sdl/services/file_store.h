// One named store kept in a file of its own, replaced whole on every flush.
#pragma once

#include <filesystem>
#include <string>

#include "backends/store_rules.h"
#include "sdl/services/file_calls.h"

namespace sdl {

class FileStore : public backends::StoreRules {
 public:
  // Reads the file now; see readStoreFile for what a damaged file holds.
  FileStore(std::filesystem::path folder, std::string fileName,
            const FileCalls& calls = systemFileCalls());

 private:
  bool save(const std::string& text) override;

  std::filesystem::path folder_;
  std::string fileName_;
};

}  // namespace sdl
