// The fuzz targets' corpus replayed as ordinary tests in the GCC builds
// (native under the sanitizers, and Windows under Wine): one test per
// target, each running every file of every target's corpus through it.
// Each target's LLVMFuzzerTestOneInput is renamed for this binary, and
// fuzz_targets.inc, written by CMake, lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_check.h"

#define SKARVELD_FUZZ_TARGET(name) extern "C" int skarveld_fuzz_##name(const std::uint8_t* data, std::size_t size);
#include "fuzz_targets.inc"
#undef SKARVELD_FUZZ_TARGET

namespace skarveld::fuzz {
namespace {

struct Target {
    const char* name;
    int (*run)(const std::uint8_t* data, std::size_t size);
};

const Target kTargets[] = {
#define SKARVELD_FUZZ_TARGET(name) {#name, skarveld_fuzz_##name},
#include "fuzz_targets.inc"
#undef SKARVELD_FUZZ_TARGET
};

// The corpus file being replayed, for the failure message.
std::string current_input;

std::filesystem::path corpus_root() { return std::filesystem::path(SKARVELD_FUZZ_CORPUS); }

// Every corpus file, in a stable order.
std::vector<std::filesystem::path> corpus_files()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus_root())) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Replay : public ::testing::TestWithParam<Target> {};

TEST_P(Replay, EveryCorpusFileKeepsTheTargetsProperties)
{
    const Target& target = GetParam();
    const auto own = corpus_root() / target.name;
    ASSERT_TRUE(std::filesystem::is_directory(own)) << "no corpus for " << target.name << " in " << own.string();
    ASSERT_FALSE(std::filesystem::is_empty(own)) << own.string();
    current_input = "(empty input)";
    target.run(nullptr, 0);
    std::size_t replayed = 0;
    for (const auto& file : corpus_files()) {
        // Exactly the file's length, so that a read past its end leaves the allocation.
        const std::vector<std::uint8_t> bytes = contents(file);
        current_input = file.string();
        target.run(bytes.empty() ? nullptr : bytes.data(), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
    std::printf("%s: %zu corpus files replayed\n", target.name, replayed);
}

std::string target_name(const ::testing::TestParamInfo<Target>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Targets, Replay, ::testing::ValuesIn(kTargets), target_name);

}  // namespace

void failed(const char* condition, const char* file, int line)
{
    ADD_FAILURE_AT(file, line) << "property failed: " << condition << "\n  input: " << current_input;
}

}  // namespace skarveld::fuzz
