// The simulated local store: in memory, with what was flushed kept across relaunches.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backends/store_codec.h"
#include "backends/store_rules.h"
#include "sim/transcript.h"

namespace sim {

// What a store holds: numbers, or data that holds no number at all.
struct StoreContent {
  backends::StoreValues values;
  std::optional<std::string> raw;
};

class SimStore : public backends::StoreRules {
 public:
  SimStore(Transcript& transcript, std::string name)
      : transcript_(transcript), name_(std::move(name)) {}
  void writeNumber(std::string_view key, double value) override;
  bool flush() override;

  void setContent(StoreContent content);
  // Forgets what was written since the last flush, as ending the app does, and reads
  // normally again.
  void dropUnflushed();
  // For this launch, reading fails with an I/O error: the store shows nothing, and no flush
  // replaces what it holds.
  void failReadThisLaunch() { takeReadFailure("read: Input/output error"); }
  // The numbers it holds now.
  using StoreRules::values;

 private:
  bool save(const std::string& text) override;

  Transcript& transcript_;
  std::string name_;
  // What the last flush left, as a relaunch reads it.
  StoreContent flushed_;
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
