/*
 * Keeps two copies of each named store's content: writes change the current one, flush() copies it
 * over the flushed one, and dropUnflushed() goes back to that. Asking for a name again gives the
 * same store object.
 */
#include "sim/sim_store.h"

#include "platform/number_text.h"

namespace sim {

std::optional<std::string> SimStore::readFailure() const {
  if (!unreadable_) {
    return std::nullopt;
  }
  return "read: Input/output error";
}

std::size_t SimStore::sizeBytes() const {
  // Raw data decides the size whenever it is present; a store with neither raw data nor values
  // counts as 0 bytes without being encoded.
  if (current_.raw) {
    return current_.raw->size();
  }
  return current_.values.empty() ? 0 : backends::encodeStore(current_.values).size();
}

std::optional<double> SimStore::readNumber(std::string_view key) const {
  auto found = current_.values.find(key);
  if (found == current_.values.end()) {
    return std::nullopt;
  }
  return found->second;
}

void SimStore::writeNumber(std::string_view key, double value) {
  transcript_.line("store write " + std::string(key) + " " + platform::formatNumber(value));
  // Writing replaces data that held no number, as rewriting a file would.
  current_.raw.reset();
  current_.values[std::string(key)] = value;
}

bool SimStore::flush() {
  transcript_.line("store flush");
  // As the file store does: what could not be read is never written over.
  if (unreadable_) {
    // A failed read leaves the current copy empty, so copying it here would wipe the flushed
    // content.
    return false;
  }
  flushed_ = current_;
  return true;
}

void SimStore::setContent(StoreContent content) {
  // Sets both copies, so the content survives dropUnflushed().
  current_ = content;
  flushed_ = std::move(content);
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
