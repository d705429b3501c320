// Reading and writing a project-like file of many members with the record mapping, against
// nlohmann-json parsing the same text into its document (the reference for speed per byte).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "io/src/json/mapping.hpp"

namespace quillbeam::io::json::bench {

// Builds synthetic project files of a chosen member count and times three jobs on them: text to
// typed structs, structs to text, and text to a generic nlohmann document. The structs reach the
// mapping through Codec specialisations, which point at functions returning one shared name table
// or record description each. Both parsing benchmarks prepare their input with make_file and
// write_text before the timed loop, so they read identical text for equal counts.
enum class Kind : std::uint8_t { frame2d, truss2d };

struct Member {
    std::uint64_t id = 0;
    Kind type = Kind::frame2d;
    std::uint64_t start_node = 0;
    std::uint64_t end_node = 0;
    std::uint64_t material_id = 0;
    std::uint64_t section_id = 0;
    double bow_imperfection = 0.0;
    std::optional<std::string> label;
};

struct File {
    std::uint32_t format_version = 1;
    std::vector<Member> members;
};

// The names stand in the same order as the enumerators of Kind; keep the two lists in step.
const EnumNames& kind_names() {
    static const EnumNames names{"frame2d", "truss2d"};
    return names;
}
// Declared ahead because the Codec specialisations take the addresses of these functions, while
// the definitions further down use field types that have those specialisations.
const Record<Member>& member_record();
const Record<File>& file_record();

}  // namespace quillbeam::io::json::bench

namespace quillbeam::io::json {
// An explicit specialisation has to sit in a namespace enclosing its template, hence the step out
// of bench.
template <> struct Codec<bench::Kind> : EnumCodec<bench::Kind, &bench::kind_names> {};
template <> struct Codec<bench::Member> : RecordCodec<bench::Member, &bench::member_record> {};
template <> struct Codec<bench::File> : RecordCodec<bench::File, &bench::file_record> {};
}  // namespace quillbeam::io::json

namespace quillbeam::io::json::bench {

const Record<Member>& member_record() {
    static const Record<Member> record(
        "struct MemberV1", required_field("id", &Member::id), required_field("type", &Member::type),
        required_field("start_node", &Member::start_node), required_field("end_node", &Member::end_node),
        required_field("material_id", &Member::material_id),
        required_field("section_id", &Member::section_id),
        optional_field("bow_imperfection", &Member::bow_imperfection, &omit_if_positive_zero),
        optional_field("label", &Member::label));
    return record;
}
const Record<File>& file_record() {
    static const Record<File> record("struct ProjectFileV1",
                                     required_field("format_version", &File::format_version),
                                     required_field("members", &File::members));
    return record;
}

// The result depends on count alone, so runs are repeatable; a count of zero gives no members.
File make_file(std::int64_t count) {
    File file;
    for (std::int64_t i = 1; i <= count; ++i) {
        Member m;
        m.id = static_cast<std::uint64_t>(i);
        m.type = i % 5 == 0 ? Kind::truss2d : Kind::frame2d;
        m.start_node = static_cast<std::uint64_t>(i);
        // Members form a chain: member 3 runs from node 3 to node 4, where member 4 starts.
        m.end_node = static_cast<std::uint64_t>(i + 1);
        m.material_id = 1;
        // Cycles through 1 to 7: i = 6 gives 7, i = 7 gives 1.
        m.section_id = static_cast<std::uint64_t>(1 + i % 7);
        // The added 1e-5 keeps the value above zero when i % 11 is 0, as at i = 33; the other
        // members keep the default 0.0.
        if (i % 3 == 0) m.bow_imperfection = 0.001 * static_cast<double>(i % 11) + 1e-5;
        if (i % 4 == 0) m.label = "Column C" + std::to_string(i);
        file.members.push_back(std::move(m));
    }
    return file;
}

void BM_ReadMembers(benchmark::State& state) {
    const std::string text = write_text(make_file(state.range(0)));
    for (auto _ : state) {
        auto file = read_text<File>(text);
        benchmark::DoNotOptimize(file);
        // The size is looked at only when the read succeeded, and it catches a result with members
        // missing.
        if (!file || file->members.size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("read failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}

void BM_WriteMembers(benchmark::State& state) {
    const File file = make_file(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A fresh string each pass puts its growth beyond the small reservation into the measured
        // time.
        std::string text;
        text.reserve(128);
        write_text(text, file);
        // Kept outside the loop since text is gone after each pass; the input never changes, so
        // the last size serves for the byte rate.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.SetComplexityN(state.range(0));
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string text = write_text(make_file(state.range(0)));
    for (auto _ : state) {
        // The document is destroyed at the end of each pass, so its teardown is timed too, as it
        // is for the File in BM_ReadMembers.
        auto document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ReadMembers)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WriteMembers)->Arg(10000)->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_NlohmannParse)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace quillbeam::io::json::bench

BENCHMARK_MAIN();
