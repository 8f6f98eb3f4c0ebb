#include "sdl/web/store/web_store.h"

#include <emscripten.h>

#include <cstdlib>

#include "sdl/host_store.h"

// The page's side of the stores (web_store.js). Strings come back in memory of the C
// library's, freed here.
EM_JS(char*, colouring_store_read_failure, (), {
  var failure = Module['colouringStore']['readFailure']();
  return typeof failure == 'string' ? stringToNewUTF8(failure) : 0;
});
EM_JS(char*, colouring_store_read, (const char* name), {
  var text = Module['colouringStore']['read'](UTF8ToString(name));
  return typeof text == 'string' ? stringToNewUTF8(text) : 0;
});
EM_JS(void, colouring_store_save, (const char* name, const char* text),
      { Module['colouringStore']['save'](UTF8ToString(name), UTF8ToString(text)); });
EM_JS(int, colouring_store_saves, (const char* name),
      { return Module['colouringStore']['saves'](UTF8ToString(name)); });
EM_JS(int, colouring_store_failing, (const char* name),
      { return Module['colouringStore']['failing'](UTF8ToString(name)) ? 1 : 0; });
EM_JS(char*, colouring_store_saved, (const char* name), {
  var text = Module['colouringStore']['saved'](UTF8ToString(name));
  return typeof text == 'string' ? stringToNewUTF8(text) : 0;
});

namespace sdl {
namespace {

// Takes ownership of a string from the page: it is copied and then freed, so the pointer must not
// be used afterwards. Null means the page had no text to give.
std::optional<std::string> taken(char* text) {
  if (text == nullptr) {
    return std::nullopt;
  }
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace

WebStore::WebStore(std::string name) : name_(std::move(name)) {
  if (auto failure = taken(colouring_store_read_failure())) {
    takeReadFailure(std::move(*failure));
    return;
  }
  if (auto text = taken(colouring_store_read(name_.c_str()))) {
    // A record of another kind, or too big to be the app's, was handed over as text that
    // holds no numbers: it counts as bytes that cannot be used, as on the desktop.
    takeRead(backends::decodeStore(*text), text->size());
  }
  heardSaves_ = colouring_store_saves(name_.c_str());
}

void WebStore::hearSaves() const {
  if (readFailure() || holdsUnsaved()) {
    return;
  }
  int saves = colouring_store_saves(name_.c_str());
  if (saves == heardSaves_) {
    return;
  }
  heardSaves_ = saves;
  if (auto text = taken(colouring_store_saved(name_.c_str()))) {
    takeSavedElsewhere(backends::decodeStore(*text));
  }
}

bool WebStore::save(const std::string& text) {
  colouring_store_save(name_.c_str(), text.c_str());
  return true;
}

bool WebStore::savesHolding() const {
  return colouring_store_failing(name_.c_str()) == 0;
}

// The map holds pointers, so a reference given out stays valid while other names are opened, for
// as long as this service lives.
platform::Store& WebStoreService::open(const std::string& name) {
  auto& slot = stores_[name];
  if (!slot) {
    slot = std::make_unique<WebStore>(name);
  }
  return *slot;
}

namespace host {

std::unique_ptr<platform::StoreService> makeStoreService() {
  return std::make_unique<WebStoreService>();
}

}  // namespace host
}  // namespace sdl
