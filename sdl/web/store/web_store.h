// The page's stores: one record each in the browser's IndexedDB, read by the page's script
// (web_store.js) before the app starts and written by it, one transaction at a time, in the
// background. The app never waits for the browser's storage.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backends/store_rules.h"
#include "platform/store.h"

namespace sdl {

class WebStore : public backends::StoreRules {
 public:
  // Takes what the page read for this name: the record's numbers, or why nothing could be
  // read (then, as with a store file that cannot be read, nothing is ever written over it).
  explicit WebStore(std::string name);

 private:
  // Hands what was written to the page, which saves it in one transaction and, if that
  // fails, again later on a fresh connection.
  bool save(const std::string& text) override;
  // False while the page's saves of this store are failing.
  bool savesHolding() const override;
  // Takes what the page's latest finished save left stored, which may hold another tab's
  // values: a value that tab stored first is kept over this one's (the earliest first use).
  // Nothing is taken while this store holds writes the page has not had yet.
  void hearSaves() const override;

  std::string name_;
  // The page's count of finished saves of this store that the values reflect.
  mutable int heardSaves_ = 0;
};

class WebStoreService : public platform::StoreService {
 public:
  // The first open of a name takes what the page read; later opens give the same store.
  platform::Store& open(const std::string& name) override;

 private:
  std::map<std::string, std::unique_ptr<WebStore>, std::less<>> stores_;
};

}  // namespace sdl
