// The store file in every state that storage, crashes or hand edits can leave it in: each
// read gives a defined content, a write that fails leaves the old file whole, and nothing
// crashes or hangs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "sdl/services/file_store_service.h"
#include "sdl/services/store_file_reader.h"
#include "sdl/services/store_folder.h"
#include "tests/sdl_services/temp_folder.h"
#include "tests/sdl_services/unprivileged_run.h"
#include "unlock/number_text.h"

namespace sdl_services_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "shareObjectTime2";
constexpr double kOldStamp = 1767225600000;
constexpr double kNewStamp = 1767657600001;
const std::string kOldFile = R"({"now":1767225600000})";

// A valid store file padded with spaces to exactly size bytes.
std::string paddedStampFile(std::size_t size) {
  std::string head = R"({"now":1767225600000)";
  return head + std::string(size - head.size() - 1, ' ') + "}";
}

struct Outcome {
  std::size_t sizeBytes = 0;
  std::optional<double> now;
  bool flushed = false;
  bool newStampKept = false;
  bool oldLeftWhole = false;
  bool readFailed = false;
};

std::string describe(const Outcome& o) {
  return std::string(o.readFailed ? "read failed, " : "") + "size " + std::to_string(o.sizeBytes) +
         ", now " + (o.now ? unlock::formatNumber(*o.now) : "absent") + ", flush " +
         (o.flushed ? "ok" : "failed") + ", new stamp " + (o.newStampKept ? "kept" : "not kept") +
         ", old file " + (o.oldLeftWhole ? "whole" : "replaced");
}

// What is at a path: its kind, its inode and, when readable, its bytes.
struct Snapshot {
  bool exists = false;
  mode_t kind = 0;
  ino_t inode = 0;
  std::optional<std::string> bytes;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const fs::path& file) {
  Snapshot s;
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) {
    return s;
  }
  s.exists = true;
  s.kind = info.st_mode & S_IFMT;
  s.inode = info.st_ino;
  if (S_ISREG(info.st_mode)) {
    s.bytes = fileBytes(file);
  }
  return s;
}

bool readsNewStamp(const fs::path& folder) {
  sdl::FileStoreService fresh(folder);
  return fresh.open(kStoreName).readNumber("now") == kNewStamp;
}

using Step = std::function<void(const fs::path& folder, const fs::path& file)>;

struct FaultCase {
  const char* name;
  Step make;
  Outcome expected;
  // Put right what the fault broke; the next flush must then save what the failed one did not.
  Step repair;
};

// The folder as a path to the entry itself, without the trailing separator SDL gives it.
fs::path entryOf(const fs::path& folder) {
  return folder.has_filename() ? folder : folder.parent_path();
}

void setMode(const fs::path& path, fs::perms mode) {
  fs::permissions(path, mode, fs::perm_options::replace);
}

// Opens the store the fault left, reads it, writes a new stamp and flushes.
std::string runCase(const FaultCase& c) {
  fs::path folder = sdl::storeFolder();
  fs::path file = folder / (std::string(kStoreName) + ".json");
  c.make(folder, file);
  Snapshot before = snapshot(file);

  sdl::FileStoreService service(folder);
  auto& store = service.open(kStoreName);
  Outcome got;
  got.readFailed = store.readFailure().has_value();
  got.sizeBytes = store.sizeBytes();
  got.now = store.readNumber("now");
  store.writeNumber("now", kNewStamp);
  got.flushed = store.flush();
  got.newStampKept = readsNewStamp(folder);
  got.oldLeftWhole = before.exists && snapshot(file) == before;
  std::string result = describe(got);
  std::error_code ec;
  const std::string temporaryStart = std::string(".") + kStoreName + ".json.";
  for (const auto& entry : fs::directory_iterator(entryOf(folder), ec)) {
    if (entry.path().filename().string().starts_with(temporaryStart)) {
      result += ", temporary file left";
    }
  }
  if (c.repair) {
    c.repair(folder, file);
    bool flushed = store.flush();
    result += std::string("; repaired: flush ") + (flushed ? "ok" : "failed") + ", new stamp " +
              (readsNewStamp(folder) ? "kept" : "not kept");
  }
  return result;
}

std::string expectedText(const FaultCase& c) {
  std::string text = describe(c.expected);
  if (c.repair) {
    text += "; repaired: flush ok, new stamp kept";
  }
  return text;
}

Step writes(std::string bytes) {
  return [bytes](const fs::path&, const fs::path& file) { writeBytes(file, bytes); };
}

// The store holds the raw size but no stamp: the app takes that as "stamp afresh".
Outcome corrupt(std::size_t size) {
  return {size, std::nullopt, true, true, false};
}

