// A process killed at any moment while it saves the store leaves the old stamp or the new
// one, whole: never a torn file, never an empty or missing one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "backends/store_codec.h"
#include "sdl/services/file_store_service.h"
#include "sdl/services/store_folder.h"
#include "tests/sdl_services/temp_folder.h"

namespace sdl_services_test {
namespace {

constexpr const char* kStoreName = "shareObjectTime2";
constexpr double kFirstStamp = 1767225600000;
constexpr int kRounds = 250;
// Beside the stamp, enough numbers to make each save take a while, so that kills often
// land in the middle of writing the bytes.
constexpr int kBallastKeys = 1500;

backends::StoreValues contentFor(std::int64_t n) {
  double value = kFirstStamp + static_cast<double>(n);
  backends::StoreValues values{{"now", value}};
  for (int k = 0; k < kBallastKeys; ++k) {
    values[std::to_string(k)] = value;
  }
  return values;
}

// Saves kFirstStamp + n for n = first, first + 1, ... until killed, telling the parent
// each n once its flush has returned.
[[noreturn]] void saveForever(const std::filesystem::path& folder, std::int64_t first,
                              int reportFd) {
  sdl::FileStoreService service(folder);
  auto& store = service.open(kStoreName);
  for (std::int64_t n = first;; ++n) {
    for (const auto& [key, value] : contentFor(n)) {
      store.writeNumber(key, value);
    }
    if (!store.flush()) {
      ::_exit(2);
    }
    if (::write(reportFd, &n, sizeof n) != sizeof n) {
      ::_exit(3);
    }
  }
}

// The last n the child reported, if it reported any.
std::optional<std::int64_t> lastReported(int fd) {
  std::optional<std::int64_t> last;
  std::int64_t n;
  while (::read(fd, &n, sizeof n) == sizeof n) {
    last = n;
  }
  return last;
}

TEST(StoreKill, EveryKillLeavesTheOldOrTheNewStampWhole) {
  TempDataHome home;
  const auto folder = sdl::storeFolder();
  const auto file = folder / (std::string(kStoreName) + ".json");
  {
    sdl::FileStoreService service(folder);
    auto& store = service.open(kStoreName);
    for (const auto& [key, value] : contentFor(0)) {
      store.writeNumber(key, value);
    }
    ASSERT_TRUE(store.flush());
  }
  std::mt19937 random(20260101);
  // Most kills land inside a flush loop that has run a while; some land at start-up.
  std::uniform_int_distribution<int> delayUs(0, 20000);
  std::int64_t saved = 0;  // the n the file held after the last round
  int roundsEndingNew = 0;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      saveForever(folder, saved + 1, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
    std::int64_t old = lastReported(fds[0]).value_or(saved);
    ::close(fds[0]);

    auto bytes = fileBytes(file);
    ASSERT_TRUE(bytes) << "round " << round << ": the store file is gone";
    sdl::FileStoreService reader(folder);
    auto now = reader.open(kStoreName).readNumber("now");
    ASSERT_TRUE(now) << "round " << round << ": torn file: " << *bytes;
    auto n = static_cast<std::int64_t>(*now - kFirstStamp);
    ASSERT_TRUE(n == old || n == old + 1)
        << "round " << round << ": holds " << n << ", expected " << old << " or " << old + 1;
    ASSERT_EQ(*bytes, backends::encodeStore(contentFor(n))) << "round " << round;
    roundsEndingNew += n == old + 1;
    saved = n;
  }
  RecordProperty("rounds", kRounds);
  RecordProperty("rounds_ending_on_an_unreported_save", roundsEndingNew);
  RecordProperty("saves", static_cast<int>(saved));
}

}  // namespace
}  // namespace sdl_services_test
