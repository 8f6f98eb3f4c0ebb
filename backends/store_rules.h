// The rules every store keeps, whatever holds its bytes (a file, a browser's records, the
// headless driver's memory): what was read, the numbers written since, when a flush saves,
// and that what could not be read is never written over. Each store adds only its own read
// and save.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "backends/store_codec.h"
#include "platform/store.h"

namespace backends {

class StoreRules : public platform::Store {
 public:
  std::optional<std::string> readFailure() const final { return readFailure_; }
  // The bytes that were read, until a write changes the numbers; then the size of their text.
  std::size_t sizeBytes() const final;
  std::optional<double> readNumber(std::string_view key) const final;
  // Writing replaces content that held no number whole: only the numbers read survive.
  void writeNumber(std::string_view key, double value) override;
  // False for a store that could not be read (that may be good data on flaky storage: writing
  // over it would lose it) and when the save failed, which the next flush tries again. With
  // nothing written since the read or the last save, nothing is saved: a store never written
  // leaves nothing behind.
  bool flush() override;

 protected:
  StoreRules() = default;

  // What the read found: its numbers (none for bytes that hold none) and how many bytes.
  void takeRead(StoreValues values, std::size_t sizeBytes);
  // The read failed, for the reason given: the store shows nothing and saves nothing.
  void takeReadFailure(std::string why);
  // What was saved elsewhere in the meantime (another tab) replaces what is held; only for a
  // store that was read and holds no unsaved writes.
  void takeSavedElsewhere(StoreValues values) const;
  bool holdsUnsaved() const { return unsaved_; }
  const StoreValues& values() const { return values_; }

 private:
  // Saves the text of every number held; false when it could not be saved.
  virtual bool save(const std::string& text) = 0;
  // Whether what was saved stays saved: a store that saves in the background says here when
  // its saves are failing.
  virtual bool savesHolding() const { return true; }
  // Looks for a save made elsewhere before the numbers are used.
  virtual void hearSaves() const {}

  // Changed by a look too, when that hears of a save made elsewhere.
  mutable StoreValues values_;
  std::optional<std::string> readFailure_;
  // The size of what it holds, worked out when asked after writes changed it.
  mutable std::size_t sizeBytes_ = 0;
  mutable bool sizeKnown_ = true;
  // Set by a write, cleared by the save of it; a failed save is tried again at the next flush.
  bool unsaved_ = false;
};

}  // namespace backends
