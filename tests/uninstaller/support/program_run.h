// Runs a built program for a test: with the test process's environment (the
// scratch world's settings), standard input from /dev/null, and its standard
// output and error kept.
#ifndef QOR_TESTS_PROGRAM_RUN_H
#define QOR_TESTS_PROGRAM_RUN_H

#include <string>
#include <vector>

namespace qor::testkit {

struct ProgramRun {
  int exit_status = -1;  // -1 when the program did not end normally
  std::string out;
  std::string err;
};

// Standard input of the program: /dev/null, or none at all.
enum class Input { null, closed };

// Runs program with the arguments; its output passes through files in folder.
// A program still running after a minute is killed: it ends with exit status
// -1 and "timed out" in its error output.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& folder, Input input = Input::null);

// The content of a file, empty when it cannot be read.
std::string read_file(const std::string& path);

// Copies a file, with its mode bits.
void copy_file(const std::string& from, const std::string& to);

}  // namespace qor::testkit

#endif
