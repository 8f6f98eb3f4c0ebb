// Whatever stands at the temporary file's name when the store saves (a pipe, a link to
// another file, a file a crash left, an empty folder) neither stops the save nor is written
// through: the save goes to the store file alone, and in good time. What cannot be cleared
// away (a folder with something in it) fails the save with one line that says so.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "sdl/services/file_store_service.h"
#include "tests/sdl_services/temp_folder.h"

namespace sdl_services_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "shareObjectTime2";
const std::string kOldFile = R"({"now":1767225600000})";
const std::string kNewFile = R"({"now":1767657600001})";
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
};

TEST(StoreTemporaryFile, WhateverIsThereIsReplacedNotWrittenThrough) {
  for (const auto& c : kCases) {
    TempFolder folder;
    const fs::path file = folder.path() / (std::string(kStoreName) + ".json");
    const fs::path temp = file.string() + ".tmp";
    const fs::path other = folder.path() / "other";
    writeBytes(file, kOldFile);
    writeBytes(other, kOtherBytes);
    c.make(temp, other);

    sdl::FileStoreService service(folder.path());
    auto& store = service.open(kStoreName);
    store.writeNumber("now", 1767657600001);
    EXPECT_TRUE(store.flush()) << c.name;
    EXPECT_EQ(fileBytes(file), kNewFile) << c.name;
    EXPECT_EQ(fileBytes(other), kOtherBytes) << c.name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << c.name;
  }
}

TEST(StoreTemporaryFile, AFolderInTheWayFailsEachSaveWithOneLine) {
  TempFolder folder;
  const fs::path file = folder.path() / (std::string(kStoreName) + ".json");
  const fs::path temp = file.string() + ".tmp";
  writeBytes(file, kOldFile);
  fs::create_directories(temp / "something");

  sdl::FileStoreService service(folder.path());
  auto& store = service.open(kStoreName);
  store.writeNumber("now", 1767657600001);
  for (int save = 0; save < 2; ++save) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Cannot save " + file.string() +
                        ": remove shareObjectTime2.json.tmp: Directory not empty\n");
    EXPECT_EQ(fileBytes(file), kOldFile);
  }
  // Once the folder is gone, the next save goes through.
  fs::remove_all(temp);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(fileBytes(file), kNewFile);
}

}  // namespace
}  // namespace sdl_services_test
