// The file store: where its files are, what they hold, and that a stamp outlives the
// service that wrote it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "sdl/services/file_store_service.h"
#include "sdl/services/store_file_name.h"
#include "sdl/services/store_folder.h"
#include "tests/sdl_services/temp_folder.h"
#include "tests/sdl_services/unprivileged_run.h"

namespace sdl_services_test {
namespace {

constexpr double kStamp = 1767225600000;
const std::string kStampFile = R"({"now":1767225600000})";

// Goes back to the working folder it was made in when its scope ends.
class RestoreWorkingFolder {
 public:
  RestoreWorkingFolder() : previous_(std::filesystem::current_path()) {}
  ~RestoreWorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  RestoreWorkingFolder(const RestoreWorkingFolder&) = delete;
  RestoreWorkingFolder& operator=(const RestoreWorkingFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

TEST(StoreFileName, KeepsPlainNamesAndEscapesEverythingElse) {
  struct Case {
    std::string name;
    std::string file;
  };
  const Case cases[] = {
      {"shareObjectTime2", "shareObjectTime2.json"},
      {"a-b_C9", "a-b_C9.json"},
      {"", ".json"},
      {"..", "%2E%2E.json"},
      {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.json"},
      {"a b%", "a%20b%25.json"},
      {std::string("x\0y", 3), "x%00y.json"},
      {"\xC3\xA9", "%C3%A9.json"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sdl::storeFileName(c.name), c.file) << c.name;
  }
}

TEST(StoreFolder, LiesUnderTheDataHome) {
  TempDataHome home;
  auto folder = sdl::storeFolder();
  EXPECT_EQ(folder, home.path() / "littlecolours" / "colouring-book" / "");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The XDG rules: an empty value is unset, a relative one is ignored, and with neither variable
// usable there is no folder (the app then runs without saving). "<tmp>" stands for a fresh
// folder that is also the working folder, where a relative value would land.
TEST(StoreFolder, FollowsTheXdgRulesForEmptyAndRelativeValues) {
  struct Case {
    const char* xdgDataHome;  // null: unset
    const char* home;
    const char* folder;
  };
  const char* fromData = "<tmp>/data/littlecolours/colouring-book/";
  const char* fromHome = "<tmp>/home/.local/share/littlecolours/colouring-book/";
  const Case cases[] = {
      {"<tmp>/data", "<tmp>/home", fromData},
      {"<tmp>/data", "", fromData},
      {nullptr, "<tmp>/home", fromHome},
      {"", "<tmp>/home", fromHome},
      {"data", "<tmp>/home", fromHome},
      {"", "", ""},
      {nullptr, nullptr, ""},
      {"data", "home", ""},
  };
  for (const auto& c : cases) {
    TempFolder work;
    const std::string tmp = work.path().string();
    auto expand = [&tmp](std::string value) {
      if (value.rfind("<tmp>", 0) == 0) {
        value.replace(0, 5, tmp);
      }
      return value;
    };
    // In a child process when the tests run as root, so that a wrong folder at the root of
    // the file system cannot be made; the environment and working folder are put back after.
    // The working folder is put back here, outside the check: the unprivileged child may not
    // be allowed into the folder the tests started in (a checkout in root's home), and it
    // ends without needing to go back.
    RestoreWorkingFolder restore;
    std::string got = runUnprivileged(work.path(), [&] {
      ScopedEnvironment data("XDG_DATA_HOME",
                             c.xdgDataHome ? expand(c.xdgDataHome).c_str() : nullptr);
      ScopedEnvironment home("HOME", c.home ? expand(c.home).c_str() : nullptr);
      std::filesystem::current_path(work.path());
      return sdl::storeFolder().string();
    });
    EXPECT_EQ(got, expand(c.folder))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
  }
}

class FileStoreTest : public ::testing::Test {
 protected:
  TempDataHome home_;
  std::filesystem::path folder_ = sdl::storeFolder();
};

TEST_F(FileStoreTest, StampSurvivesANewService) {
  {
    sdl::FileStoreService service(folder_);
    auto& store = service.open("shareObjectTime2");
    EXPECT_EQ(store.sizeBytes(), 0u);
    EXPECT_FALSE(store.readNumber("now"));
    store.writeNumber("now", kStamp);
    EXPECT_EQ(store.sizeBytes(), kStampFile.size());
    EXPECT_EQ(store.readNumber("now"), kStamp);
    EXPECT_TRUE(store.flush());
  }
  EXPECT_EQ(fileBytes(folder_ / "shareObjectTime2.json"), kStampFile);
  sdl::FileStoreService again(folder_);
  auto& store = again.open("shareObjectTime2");
  EXPECT_EQ(store.sizeBytes(), kStampFile.size());
  EXPECT_EQ(store.readNumber("now"), kStamp);
  EXPECT_FALSE(store.readNumber("other"));
}

TEST_F(FileStoreTest, UnflushedWritesAreNotKept) {
  {
    sdl::FileStoreService service(folder_);
    service.open("shareObjectTime2").writeNumber("now", kStamp);
  }
  sdl::FileStoreService again(folder_);
  EXPECT_EQ(again.open("shareObjectTime2").sizeBytes(), 0u);
}

TEST_F(FileStoreTest, FlushingAStoreNeverWrittenLeavesNoFile) {
  sdl::FileStoreService service(folder_);
  EXPECT_TRUE(service.open("shareObjectTime2").flush());
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(FileStoreTest, OpeningANameAgainGivesTheSameStore) {
  sdl::FileStoreService service(folder_);
  auto& first = service.open("shareObjectTime2");
  first.writeNumber("now", kStamp);
  auto& second = service.open("shareObjectTime2");
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.readNumber("now"), kStamp);
}

TEST_F(FileStoreTest, NamesKeepToTheirOwnFilesInsideTheFolder) {
  sdl::FileStoreService service(folder_);
  auto& escaping = service.open("../../outside");
  auto& plain = service.open("outside");
  escaping.writeNumber("now", 1);
  plain.writeNumber("now", 2);
  ASSERT_TRUE(escaping.flush());
  ASSERT_TRUE(plain.flush());
  EXPECT_FALSE(std::filesystem::exists(folder_ / ".." / ".." / "outside.json"));
  EXPECT_EQ(fileBytes(folder_ / "%2E%2E%2F%2E%2E%2Foutside.json"), R"({"now":1})");
  EXPECT_EQ(fileBytes(folder_ / "outside.json"), R"({"now":2})");
}

TEST_F(FileStoreTest, KeepsEveryNumberItWasGiven) {
  struct Entry {
    const char* key;
    double value;
  };
  const Entry entries[] = {{"zero", 0},
                           {"minusOne", -1},
                           {"tenth", 0.1},
                           {"huge", 1e300},
                           {"pastExactInts", 9007199254740994.0},
                           {"tiny", 5e-324}};
  sdl::FileStoreService service(folder_);
  auto& store = service.open("numbers");
  for (const auto& e : entries) {
    store.writeNumber(e.key, e.value);
  }
  ASSERT_TRUE(store.flush());
  sdl::FileStoreService again(folder_);
  auto& read = again.open("numbers");
  for (const auto& e : entries) {
    EXPECT_EQ(read.readNumber(e.key), e.value) << e.key;
  }
}

TEST(FileStoreWithoutFolder, HoldsWritesInMemoryAndFailsToFlush) {
  sdl::FileStoreService service{std::filesystem::path()};
  auto& store = service.open("shareObjectTime2");
  EXPECT_EQ(store.sizeBytes(), 0u);
  store.writeNumber("now", kStamp);
  EXPECT_EQ(store.readNumber("now"), kStamp);
  EXPECT_FALSE(store.flush());
}

}  // namespace
}  // namespace sdl_services_test
