// Named handlers while they run: what a handler may do to its own list, and to the owner of it.
#include "scene/named_handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace scene {
namespace {

TEST(NamedHandlers, ARunSeesTheListAsItStoodButSkipsWhatAnEarlierHandlerRemoved) {
  NamedHandlers<> handlers;
  std::vector<std::string> ran;
  handlers.add("a", [&] {
    ran.push_back("a");
    handlers.remove("b");
    handlers.add("d", [&] { ran.push_back("d"); });
  });
  handlers.add("b", [&] { ran.push_back("b"); });
  handlers.add("c", [&] { ran.push_back("c"); });
  handlers.add("c", [&] { ran.push_back("second c"); });
  handlers.run();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(handlers.names(), (std::vector<std::string>{"a", "c", "d"}));
}

TEST(NamedHandlers, AHandlerMayEndTheOwnerOfItsListAndTheRestStillRun) {
  auto owner = std::make_unique<NamedHandlers<int>>();
  std::vector<int> seen;
  owner->add("ends it", [&](int value) {
    seen.push_back(value);
    owner.reset();
  });
  owner->add("after", [&](int value) { seen.push_back(value + 1); });
  owner->run(7);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

}  // namespace
}  // namespace scene
