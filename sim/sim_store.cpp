/*
 * Keeps each named store in memory as two layers: the working numbers in StoreRules and flushed_,
 * the content a relaunch reads back. The service creates a store on first use and returns the same
 * one afterwards, so content set up by the script is what the app opens.
 */
#include "sim/sim_store.h"

#include "unlock/number_text.h"

namespace sim {

void SimStore::writeNumber(std::string_view key, double value) {
  transcript_.line("store write " + std::string(key) + " " + unlock::formatNumber(value));
  StoreRules::writeNumber(key, value);
}

bool SimStore::flush() {
  transcript_.line("store flush");
  return StoreRules::flush();
}

bool SimStore::save(const std::string&) {
  // The numbers are kept directly, so the text goes unused; clearing raw lets them replace data
  // that held none.
  flushed_ = {values(), std::nullopt};
  return true;
}

void SimStore::setContent(StoreContent content) {
  flushed_ = std::move(content);
  dropUnflushed();
}

void SimStore::dropUnflushed() {
  // Data that holds no number shows its own bytes; numbers, the bytes of their text.
  std::size_t sizeBytes = flushed_.raw              ? flushed_.raw->size()
                          : flushed_.values.empty() ? 0
                                                    : backends::encodeStore(flushed_.values).size();
  takeRead(flushed_.values, sizeBytes);
}

platform::Store& SimStoreService::open(const std::string& name) {
  transcript_.line("store open " + name);
  return store(name);
}

SimStore& SimStoreService::store(const std::string& name) {
  auto& slot = stores_[name];
  if (!slot) {
    slot = std::make_unique<SimStore>(transcript_, name);
  }
  return *slot;
}

void SimStoreService::dropUnflushed() {
  for (auto& [name, store] : stores_) {
    store->dropUnflushed();
  }
}

}  // namespace sim
