/*
 * Asks a simulated browser to open four strings: the https address is recorded as opened, and the
 * other three leave one logged error each.
 */
#include "engine/platform/browser.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

TEST(Browser, OpensWebAddressesOnly) {
  LogCapture log;
  SimulatedBrowser browser;
  for (const char* url : {"https://example.org/a?b=c", "file:///etc/passwd", "--help", "/bin/sh"})
    browser.Open(url);
  EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.org/a?b=c"));
  EXPECT_EQ(log.errors.size(), 3u);
}

}  // namespace
}  // namespace Engine
