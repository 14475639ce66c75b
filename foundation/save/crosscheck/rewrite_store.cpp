// rewrite_store IN OUT: reads the binary store IN and writes what it read to OUT with our writer,
// so that the platform's serializer can be asked whether it reads our output of the same store.

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_records.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rewrite_store IN OUT\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        auto store = ly::ReadNrbfStore(bytes.str());
        std::ofstream(argv[2], std::ios::binary) << ly::WriteNrbfStore(*store);
    } catch (const std::exception& error) {
        std::cerr << "rewrite_store: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
