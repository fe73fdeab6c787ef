// Links of the big cubes, whose setup takes the N×N solver a few seconds.
#include "LinkReplay.h"

namespace {

TEST(ShareLinkBigCubes, SetupAndAlgReplayToTheCubes) {
  for (int order = 4; order <= 7; ++order) sharing_test::ExpectLinkReplays(order);
}

}  // namespace