const Outcome kEmptyRepaired{0, std::nullopt, true, true, false};

std::vector<FaultCase> faultCases() {
  const std::string huge = paddedStampFile(1024 * 1024);
  const std::string atCap = paddedStampFile(sdl::kMaxStoreFileBytes);
  const std::string pastCap = paddedStampFile(sdl::kMaxStoreFileBytes + 1);
  return {
      {"missing", [](const fs::path&, const fs::path&) {}, kEmptyRepaired, nullptr},
      {"valid", writes(kOldFile), {kOldFile.size(), kOldStamp, true, true, false}, nullptr},
      {"empty", writes(""), kEmptyRepaired, nullptr},
      {"truncated", writes(R"({"now":17672)"), corrupt(12), nullptr},
      {"cut before the brace", writes(R"({"now":1767225600000)"), corrupt(20), nullptr},
      {"garbage", writes(std::string("\x00\xff\x13garbage\n", 11)), corrupt(11), nullptr},
      {"not an object", writes("1767225600000"), corrupt(13), nullptr},
      {"now not a number", writes(R"({"now":"1767225600000"})"), corrupt(23), nullptr},
      {"NaN", writes(R"({"now":NaN})"), corrupt(11), nullptr},
      {"null", writes(R"({"now":null})"), corrupt(12), nullptr},
      {"infinite", writes(R"({"now":1e999})"), corrupt(13), nullptr},
      {"negative infinite", writes(R"({"now":-Infinity})"), corrupt(17), nullptr},
      {"negative", writes(R"({"now":-86400000})"), {17, -86400000.0, true, true, false}, nullptr},
      {"at the size cap", writes(atCap), {atCap.size(), kOldStamp, true, true, false}, nullptr},
      {"one byte past the cap", writes(pastCap), corrupt(pastCap.size()), nullptr},
      {"huge", writes(huge), corrupt(huge.size()), nullptr},
      {"a directory",
       [](const fs::path&, const fs::path& file) {
         fs::create_directory(file);
         writeBytes(file / "inside", "x");
       },
       {0, std::nullopt, false, false, true},
       [](const fs::path&, const fs::path& file) { fs::remove_all(file); }},
      {"a pipe", [](const fs::path&, const fs::path& file) { ::mkfifo(file.c_str(), 0644); },
       kEmptyRepaired, nullptr},
      // A file it may not read may hold a good stamp: it is reported, and never written over.
      {"unreadable",
       [](const fs::path&, const fs::path& file) {
         writeBytes(file, kOldFile);
         setMode(file, fs::perms::none);
       },
       {0, std::nullopt, false, false, true, true},
       nullptr},
      {"folder unwritable",
       [](const fs::path& folder, const fs::path& file) {
         writeBytes(file, kOldFile);
         setMode(folder, fs::perms::owner_read | fs::perms::owner_exec);
       },
       {kOldFile.size(), kOldStamp, false, false, true},
       [](const fs::path& folder, const fs::path&) { setMode(folder, fs::perms::owner_all); }},
      {"folder gone", [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); },
       kEmptyRepaired, nullptr},
      {"folder is a file",
       [](const fs::path& folder, const fs::path&) {
         fs::remove_all(folder);
         writeBytes(entryOf(folder), "not a folder");
       },
       {0, std::nullopt, false, false, false},
       [](const fs::path& folder, const fs::path&) {
         fs::remove(entryOf(folder));
         fs::create_directories(folder);
       }},
  };
}

TEST(StoreFaults, EachGivesADefinedResultAndAFailedWriteLeavesTheOldFile) {
  for (const auto& c : faultCases()) {
    TempDataHome home;
    EXPECT_EQ(runUnprivileged(home.path(), [&] { return runCase(c); }), expectedText(c)) << c.name;
  }
}

TEST(StoreFaults, TheReaderTakesAnyBytes) {
  // The same reader the file goes through, on bytes no file test above wrote.
  const std::string inputs[] = {"{",
                                "}",
                                "{}",
                                "[]",
                                R"({"now":1,"now":2})",
                                R"({"now":[1]})",
                                R"({"now":{"now":1}})",
                                std::string(3, '\0'),
                                "\xEF\xBB\xBF{\"now\":1}",
                                R"({"now":1e308})"};
  for (const auto& bytes : inputs) {
    auto content = sdl::parseStoreFile(bytes);
    EXPECT_EQ(content.sizeBytes, bytes.size());
    auto now = content.values.find("now");
    if (now != content.values.end()) {
      EXPECT_TRUE(std::isfinite(now->second)) << bytes;
    }
  }
}

}  // namespace
}  // namespace sdl_services_test
