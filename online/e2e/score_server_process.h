#pragma once
// The real score server for end-to-end tests: started on a free loopback port with a database in a
// fresh temporary folder, found through the line it prints once it listens, and stopped (SIGTERM,
// then waited for) with the test.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace ly::testing {

class ScoreServerProcess {
public:
    // `binary` is the server executable; empty when the build has none.
    explicit ScoreServerProcess(const std::string& binary) {
        if (binary.empty()) return;
        char folder[] = "/tmp/linkyard-e2e-XXXXXX";
        if (!mkdtemp(folder)) return;
        _folder = folder;
        const std::string log = _folder + "/server.log";
        const std::string db = _folder + "/scores.db";
        _pid = fork();
        if (_pid == 0) {
            // Its output goes to a file: a pipe closed early would end it on its next line.
            if (FILE* out = std::freopen(log.c_str(), "w", stdout); !out) _exit(127);
            execl(binary.c_str(), binary.c_str(), "serve", "--listen", "127.0.0.1:0", "--db", db.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        WaitForListeningLine(log);
    }
    ~ScoreServerProcess() {
        Stop();
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }
    ScoreServerProcess(const ScoreServerProcess&) = delete;
    ScoreServerProcess& operator=(const ScoreServerProcess&) = delete;

    bool Running() const { return _pid > 0 && !_url.empty(); }
    // "http://127.0.0.1:<port>"
    const std::string& Url() const { return _url; }
    void Stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    // "linkyard-scores: listening on 127.0.0.1:PORT with N players", within ten seconds.
    void WaitForListeningLine(const std::string& log) {
        for (int tries = 0; tries < 1000 && _url.empty(); ++tries) {
            if (waitpid(_pid, nullptr, WNOHANG) == _pid) {
                _pid = -1;  // it ended before listening
                return;
            }
            std::ifstream in(log);
            std::string line;
            while (std::getline(in, line)) {
                auto at = line.find("listening on ");
                if (at == std::string::npos) continue;
                std::string address = line.substr(at + 13);
                _url = "http://" + address.substr(0, address.find(' '));
            }
            if (_url.empty()) usleep(10000);
        }
    }

    pid_t _pid = -1;
    std::string _folder;
    std::string _url;
};

}  // namespace ly::testing
