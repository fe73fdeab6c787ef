// The once-built table holder: each slot is built once, a slot that runs out
// of memory stays empty (so the solver falls back), and IfBuilt never builds.
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "solvers/nxn/SharedTables.h"

namespace {

TEST(SharedTables, EachSlotIsBuiltOnceAndAFailedBuildStaysEmpty) {
  nxn::SharedTables<int, 2> tables;
  int builds = 0;
  auto build = [&] {
    ++builds;
    return std::make_unique<int>(7);
  };
  EXPECT_EQ(tables.IfBuilt(0), nullptr);
  EXPECT_EQ(builds, 0);
  const int* first = tables.Get(0, build);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, 7);
  EXPECT_EQ(tables.Get(0, build), first);
  EXPECT_EQ(tables.IfBuilt(0), first);
  EXPECT_EQ(builds, 1);

  auto outOfMemory = []() -> std::unique_ptr<int> { throw std::bad_alloc(); };
  EXPECT_EQ(tables.Get(1, outOfMemory), nullptr);
  EXPECT_EQ(tables.Get(1, build), nullptr);  // not retried: the fallback stays stable
  EXPECT_EQ(tables.IfBuilt(1), nullptr);
  EXPECT_EQ(builds, 1);
}

}  // namespace
