/*
 * Gives a test its own folder on disk for as long as a TempDir lives, plus a way to read files
 * back whole.
 */
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace skarveld::test {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.
class TempDir {
public:
    TempDir()
    {
        static std::atomic<int> counter{0};
        const auto stamp = std::random_device{}();
        // The random stamp keeps test processes running at once apart, and the counter keeps
        // folders within one process apart.
        path_ = std::filesystem::temp_directory_path() /
                ("skarveld-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        // The overload taking an error code does not throw, so a failed removal cannot end the
        // program from this destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the first object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

    // Creates `relative` (and its folders) holding `content`.
    std::filesystem::path write(const std::string& relative, const std::string& content = {}) const
    {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private:
    std::filesystem::path path_;
};

// A missing file reads as an empty string, just as an empty one does.
inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace skarveld::test
