// Faults injected by counting into the writes of the program's own files
// (the option files and the saved folder): the n-th step of a write fails,
// for n = 1, 2, ... until a write no longer reaches it, with the file
// writable, read-only, or held open by another program. After each, the
// file holds the new content when the write said so and the old one
// otherwise, never an empty or half-written file, nothing is left beside it,
// and a write that kept the old content is told in the log with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/option_file.h"
#include "base/fault_points.h"
#include "base/file_open.h"
#include "base/utf8_path.h"
#include "setup/saved_folder.h"
#include "support/fake_clock.h"
#include "support/file_hold.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using test::FileHold;
using test::Hold;

struct FileWriter {
    const char* id;
    const char* file;
    const char* old_content;
    const char* new_content;
    ReplaceStatus (*write)(const std::string& path, const std::string& content, Clock& clock, const TextSink& log);
    std::string (*read)(const std::string& path);
};

constexpr FileWriter kWriters[] = {
    {"option-file", "expedstatus.txt", "1", "2",
     [](const std::string& path, const std::string& content, Clock& clock, const TextSink& log) {
         return write_option_file(path, content[0] - '0', clock, log);
     },
     [](const std::string& path) { return std::to_string(read_option_file(path, 9)); }},
    {"saved-folder", "path.txt", "C:\\Games\\Community", "D:\\MSFS 2024\\Packages\\Community",
     [](const std::string& path, const std::string& content, Clock& clock, const TextSink& log) {
         return write_saved_folder(path, content, clock, log);
     },
     [](const std::string& path) { return read_saved_folder(path); }},
};

struct TargetCase {
    const char* id;
    Hold hold;
};

constexpr TargetCase kTargets[] = {
    {"writable", Hold::none},
    {"read-only", Hold::read_only},
    {"held-open", Hold::open_without_delete_sharing},
};

// The retries' waits: about a second in all.
constexpr Millis kRetryTime{1000};

// A fake clock that lets the hold go at its `let_go_at`-th sleep (0: never).
class LettingGoClock final : public Clock {
public:
    LettingGoClock(FileHold& hold, int let_go_at) : hold_(hold), let_go_at_(let_go_at) {}
    Millis now() const override { return inner_.now(); }
    void sleep_for(Millis duration) override
    {
        inner_.sleep_for(duration);
        if (++sleeps_ == let_go_at_) {
            hold_.let_go();
        }
    }
    Millis total_slept() const { return inner_.total_slept(); }

private:
    test::FakeClock inner_;
    FileHold& hold_;
    int let_go_at_;
    int sleeps_ = 0;
};

struct WriteRun {
    ReplaceStatus status;
    std::vector<std::string> log;
};

WriteRun run_write(const FileWriter& w, const std::string& path, Clock& clock)
{
    WriteRun run;
    run.status = w.write(path, w.new_content, clock, [&run](std::string_view text) { run.log.emplace_back(text); });
    return run;
}

void expect_new_or_old(const FileWriter& w, const std::string& path, const WriteRun& run, const std::string& what)
{
    EXPECT_EQ(w.read(path), run.status.ok ? w.new_content : w.old_content) << what;
    EXPECT_FALSE(entry_exists(path + ".new")) << what;
    if (run.status.ok) {
        EXPECT_TRUE(run.log.empty()) << what;
        return;
    }
    EXPECT_FALSE(run.status.reason.empty()) << what;
    EXPECT_EQ(run.log, std::vector<std::string>{"\nSETTINGS NOT SAVED: " + path + ": " + run.status.reason}) << what;
}

TEST(FileWriteFaults, AWriteCutShortKeepsTheOldContent)
{
    for (const FileWriter& w : kWriters) {
        for (const TargetCase& t : kTargets) {
            for (int n = 1;; ++n) {
                const std::string what = std::string(w.id) + " " + t.id + " step " + std::to_string(n);
                test::TempDir dir;
                const std::string path = utf8_path(dir.write(w.file, w.old_content));
                FileHold hold(path, t.hold);
                ASSERT_TRUE(hold.holding()) << what;
                test::FakeClock clock;
                arm_fault(FaultPoint::file_write, n);
                const WriteRun run = run_write(w, path, clock);
                const bool injected = fault_injected(FaultPoint::file_write);
                arm_fault(FaultPoint::file_write, 0);

                EXPECT_EQ(run.status.ok, !injected && !hold.keeps_content()) << what;
                expect_new_or_old(w, path, run, what);
                if (!injected) {
                    EXPECT_EQ(clock.total_slept(), hold.keeps_content() ? kRetryTime : Millis(0))
                        << what << ": a held file is tried again over a second, a free one at once";
                    break;
                }
            }
        }
    }
}

// A scanner that lets the file go, or a user who makes it writable again,
// within the second of retries does not lose the setting.
TEST(FileWriteFaults, AHoldLetGoWithinTheRetriesLetsTheWriteThrough)
{
    constexpr int kLastRetry = 5;
    for (const FileWriter& w : kWriters) {
        for (const TargetCase& t : kTargets) {
            for (int let_go_at = 0; let_go_at <= kLastRetry + 1; ++let_go_at) {
                const std::string what = std::string(w.id) + " " + t.id + " let go at sleep " +
                                         std::to_string(let_go_at);
                test::TempDir dir;
                const std::string path = utf8_path(dir.write(w.file, w.old_content));
                FileHold hold(path, t.hold);
                const bool kept = hold.keeps_content();
                LettingGoClock clock(hold, let_go_at);

                const WriteRun run = run_write(w, path, clock);

                const bool let_go_in_time = let_go_at >= 1 && let_go_at <= kLastRetry;
                EXPECT_EQ(run.status.ok, !kept || let_go_in_time) << what;
                expect_new_or_old(w, path, run, what);
                if (!kept) {
                    EXPECT_EQ(clock.total_slept(), Millis(0)) << what;
                }
            }
        }
    }
}

}  // namespace
}  // namespace skarveld
