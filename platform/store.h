// The local key-value store: named stores of numbers, kept across runs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Store {
 public:
  virtual ~Store() = default;
  // Why what the store holds could not be read, for a log line; nothing when it was read or
  // there was nothing to read. An unread store shows no bytes and no numbers, and writes
  // nothing over what it could not read: that may be good data.
  virtual std::optional<std::string> readFailure() const = 0;
  // The bytes it holds; 0 when it holds nothing (or could not be read).
  virtual std::size_t sizeBytes() const = 0;
  // The number under key; nothing when absent or not a number.
  virtual std::optional<double> readNumber(std::string_view key) const = 0;
  virtual void writeNumber(std::string_view key, double value) = 0;
  // Makes what was written persistent; false when that failed, and always for a store that
  // could not be read.
  virtual bool flush() = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  // An empty store when none exists yet; the reference lives as long as the service.
  virtual Store& open(const std::string& name) = 0;
};

}  // namespace platform
