// Test programs that type, click, take the focus or cover the screen run on an X server of their
// own: windows of tests running beside them can then never take their input.
#include <gtest/gtest.h>

#include "tests/Engine/LNX/PrivateXServer.h"

namespace
{
class OwnXServer : public ::testing::Environment
{
public:
  void SetUp() override { ASSERT_TRUE(private_x::Use()) << "could not start an Xvfb of this program's own"; }
};

[[maybe_unused]] ::testing::Environment* const own_x_server =
    ::testing::AddGlobalTestEnvironment(new OwnXServer);
}  // namespace
