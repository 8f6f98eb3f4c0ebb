// The simulated local store: in memory, with what was flushed kept across relaunches.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backends/store_codec.h"
#include "platform/store.h"
#include "sim/transcript.h"

namespace sim {

// What a store holds: numbers, or data that holds no number at all.
struct StoreContent {
  backends::StoreValues values;
  std::optional<std::string> raw;
};

class SimStore : public platform::Store {
 public:
  SimStore(Transcript& transcript, std::string name)
      : transcript_(transcript), name_(std::move(name)) {}
  std::optional<std::string> readFailure() const override;
  std::size_t sizeBytes() const override;
  std::optional<double> readNumber(std::string_view key) const override;
  void writeNumber(std::string_view key, double value) override;
  bool flush() override;

  void setContent(StoreContent content);
  // Forgets what was written since the last flush, as ending the app does, and reads
  // normally again.
  void dropUnflushed() {
    current_ = flushed_;
    unreadable_ = false;
  }
  // For this launch, reading fails with an I/O error: the store shows nothing, and no flush
  // replaces what it holds.
  void failReadThisLaunch() {
    current_ = {};
    unreadable_ = true;
  }
  const StoreContent& content() const { return current_; }

 private:
  Transcript& transcript_;
  std::string name_;
  StoreContent current_;
  StoreContent flushed_;
  bool unreadable_ = false;
};

class SimStoreService : public platform::StoreService {
 public:
  explicit SimStoreService(Transcript& transcript) : transcript_(transcript) {}
  platform::Store& open(const std::string& name) override;
  // The store as the script sets it up, without a transcript line.
  SimStore& store(const std::string& name);
  void dropUnflushed();

 private:
  Transcript& transcript_;
  std::map<std::string, std::unique_ptr<SimStore>> stores_;
};

}  // namespace sim
