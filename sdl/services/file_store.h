// One named store kept in a file of its own, replaced whole on every flush.
#pragma once

#include <filesystem>
#include <string>

#include "platform/store.h"
#include "platform/store_codec.h"

namespace sdl {

class FileStore : public platform::Store {
 public:
  // Reads the file now; see readStoreFile for what a damaged file holds.
  FileStore(std::filesystem::path folder, std::string fileName);

  std::size_t sizeBytes() const override;
  std::optional<double> readNumber(std::string_view key) const override;
  void writeNumber(std::string_view key, double value) override;
  bool flush() override;

 private:
  std::filesystem::path folder_;
  std::string fileName_;
  platform::StoreValues values_;
  // The size of what it holds, worked out when asked after writes changed it.
  mutable std::size_t sizeBytes_ = 0;
  mutable bool sizeKnown_ = true;
  // Set by a write, cleared by the flush that saved it; a failed flush tries again next time.
  bool unsaved_ = false;
};

}  // namespace sdl
