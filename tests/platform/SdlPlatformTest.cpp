#include <gtest/gtest.h>

#include "platform/sdl/SdlPlatform.hpp"

namespace zb {
namespace {

TEST(SdlPlatform, TheBrowserGetsAFolderPageAndEveryOtherAddressAsItIs) {
    EXPECT_EQ(SdlPlatform::browserAddress(
                  "file:///usr/share/zbirko/resources/privacy-policy-made-kids-apps/"),
              "file:///usr/share/zbirko/resources/privacy-policy-made-kids-apps/index.html");
    for (const char* same : {"https://example.org/privacy-policy-made-kids-apps/",
                             "file:///srv/page.html", "https://a.example/x y;\"z\""})
        EXPECT_EQ(SdlPlatform::browserAddress(same), same);
}

}  // namespace
}  // namespace zb
