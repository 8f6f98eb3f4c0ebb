/*
 * Holds a store's numbers in memory, lets the hearSaves hook refresh them before they are read,
 * changed or measured, and saves their text on a flush after a write.
 */
#include "backends/store_rules.h"

namespace backends {

std::size_t StoreRules::sizeBytes() const {
  hearSaves();
  if (!sizeKnown_) {
    sizeBytes_ = encodeStore(values_).size();
    sizeKnown_ = true;
  }
  return sizeBytes_;
}

std::optional<double> StoreRules::readNumber(std::string_view key) const {
  hearSaves();
  return numberIn(values_, key);
}

void StoreRules::writeNumber(std::string_view key, double value) {
  // A save heard after the assignment could replace the whole map and drop the new number.
  hearSaves();
  values_[std::string(key)] = value;
  sizeKnown_ = false;
  unsaved_ = true;
}

bool StoreRules::flush() {
  if (readFailure_) {
    return false;
  }
  if (unsaved_) {
    if (!save(encodeStore(values_))) {
      return false;
    }
    unsaved_ = false;
  }
  return savesHolding();
}

void StoreRules::takeRead(StoreValues values, std::size_t sizeBytes) {
  values_ = std::move(values);
  sizeBytes_ = sizeBytes;
  sizeKnown_ = true;
  readFailure_.reset();
  unsaved_ = false;
}

void StoreRules::takeReadFailure(std::string why) {
  takeRead({}, 0);
  // Set after takeRead, which clears the failure; in the other order flush would not refuse to
  // save.
  readFailure_ = std::move(why);
}

void StoreRules::takeSavedElsewhere(StoreValues values) const {
  values_ = std::move(values);
  sizeKnown_ = false;
}

}  // namespace backends
