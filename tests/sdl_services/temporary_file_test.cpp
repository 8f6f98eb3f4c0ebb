// Whatever stands at the temporary file's name when the store saves (a pipe, a link to
// another file, a file a crash left) neither stops the save nor is written through: the save
// goes to the store file alone, and in good time.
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

}  // namespace
}  // namespace sdl_services_test
