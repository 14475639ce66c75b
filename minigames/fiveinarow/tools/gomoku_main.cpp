// linkyard-gomoku [--difficulty easy|normal|hard|insane] [--seed N]: the five-in-a-row opponent as a
// tournament brain on standard input and output.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

#include "minigames/fiveinarow/tools/gomoku_brain.h"

// Reads the options first, then answers input lines until END or the end of input. A bad option
// exits with 2 before any input is read.
int main(int argc, char** argv) {
    using ly::caro::GomokuBrain;
    ly::caro::Difficult difficult = ly::caro::Difficult::Hard;
    // Games vary from run to run unless --seed replaces this value.
    std::uint32_t seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last, without its value, fails this test and falls through to the usage
        // message.
        if (arg == "--difficulty" && i + 1 < argc) {
            auto parsed = GomokuBrain::ParseDifficult(argv[++i]);
            if (!parsed) {
                std::cerr << "unknown difficulty: " << argv[i] << " (easy, normal, hard or insane)\n";
                return 2;
            }
            difficult = *parsed;
        } else if (arg == "--seed" && i + 1 < argc) {
            const char* text = argv[++i];
            auto [end, error] = std::from_chars(text, text + std::strlen(text), seed);
            // Overflow, a minus sign or an empty text sets the error; the second test refuses
            // leftovers, as in "12x".
            if (error != std::errc{} || *end != '\0') {
                std::cerr << "bad seed: " << text << '\n';
                return 2;
            }
        } else {
            std::cerr << "usage: linkyard-gomoku [--difficulty easy|normal|hard|insane] [--seed N]\n";
            return 2;
        }
    }
    GomokuBrain brain(difficult, seed);
    // Ended is tested before reading, so after END the program does not wait for another line.
    for (std::string line; !brain.Ended() && std::getline(std::cin, line);) {
        for (const std::string& answer : brain.Handle(line)) std::cout << answer << '\n';
        // Sends the answers out before the next read can block, since a manager on a pipe may be
        // waiting for them.
        std::cout.flush();
    }
    return 0;
}
