/*
 * Checks the analytics file by writing through the sink and reading the result back from disk. The
 * sink opens its file on the dependency check or on the first record, and flushes after each one,
 * so the tests can read while a sink is still open. Covered are appending across runs, a folder
 * that does not exist and a line cut short.
 */
#include "platform/desktop/analytics_file_sink.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/date_time.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

std::vector<Json> Lines(const std::string& path) {
    std::vector<Json> lines;
    std::ifstream file(path);
    // A line that is not whole JSON throws here and fails the test.
    for (std::string line; std::getline(file, line);) lines.push_back(Json::parse(line));
    return lines;
}

TEST(AnalyticsFileSinkTest, AppendsEachEventAsOneJsonLineInTheDataFolder) {
    HeadlessHost host;
    // A fixed clock makes the time written to each line predictable.
    DeviceClock::SetUtcNow(DateTime(2026, 12, 23, 4, 5, 6, DateTimeKind::Utc));
    {
        AnalyticsFileSink sink(host.DataDir());
        // Starts as the opposite of the expected answer, so a callback that never runs fails the
        // test.
        DependencyStatus status = DependencyStatus::UnavailableOther;
        sink.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
        EXPECT_EQ(status, DependencyStatus::Available);
        sink.LogEvent("spin", {});
        sink.LogEvent(IAnalyticsSdk::kEventAppOpen,
                      {{"local_time", std::string("12/23/2026 04:05:06")}, {"count", std::int64_t{7}}});
        sink.SetUserProperty("tier", "gold");
    }
    AnalyticsFileSink again(host.DataDir());
    // No dependency check comes first: the record itself opens the file, in append mode, after the
    // three lines of the closed sink.
    again.LogEvent("share", {});

    std::vector<Json> lines = Lines(host.DataDir() + "/" + AnalyticsFileSink::kFileName);
    ASSERT_EQ(lines.size(), 4u) << "a later run appends";
    EXPECT_EQ(lines[0],
              (Json{{"time", "2026-12-23T04:05:06Z"}, {"event", "spin"}, {"params", Json::object()}}));
    EXPECT_EQ(lines[1]["params"], (Json{{"local_time", "12/23/2026 04:05:06"}, {"count", 7}}))
        << "integers stay numbers";
    EXPECT_EQ(lines[2]["user_property"], "tier");
    EXPECT_EQ(lines[2]["value"], "gold");
    EXPECT_EQ(lines[3]["event"], "share");
}

TEST(AnalyticsFileSinkTest, AFolderThatCannotBeWrittenReportsTheDependencyUnavailable) {
    HeadlessHost host;
    // Opening a file for appending creates the file but not its folders, so this open fails.
    AnalyticsFileSink sink(host.DataDir() + "/missing/folder");
    DependencyStatus status = DependencyStatus::Available;
    sink.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    EXPECT_EQ(status, DependencyStatus::UnavailableOther);
    sink.LogEvent("spin", {});  // dropped, not thrown
}

TEST(AnalyticsFileSinkTest, ALastLineCutShortByAKilledRunIsEndedBeforeTheNextLine) {
    HeadlessHost host;
    const std::string path = host.DataDir() + "/" + AnalyticsFileSink::kFileName;
    // One whole line, then one with no newline at its end. Opening must add just that newline: two
    // old lines and two new ones make four, with no blank line between.
    std::ofstream(path) << "{\"time\":\"2026-12-23T04:05:06Z\",\"event\":\"spin\"}\n{\"time\":\"2026-12-2";
    AnalyticsFileSink sink(host.DataDir());
    sink.LogEvent("share", {});
    sink.LogEvent("spin", {});
    std::ifstream file(path);
    std::vector<std::string> lines;
    // Read as raw text, since parsing the damaged line would throw.
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "{\"time\":\"2026-12-2") << "the damaged line stays as it was, alone";
    EXPECT_EQ(Json::parse(lines[2])["event"], "share");
    EXPECT_EQ(Json::parse(lines[3])["event"], "spin");
}

}  // namespace
}  // namespace ly
