/*
 * Checks the keyboard session, the back key and locale parsing. The first two tests hold a
 * HeadlessHost, whose destructor resets the engine state they leave behind, and the back key test
 * also steps it to advance the frame count. The locale test is a plain table and needs no host.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

TEST(KeyboardTest, SessionHonoursTheLimitAndReportsTheOutcomeOnce) {
    HeadlessHost host;
    std::vector<std::string> changes;
    std::string done;
    int cancels = 0;
    Keyboard::Open("Jo", {.characterLimit = 4},
                   {[&](const std::string& t) { changes.push_back(t); },
                    [&](const std::string& t) { done = t; }, [&] { ++cancels; }});
    EXPECT_TRUE(changes.empty()) << "the initial text is not a change";
    // "s" and "é" bring "Jo" to four code points in five bytes. The break is skipped before the
    // limit is tested, then "f" meets the full limit and ends the input.
    Keyboard::InputText("sé\nfine");  // a line break is dropped, the limit stops at 4 code points
    EXPECT_EQ(Keyboard::Text(), "José");
    Keyboard::Backspace();
    EXPECT_EQ(Keyboard::Text(), "Jos") << "backspace removes a whole code point";
    Keyboard::Submit();
    Keyboard::Cancel();  // too late: the session is over
    EXPECT_EQ(done, "Jos");
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(Keyboard::Status(), KeyboardStatus::Done);
    // Two entries only: neither the initial "Jo" nor Submit reports a change.
    EXPECT_EQ(changes, (std::vector<std::string>{"José", "Jos"}));

    // Null handlers become empty functions, which the keyboard tests before calling.
    Keyboard::Open("", {}, {nullptr, nullptr, [&] { ++cancels; }});
    Keyboard::Open("again");  // replaces the open one, which is cancelled
    EXPECT_EQ(cancels, 1);
    Keyboard::Close();
    EXPECT_EQ(Keyboard::Status(), KeyboardStatus::LostFocus);
}

TEST(BackKeyTest, PressReadsTrueForExactlyTheNextFrame) {
    HeadlessHost host;
    BackKey::Press();
    // The press is stored for the coming frame, so the current one must not see it.
    EXPECT_FALSE(BackKey::WasPressedThisFrame());
    host.Step();
    EXPECT_TRUE(BackKey::WasPressedThisFrame());
    host.Step();
    EXPECT_FALSE(BackKey::WasPressedThisFrame());
}

TEST(DeviceTest, LocaleGivesLanguageAndRegion) {
    struct Case {
        const char* locale;
        const char* code;
        const char* region;
        const char* language;
    };
    // Covers an encoding after the dot, a modifier after the at sign, a missing region, and "C",
    // which names no language and yields an empty code.
    const Case cases[] = {{"de_AT.UTF-8", "de", "AT", "German"},
                          {"vi_VN", "vi", "VN", "Vietnamese"},
                          {"fr", "fr", "", "French"},
                          {"C.UTF-8", "", "", "Unknown"},
                          {"en_US@euro", "en", "US", "English"}};
    for (const auto& c : cases) {
        std::string code, region;
        Device::ParseLocale(c.locale, code, region);
        EXPECT_EQ(code, c.code) << c.locale;
        EXPECT_EQ(region, c.region) << c.locale;
        EXPECT_EQ(Device::LanguageName(code), c.language) << c.locale;
    }
}

}  // namespace
}  // namespace ly
