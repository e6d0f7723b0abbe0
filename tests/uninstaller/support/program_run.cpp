/*
 * Starts a built program with posix_spawn, with its standard input taken from /dev/null or closed
 * and its standard output and error written to two files in the given folder. It then polls every
 * 2 ms until the child ends. After the child has been reaped, run_program reads both files back
 * with read_file and deletes them, so the folder must be writable. Two runs at once in the same
 * folder would share those fixed file names.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace qor::testkit {

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& folder, Input input) {
  const std::string out_file = folder + "/program.out";
  const std::string err_file = folder + "/program.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened first also when it is closed then: closing a descriptor that the
  // test process itself may lack would fail the start.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (input == Input::closed) posix_spawn_file_actions_addclose(&actions, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<char*> argv;
  // argv[0] is the program path itself, and the pointers borrow from program and args, which
  // outlive the spawn call.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  // posix_spawn takes the path as given, without a PATH search, and the child gets the test
  // process's environ, including any settings a ScratchWorld has changed.
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + program);
  int status = 0;
  bool timed_out = false;
  // One deadline, a minute after the start: past it the child is killed once, and the loop keeps
  // polling until waitpid reaps it, so a normal return always comes after the child has ended.
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    // A wait interrupted by a signal is simply retried; any other wait failure throws before the
    // output files are read or removed.
    if (done < 0 && errno != EINTR) throw std::runtime_error("cannot wait for " + program);
    if (std::chrono::steady_clock::now() > end && !timed_out) {
      ::kill(pid, SIGKILL);
      timed_out = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ProgramRun run;
  // Any end by a signal, including the kill at the deadline, reports -1 rather than the signal's
  // number.
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = read_file(out_file);
  run.err = read_file(err_file);
  // Appended without a separator, so "timed out" follows the program's own error output directly.
  if (timed_out) run.err += "timed out";
  std::filesystem::remove(out_file);
  std::filesystem::remove(err_file);
  return run;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void copy_file(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace qor::testkit
