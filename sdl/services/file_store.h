// One named store kept in a file of its own, replaced whole on every flush.
#pragma once

#include <filesystem>
#include <string>

#include "backends/store_codec.h"
#include "platform/store.h"
#include "sdl/services/file_calls.h"

namespace sdl {

class FileStore : public platform::Store {
 public:
  // Reads the file now; see readStoreFile for what a damaged file holds.
  FileStore(std::filesystem::path folder, std::string fileName,
            const FileCalls& calls = systemFileCalls());

  std::optional<std::string> readFailure() const override { return readFailure_; }
  std::size_t sizeBytes() const override;
  std::optional<double> readNumber(std::string_view key) const override;
  void writeNumber(std::string_view key, double value) override;
  bool flush() override;

 private:
  std::filesystem::path folder_;
  std::string fileName_;
  backends::StoreValues values_;
  // Set when the file was there but could not be read: then no flush replaces it.
  std::optional<std::string> readFailure_;
  // The size of what it holds, worked out when asked after writes changed it.
  mutable std::size_t sizeBytes_ = 0;
  mutable bool sizeKnown_ = true;
  // Set by a write, cleared by the flush that saved it; a failed flush tries again next time.
  bool unsaved_ = false;
};

}  // namespace sdl
