// What to print if a sanitizer stops the process: while a LastWords lives, its text (made
// only then) goes to stderr before the process dies, so the session that got there replays.
#pragma once

#include <functional>
#include <string>

namespace event_fuzz {

class LastWords {
 public:
  explicit LastWords(std::function<std::string()> text);
  LastWords(const LastWords&) = delete;
  LastWords& operator=(const LastWords&) = delete;
  ~LastWords();

 private:
  std::function<std::string()> text_;
  LastWords* previous_;
};

}  // namespace event_fuzz
