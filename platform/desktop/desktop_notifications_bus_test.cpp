// The desktop backend against the real thing: a private X display, session bus and notification
// daemon are started for the test, a notice falls due while the "game" runs, and the daemon is asked
// what it showed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/desktop_notifications.h"

namespace ly {
namespace {

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// A program started for the test, with its output in `log`, ended with it.
class Child {
public:
    // `extraOutput`, when given, is opened as descriptor 3 of the program.
    Child(const std::vector<std::string>& argv, const std::string& log,
          const std::vector<std::string>& environment = {}, const std::string& extraOutput = {}) {
        _pid = fork();
        if (_pid != 0) return;
        int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        if (!extraOutput.empty()) {
            int extra = ::open(extraOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (extra >= 0) dup2(extra, 3);
        }
        for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    ~Child() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

private:
    pid_t _pid = -1;
};

template <typename Done>
bool WaitFor(Done done, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

class DesktopNotificationsBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* program : {"Xvfb", "dbus-daemon", "dunst", "dunstctl"})
            if (!OnPath(program))
                GTEST_SKIP() << program << " is not installed (scripts/install-deps.sh installs it)";
        char folder[] = "/tmp/linkyard-bus-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        _folder = folder;
        bus = "DBUS_SESSION_BUS_ADDRESS=unix:path=" + _folder + "/bus";
        // A free display of our own, whose number the server writes once it is ready.
        const std::string number = _folder + "/display";
        _x = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-nolisten", "tcp"},
                                     _folder + "/xvfb.log", std::vector<std::string>{}, number);
        ASSERT_TRUE(WaitFor([&] { return Output("cat " + number).ends_with("\n"); })) << "no X display";
        display = "DISPLAY=:" + Output("cat " + number);
        display.pop_back();
        _bus = std::make_unique<Child>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--address=" + bus.substr(25)},
            _folder + "/dbus.log");
        ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(_folder + "/bus"); })) << "no session bus";
        _daemon = std::make_unique<Child>(std::vector<std::string>{"dunst"}, _folder + "/dunst.log",
                                          std::vector<std::string>{bus, display});
        ASSERT_TRUE(WaitFor([&] { return Dunstctl("is-paused").starts_with("false"); }))
            << "the notification daemon did not come up";
    }
    void TearDown() override {
        _daemon.reset();
        _bus.reset();
        _x.reset();
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }
    std::string Dunstctl(const std::string& arguments) {
        return Output("env " + bus + " " + display + " dunstctl " + arguments + " 2>/dev/null");
    }

    std::string bus;
    std::string display;

private:
    std::string _folder;
    std::unique_ptr<Child> _x, _bus, _daemon;
};

TEST_F(DesktopNotificationsBusTest, ANoticeFallingDueWhileTheGameRunsReachesTheNotificationDaemon) {
    const std::string title = "Your egg is ready " + std::to_string(getpid());
    const std::string schedule = std::filesystem::temp_directory_path() /
                                 ("linkyard-bus-notices-" + std::to_string(getpid()) + ".json");
    // The game's side runs in a process of its own, as the game does: the bus connection and what
    // the notification library keeps of it do not outlive it.
    pid_t game = fork();
    if (game == 0) {
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.substr(25).c_str(), 1);
        bool delivered = false;
        {
            DesktopNotifications notices({.file = schedule, .checkEvery = std::chrono::milliseconds(20)});
            notices.Schedule({.id = 100,
                              .title = title,
                              .text = "Come and see who hatched",
                              .fireTime = DateTime::Now().AddSeconds(1)});
            delivered = WaitFor([&] { return notices.Scheduled().empty(); });
        }
        _exit(delivered ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    std::filesystem::remove(schedule);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the watcher never delivered the notice";

    Dunstctl("close-all");  // what was on screen goes to the daemon's history
    std::string history;
    EXPECT_TRUE(WaitFor([&] { return (history = Dunstctl("history")).find(title) != std::string::npos; }))
        << "the daemon's history:\n"
        << history;
    EXPECT_NE(history.find("Come and see who hatched"), std::string::npos);
    EXPECT_NE(history.find("Linkyard"), std::string::npos) << "shown under the game's name";
}

}  // namespace
}  // namespace ly
