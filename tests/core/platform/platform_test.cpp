#include "platform/platform.h"
#include "support/debug_log_capture.h"
#include "support/fake_platform.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using testing::DebugLogCapture;

TEST(Platform, AFailingRegistrationIsLoggedAndStartUpGoesOn)
{
    DebugLogCapture log;
    Platform platform;
    platform.registerFileDialog(
        []() -> std::unique_ptr<FileDialog> { throw std::runtime_error("no display"); });
    platform.registerPreferences([] { return std::make_unique<testing::FakePreferenceStore>(); });

    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().contains("file dialog")) << log.lines().first().toStdString();
    EXPECT_TRUE(log.lines().first().contains("no display"));
    EXPECT_NO_THROW(platform.preferences().setString("k", "v"));

    // Using the missing service fails at the call, naming it.
    try {
        platform.fileDialog();
        ADD_FAILURE() << "a missing service was returned";
    } catch (const PlatformServiceMissing& error) {
        EXPECT_NE(std::string(error.what()).find("file dialog"), std::string::npos);
    }
    EXPECT_THROW(platform.urlOpener(), PlatformServiceMissing);
}

TEST(Platform, AFactoryGivingNothingCountsAsAFailure)
{
    DebugLogCapture log;
    Platform platform;
    platform.registerClipboard([] { return std::unique_ptr<Clipboard>(); });
    EXPECT_TRUE(log.contains("clipboard"));
    EXPECT_THROW(platform.clipboard(), PlatformServiceMissing);
}

} // namespace
} // namespace velto
