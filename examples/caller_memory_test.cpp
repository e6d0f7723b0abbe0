// The example caller reads its file one record at a time: its peak memory on a
// file of 50,000 DSME reports is within a few MB of its peak on 500.
//
//   caller_memory_test CALLER SAMPLE
//
// SAMPLE is a valid DEUEV file (header, communication record, DSME reports,
// trailer, one per line); the test builds the large and the small file from its
// records, runs the caller on each and compares the peak resident sizes that
// the kernel reports for the finished child.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* g_caller = nullptr;
const char* g_sample = nullptr;

std::vector<std::string> read_records(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> records;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) records.push_back(line);
  }
  return records;
}

std::string record_with_id(const std::vector<std::string>& records, const std::string& id) {
  for (const std::string& r : records)
    if (r.compare(0, 4, id) == 0) return r;
  ADD_FAILURE() << "sample holds no " << id;
  return {};
}

// Header, communication record, `reports` DSME reports and a trailer that
// counts the records between header and trailer.
void write_file(const std::string& path, const std::vector<std::string>& sample, int reports) {
  std::ofstream out(path, std::ios::binary);
  out << record_with_id(sample, "VOSZ") << "\r\n" << record_with_id(sample, "DSKO") << "\r\n";
  const std::string dsme = record_with_id(sample, "DSME");
  for (int i = 0; i < reports; ++i) out << dsme << "\r\n";
  std::string ncsz = record_with_id(sample, "NCSZ");
  char count[12];  // eight digits for any count of reports the test writes
  std::snprintf(count, sizeof count, "%08d", reports + 1);
  ncsz.replace(53, 8, count);  // ANZAHL-SAETZE
  out << ncsz << "\r\n";
}

struct CallerRun {
  int status = -1;
  long peak_kb = 0;
  std::string last_line;
};

CallerRun run_caller(const std::string& input, const std::string& report) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<std::string> args = {g_caller, "--procedure", "dua", "--timestamp", "20190615120000", input};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  CallerRun run;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, g_caller, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << g_caller;
    return run;
  }
  int wait_status = 0;
  rusage usage{};
  if (wait4(pid, &wait_status, 0, &usage) != pid) {
    ADD_FAILURE() << "wait4 failed";
    return run;
  }
  run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  run.peak_kb = usage.ru_maxrss;
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) run.last_line = line;
  return run;
}

TEST(ExampleCaller, PeakMemoryDoesNotGrowWithTheFile) {
  const std::vector<std::string> sample = read_records(g_sample);
  char dir_template[] = "/tmp/tvrdtval-memory-XXXXXX";
  const char* dir = mkdtemp(dir_template);
  ASSERT_NE(dir, nullptr);
  const std::string small = std::string(dir) + "/small.txt";
  const std::string large = std::string(dir) + "/large.txt";
  const std::string report = std::string(dir) + "/report.txt";
  write_file(small, sample, 497);
  write_file(large, sample, 49997);

  const CallerRun small_run = run_caller(small, report);
  const CallerRun large_run = run_caller(large, report);
  std::remove(small.c_str());
  std::remove(large.c_str());
  std::remove(report.c_str());
  rmdir(dir);

  EXPECT_EQ(small_run.status, 0);
  EXPECT_EQ(small_run.last_line, "500 records checked, 0 with errors, 0 errors in all");
  EXPECT_EQ(large_run.status, 0);
  EXPECT_EQ(large_run.last_line, "50000 records checked, 0 with errors, 0 errors in all");
  // The large file is about 54 MB; a caller that held it would grow by as much.
  EXPECT_LT(large_run.peak_kb - small_run.peak_kb, 4 * 1024)
      << "peak " << small_run.peak_kb << " kB on 500 records, " << large_run.peak_kb << " kB on 50,000";
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: caller_memory_test CALLER SAMPLE\n");
    return 2;
  }
  g_caller = argv[1];
  g_sample = argv[2];
  return RUN_ALL_TESTS();
}
