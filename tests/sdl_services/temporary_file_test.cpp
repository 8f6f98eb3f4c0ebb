// Whatever stands where a save might put its temporary file (a pipe, a link to another file,
// a file a crash left, a folder, empty or not, at the name earlier builds used) neither stops
// the save nor is written through nor removed: each save makes a file of its own under a name
// nothing holds, and the stamp it saved is what the next launch reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "sdl/services/file_store_service.h"
#include "tests/sdl_services/temp_folder.h"

namespace sdl_services_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "shareObjectTime2";
const std::string kOldFile = R"({"now":1767225600000})";
// What the second of two saves leaves.
const std::string kNewFile = R"({"now":1767657600002})";
const std::string kOtherBytes = "another file the app must not touch";

struct TemporaryCase {
  const char* name;
  // Puts something at temp; other is a file beside the store that no save may change.
  std::function<void(const fs::path& temp, const fs::path& other)> make;
};

const TemporaryCase kCases[] = {
    {"a pipe", [](const fs::path& temp, const fs::path&) { ::mkfifo(temp.c_str(), 0644); }},
    {"a hard link to another file",
     [](const fs::path& temp, const fs::path& other) { fs::create_hard_link(other, temp); }},
    {"a symbolic link to another file",
     [](const fs::path& temp, const fs::path& other) { fs::create_symlink(other, temp); }},
    {"a link to nowhere",
     [](const fs::path& temp, const fs::path& other) {
       fs::create_symlink(other.string() + ".gone", temp);
     }},
    {"a file a crash left",
     [](const fs::path& temp, const fs::path&) { writeBytes(temp, "{\"no"); }},
    {"an empty folder", [](const fs::path& temp, const fs::path&) { fs::create_directory(temp); }},
    {"a folder with a file in it",
     [](const fs::path& temp, const fs::path&) {
       fs::create_directory(temp);
       writeBytes(temp / "something", kOtherBytes);
     }},
};

// Every name in the folder, with what the entry is and, for a file, its bytes.
std::set<std::string> entries(const fs::path& folder) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const auto status = fs::symlink_status(entry.path());
    std::string name = fs::relative(entry.path(), folder).string();
    if (fs::is_symlink(status)) {
      name += " -> " + fs::read_symlink(entry.path()).filename().string();
    } else if (fs::is_regular_file(status)) {
      name += " = " + fileBytes(entry.path()).value_or("?");
    } else {
      name += fs::is_directory(status) ? " (folder)" : " (other)";
    }
    found.insert(name);
  }
  return found;
}

TEST(StoreTemporaryFile, WhateverIsThereIsLeftAloneAndTheStampSurvivesARelaunch) {
  for (const auto& c : kCases) {
    TempFolder folder;
    const std::string fileName = std::string(kStoreName) + ".json";
    const fs::path file = folder.path() / fileName;
    const fs::path other = folder.path() / "other";
    writeBytes(file, kOldFile);
    writeBytes(other, kOtherBytes);
    c.make(folder.path() / (fileName + ".tmp"), other);
    std::set<std::string> expected = entries(folder.path());
    expected.erase(fileName + " = " + kOldFile);
    expected.insert(fileName + " = " + kNewFile);

    // Two launches that each save, then one that reads.
    for (int save = 0; save < 2; ++save) {
      sdl::FileStoreService service(folder.path());
      auto& store = service.open(kStoreName);
      store.writeNumber("now", 1767657600001 + save);
      testing::internal::CaptureStderr();
      EXPECT_TRUE(store.flush()) << c.name;
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
    }
    sdl::FileStoreService relaunched(folder.path());
    EXPECT_EQ(relaunched.open(kStoreName).readNumber("now"), 1767657600002) << c.name;
    // Nothing of the save's own is left behind, and nothing else has changed.
    EXPECT_EQ(entries(folder.path()), expected) << c.name;
  }
}

}  // namespace
}  // namespace sdl_services_test
