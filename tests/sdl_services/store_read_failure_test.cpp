// A store file that is there but cannot be read (a flaky card, a network home, no file
// descriptors left) must not pass for an empty one: its stamp may be good. The file-system
// calls fail on purpose where no real file could make them fail.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "sdl/services/file_store.h"
#include "tests/sdl_services/temp_folder.h"

namespace sdl_services_test {
namespace {

const std::string kStampFile = R"({"now":1767225600000})";
constexpr const char* kFileName = "shareObjectTime2.json";

template <int Error>
int openFails(const char*, int) {
  errno = Error;
  return -1;
}

template <int Error>
int statFails(int, struct stat*) {
  errno = Error;
  return -1;
}

template <int Error>
ssize_t readFails(int, void*, std::size_t) {
  errno = Error;
  return -1;
}

struct ReadCase {
  const char* name;
  sdl::FileCalls calls;
  // What the store says went wrong; empty for a failure that means "no file".
  std::string failure;
};

std::vector<ReadCase> readCases() {
  const sdl::FileCalls& os = sdl::systemFileCalls();
  return {
      {"I/O error on read", {os.open, os.fstat, readFails<EIO>}, "read: Input/output error"},
      {"I/O error on stat", {os.open, statFails<EIO>, os.read}, "stat: Input/output error"},
      {"I/O error on open", {openFails<EIO>, os.fstat, os.read}, "open: Input/output error"},
      {"no descriptors left", {openFails<EMFILE>, os.fstat, os.read}, "open: Too many open files"},
      {"no permission", {openFails<EACCES>, os.fstat, os.read}, "open: Permission denied"},
      {"no such file", {openFails<ENOENT>, os.fstat, os.read}, ""},
      {"a folder on the way is a file", {openFails<ENOTDIR>, os.fstat, os.read}, ""},
  };
}

TEST(StoreReadFailure, IsReportedAndNothingIsWrittenOverTheFile) {
  for (const auto& c : readCases()) {
    TempFolder folder;
    writeBytes(folder.path() / kFileName, kStampFile);
    sdl::FileStore store(folder.path(), kFileName, c.calls);
    EXPECT_FALSE(store.readNumber("now").has_value()) << c.name;
    EXPECT_EQ(store.sizeBytes(), 0u) << c.name;
    store.writeNumber("now", 1767657600001);
    if (c.failure.empty()) {
      EXPECT_FALSE(store.readFailure().has_value()) << c.name;
      EXPECT_TRUE(store.flush()) << c.name;
    } else {
      EXPECT_EQ(store.readFailure().value_or("read"), c.failure) << c.name;
      EXPECT_FALSE(store.flush()) << c.name;
      EXPECT_EQ(fileBytes(folder.path() / kFileName), kStampFile) << c.name;
    }
  }
}

}  // namespace
}  // namespace sdl_services_test
