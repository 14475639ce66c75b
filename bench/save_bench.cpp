// Writing and reading a store of 10,000 mixed entries (numbers, strings, date-times, lists, sets
// and records) in the binary and the JSON format, in memory: the cost of a save or a first load
// apart from the disk.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/save/json_format.h"
#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"

namespace {

using namespace ly;

// Gives the stores a small record with named fields. The struct passes itself to its base, and
// DeclareFields pairs each saved name with its member, so a new field must be added there too.
struct BenchCell : SavedRecordOf<BenchCell> {
    static constexpr const char* SavedName = "Linkyard.Bench.BenchCell";
    int x = 0, y = 0, iconIndex = 0;
    static void DeclareFields(FieldList<BenchCell>& f) {
        f.Add("x", &BenchCell::x).Add("y", &BenchCell::y).Add("iconIndex", &BenchCell::iconIndex);
    }
};

// Divides evenly by the eight kinds of entry, giving 1,250 of each.
constexpr int kEntries = 10'000;

// Built once, on the first call, and shared by all the benchmarks. They call it before their timed
// loops, so building it is not measured.
const DataDict& MixedStore() {
    static const DataDict store = [] {
        DataDict data;
        for (int i = 0; i < kEntries; ++i) {
            std::string key = "Entry" + std::to_string(i);
            switch (i % 8) {
                case 0: data.SetData(key, i); break;
                // The index is odd here, so the product always ends in .5 and never is a whole
                // number: entry 9 holds 13.5.
                case 1: data.SetData(key, i * 1.5); break;
                case 2: data.SetData(key, "avatar_" + std::to_string(i)); break;
                case 3:
                    data.SetData(key, DateTime::FromTicks(638505988891234567 + i, DateTimeKind::Local));
                    break;
                case 4: data.SetData(key, i % 3 == 0); break;
                case 5: {
                    auto list = SavedList<int>::New();
                    // Eight consecutive numbers: entry 13 holds 13 to 20.
                    for (int k = 0; k < 8; ++k) list.Add(i + k);
                    data.SetData(key, SavedCodec<SavedList<int>>::ToValue(list));
                    break;
                }
                case 6: {
                    auto cell = std::make_shared<BenchCell>();
                    cell->x = i % 12;
                    // Only indices that leave 6 reach this case, so y is always 6 while x and
                    // iconIndex vary: entry 14 gives 2, 6 and 14.
                    cell->y = i % 8;
                    cell->iconIndex = i % 30;
                    data.SetData(key, SavedCodec<std::shared_ptr<BenchCell>>::ToValue(cell));
                    break;
                }
                default: {
                    auto set = SavedSet<std::string>::New();
                    // Three different strings, so the set drops none: entry 7 holds food_7, food_8
                    // and food_9.
                    for (int k = 0; k < 3; ++k) set.Add("food_" + std::to_string(i + k));
                    data.SetData(key, SavedCodec<SavedSet<std::string>>::ToValue(set));
                    break;
                }
            }
        }
        return data;
    }();
    return store;
}

// The writer is a template argument, so one loop serves both formats. The written string is freed
// inside the loop, which makes that part of the time.
template <std::string (*Write)(const DataDict&)>
void WriteStore(benchmark::State& state) {
    const DataDict& store = MixedStore();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string written = Write(store);
        bytes = written.size();
        benchmark::DoNotOptimize(written);
    }
    // The last size stands for every pass, as the store does not change between them.
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
    state.counters["file_bytes"] = double(bytes);
}

// Writes the store once before timing, then times only the reader and the release of what it
// built.
template <std::string (*Write)(const DataDict&), std::unique_ptr<DataDict> (*Read)(std::string_view)>
void ReadStore(benchmark::State& state) {
    const std::string written = Write(MixedStore());
    for (auto _ : state) {
        auto read = Read(written);
        // Keys are distinct, so a whole store has exactly kEntries entries. This catches lost
        // entries, not changed values.
        if (read->Count() != std::size_t(kEntries)) state.SkipWithError("the store did not read back whole");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * written.size()));
    state.counters["file_bytes"] = double(written.size());
}

BENCHMARK(WriteStore<WriteNrbfStore>)->Name("WriteBinaryStore")->Unit(benchmark::kMillisecond);
// Each reader is paired with the writer of its own format, since it is fed that writer's output.
BENCHMARK(ReadStore<WriteNrbfStore, ReadNrbfStore>)->Name("ReadBinaryStore")->Unit(benchmark::kMillisecond);
BENCHMARK(WriteStore<WriteJsonStore>)->Name("WriteJsonStore")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadStore<WriteJsonStore, ReadJsonStore>)->Name("ReadJsonStore")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
