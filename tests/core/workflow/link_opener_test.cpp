#include "support/fake_platform.h"
#include "support/printers.h"
#include "workflow/error_message.h"
#include "workflow/link_opener.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(LinkOpener, ALinkThatCannotBeOpenedIsTheErrorMessage)
{
    testing::FakePlatform platform;
    ErrorMessage errors;
    LinkOpener links(platform.platform, errors, englishLocalizations);

    links.open("https://helpx.adobe.com/cn/camera-raw/using/adobe-dng-converter.html");
    EXPECT_EQ(platform.urlOpener->opened.size(), 1);
    EXPECT_EQ(errors.text(), std::nullopt);

    platform.urlOpener->canOpen = false;
    links.open("https://example.org/");
    EXPECT_EQ(errors.text(), "Open link failed: Cannot open link");

    platform.urlOpener->failure = "no browser";
    links.open("https://example.org/");
    EXPECT_EQ(errors.text(), "Open link failed: no browser");

    platform.urlOpener->failure.reset();
    links.open("not a link");
    EXPECT_TRUE(errors.text()->startsWith("Open link failed: Invalid address"));
}

TEST(LinkOpener, APromotionalLinkFailsQuietly)
{
    testing::FakePlatform platform;
    ErrorMessage errors;
    LinkOpener links(platform.platform, errors, englishLocalizations);
    platform.urlOpener->failure = "no browser";
    links.openQuietly("https://example.org/");
    links.openQuietly("https://exa mple.org/");
    EXPECT_EQ(errors.text(), std::nullopt);
    EXPECT_TRUE(platform.urlOpener->opened.isEmpty());
}

} // namespace
} // namespace velto
