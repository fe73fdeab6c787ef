// The four-bit distance filler on two threads (its forward layers set
// entries of other threads' classes with compare-and-swap, its backward
// layers write only their own classes) gives the table one thread gives.
#include <gtest/gtest.h>

#include <vector>

#include "tests/optimal/CornerNibbles.h"

namespace {

TEST(NibbleDepthsThreads, TwoThreadsFillTheSameTableAsOne) {
  std::vector<std::uint8_t> one(fast::kCornerClasses * optimal::kBlockBytes);
  std::vector<std::uint8_t> two(one.size());
  ASSERT_TRUE(optimaltest::FillCornerNibbles(one.data(), 1));
  ASSERT_TRUE(optimaltest::FillCornerNibbles(two.data(), 2));
  EXPECT_EQ(one, two);
}

}  // namespace
