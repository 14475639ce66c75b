// Drives the linkyard-gomoku binary through its standard input and output, as a tournament manager
// does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <set>
#include <string>

namespace {

class Brain {
public:
    explicit Brain(const std::string& difficulty) {
        int toChild[2], fromChild[2];
        EXPECT_EQ(pipe(toChild), 0);
        EXPECT_EQ(pipe(fromChild), 0);
        _pid = fork();
        if (_pid == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            execl(LINKYARD_GOMOKU, LINKYARD_GOMOKU, "--difficulty", difficulty.c_str(), "--seed", "5",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        _in = fdopen(toChild[1], "w");
        _out = fdopen(fromChild[0], "r");
    }
    ~Brain() {
        if (_in) fclose(_in);
        if (_out) fclose(_out);
        if (_pid > 0) waitpid(_pid, nullptr, 0);
    }

    void Send(const std::string& line) {
        fputs((line + "\n").c_str(), _in);
        fflush(_in);
    }
    std::string Read() {
        char buffer[512];
        if (!fgets(buffer, sizeof buffer, _out)) return "<closed>";
        std::string line = buffer;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return line;
    }
    std::string Ask(const std::string& line) {
        Send(line);
        return Read();
    }
    // Closes the brain's input after END and returns its exit status.
    int Finish() {
        Send("END");
        fclose(_in);
        _in = nullptr;
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    FILE* _in = nullptr;
    FILE* _out = nullptr;
};

std::pair<int, int> ParseMove(const std::string& text) {
    int x = -1, y = -1;
    EXPECT_EQ(std::sscanf(text.c_str(), "%d,%d", &x, &y), 2) << text;
    return {x, y};
}

TEST(GomokuBrain, PlaysAGameOverThePipe) {
    Brain brain("hard");
    EXPECT_EQ(brain.Ask("START 15"), "OK");
    EXPECT_NE(brain.Ask("ABOUT").find("name=\"linkyard-gomoku\""), std::string::npos);
    brain.Send("INFO timeout_turn 5000");
    brain.Send("INFO rule 0");
    // Its opening move is the centre.
    EXPECT_EQ(brain.Ask("BEGIN"), "7,7");
    std::set<std::pair<int, int>> taken = {{7, 7}};
    // Feed it stones along the top row, past the cells it takes to stop them; every answer is a free
    // cell on the board.
    for (int x = 3, fed = 0; fed < 4 && x < 15; ++x) {
        if (!taken.insert({x, 0}).second) continue;
        ++fed;
        std::pair<int, int> move = ParseMove(brain.Ask("TURN " + std::to_string(x) + ",0"));
        EXPECT_TRUE(move.first >= 0 && move.first < 15 && move.second >= 0 && move.second < 15);
        EXPECT_TRUE(taken.insert(move).second) << "answered on a taken cell";
    }
    // A four of the other side with one end closed by its own stone: it closes the other end.
    brain.Send("BOARD");
    for (int x = 3; x < 7; ++x) brain.Send(std::to_string(x) + ",0,2");
    brain.Send("2,0,1");
    brain.Send("9,9,1");
    brain.Send("9,10,2");
    EXPECT_EQ(brain.Ask("DONE"), "7,0");
    EXPECT_EQ(brain.Finish(), 0);
}

TEST(GomokuBrain, BoardRestartTakebackAndErrors) {
    Brain brain("normal");
    EXPECT_EQ(brain.Ask("TURN 1,1").rfind("ERROR", 0), 0u);
    EXPECT_EQ(brain.Ask("START 3").rfind("ERROR", 0), 0u);
    EXPECT_EQ(brain.Ask("START 20"), "OK");
    // Four of its own stones in column 10, rows 5..8 from the top: it completes the five.
    brain.Send("BOARD");
    for (int row = 5; row < 9; ++row) brain.Send("10," + std::to_string(row) + ",1");
    brain.Send("10,4,2");
    brain.Send("3,3,2");
    brain.Send("4,4,2");
    EXPECT_EQ(brain.Ask("DONE"), "10,9");
    EXPECT_EQ(brain.Ask("TAKEBACK 10,9"), "OK");
    std::string answer = brain.Ask("TURN 10,9");
    EXPECT_NE(answer.rfind("ERROR", 0), 0u) << answer;
    EXPECT_EQ(brain.Ask("TURN 10,9").rfind("ERROR", 0), 0u);
    EXPECT_EQ(brain.Ask("TURN 40,1").rfind("ERROR", 0), 0u);
    EXPECT_EQ(brain.Ask("RESTART"), "OK");
    EXPECT_EQ(brain.Ask("BEGIN"), "10,9");
    EXPECT_EQ(brain.Ask("SWAP2BOARD"), "UNKNOWN SWAP2BOARD");
    EXPECT_EQ(brain.Finish(), 0);
}

}  // namespace
