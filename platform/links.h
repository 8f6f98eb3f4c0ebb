// Opening a web link outside the app.
#pragma once

#include <string_view>

namespace platform {

class Links {
 public:
  virtual ~Links() = default;
  virtual void open(std::string_view url, std::string_view target) = 0;
};

}  // namespace platform
