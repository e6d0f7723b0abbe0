// The terminal dialog of the built program, driven through a pseudo-terminal
// as a user would, and the same program without a terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/installation.h"
#include "support/program_run.h"
#include "support/scratch_world.h"

extern char** environ;

namespace qor {
namespace {

using namespace std::chrono_literals;

// Guards every wait, so that a program that never answers fails the test
// instead of hanging it.
constexpr auto kGuard = 30s;

// The program in a pseudo-terminal of the given width. The test keeps the
// terminal's other end open too, so that it can read the terminal's settings
// after the program ended.
class TerminalRun {
 public:
  // With closed_output, the program's standard output is a pipe whose
  // reading end is closed, while it reads keys from the terminal.
  TerminalRun(const std::vector<std::string>& args, unsigned short columns, bool closed_output = false) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
      throw std::runtime_error("no pty");
    const std::string name = ::ptsname(master_);
    terminal_ = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0) throw std::runtime_error("cannot open " + name);
    winsize size{};
    size.ws_row = 40;
    size.ws_col = columns;
    ::ioctl(master_, TIOCSWINSZ, &size);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(QOR_UNINSTALL_PROGRAM));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // The program's own session, with the terminal as its controlling one.
      ::setsid();
      const int fd = ::open(name.c_str(), O_RDWR);
      if (fd < 0) ::_exit(120);
      ::dup2(fd, 0), ::dup2(fd, 1), ::dup2(fd, 2);
      if (fd > 2) ::close(fd);
      int pipe_fds[2];
      if (closed_output && (::pipe(pipe_fds) != 0 || ::dup2(pipe_fds[1], 1) < 0)) ::_exit(122);
      if (closed_output) ::close(pipe_fds[0]), ::close(pipe_fds[1]);
      // A signal that dumps core leaves no file behind.
      const rlimit no_core{0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
      ::execve(argv[0], argv.data(), environ);
      ::_exit(121);
    }
  }
  ~TerminalRun() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(master_);
    ::close(terminal_);
  }
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;

  // Reads what the program shows until it contains text.
  bool wait_for(std::string_view text) {
    const auto end = std::chrono::steady_clock::now() + kGuard;
    while (screen.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end || !read_some(100)) return false;
    }
    return true;
  }

  void type(std::string_view keys) {
    ASSERT_EQ(::write(master_, keys.data(), keys.size()), ssize_t(keys.size()));
  }

  void interrupt() { send(SIGINT); }
  void send(int signal_number) { ::kill(pid_, signal_number); }

  // Reads the rest until the program ends; its exit status, or -1 when a
  // signal ended it (then signal_number() tells which).
  int wait_exit() {
    const auto end = std::chrono::steady_clock::now() + kGuard;
    while (status_ < 0 && std::chrono::steady_clock::now() < end) {
      read_some(50);
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
        if (WIFSIGNALED(status)) signal_ = WTERMSIG(status);
      }
    }
    while (read_some(0)) {
    }
    return status_ >= 0 && status_ < 1000 ? status_ : -1;
  }
  int signal_number() const { return signal_; }

  // True when the terminal reads lines and echoes, as before the program ran.
  bool terminal_restored() const {
    termios now{};
    return ::tcgetattr(terminal_, &now) == 0 && (now.c_lflag & ICANON) != 0 && (now.c_lflag & ECHO) != 0 &&
           (now.c_lflag & ISIG) != 0;
  }

  // Everything shown, without the terminal's carriage returns.
  std::string screen;

 private:
  bool read_some(int timeout_ms) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return status_ < 0;
    char buffer[4096];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] != '\r') screen += buffer[i];
    }
    return true;
  }

  int master_ = -1;
  int terminal_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
  int signal_ = 0;
};

// A world with the sample installation whose product name carries an escape
// sequence, and the settings that point into it; the terminal form.
struct TerminalWorld {
  TerminalWorld() {
    testkit::lay_installation(world.root(), testkit::ListFile::full, kProduct);
    world.set_env("QOR_SHELL_FOLDER_ROOT", world.path("shell"));
    world.set_env("QOR_UI", "");
  }
  std::vector<std::string> args() const { return {"-u", world.path(testkit::kSampleInstallFolder)}; }
  bool installed() const {
    return testkit::part_exists(world.root(), std::string(testkit::kSampleInstallFolder) + "/liesmich.txt");
  }

  static constexpr std::string_view kProduct = "Lohnb\xFCro\x1B[2J";
  testkit::ScratchWorld world;
};

// The number of characters of each line of a UTF-8 text that is longest.
std::size_t widest_line(std::string_view text) {
  std::size_t widest = 0, n = 0;
  for (char c : text) {
    if (c == '\n') {
      widest = std::max(widest, n), n = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++n;
    }
  }
  return std::max(widest, n);
}

TEST(TerminalDialog, ShowsItsTextsInUtf8WrappedToTheTerminalAndNeverActsOnThem) {
  TerminalWorld w;
  TerminalRun run(w.args(), 60);
  ASSERT_TRUE(run.wait_for("[A] Abbrechen")) << run.screen;
  for (const char* shown :
       {"Lohnbüro<1B>[2J Uninstall", "[E] Entfernen", "möchten", "Schaltfläche", "drücken."}) {
    EXPECT_NE(run.screen.find(shown), std::string::npos) << shown << "\n" << run.screen;
  }
  // The question's paragraph break stays a blank line.
  EXPECT_NE(run.screen.find("drücken.\n\nWollen Sie das Programm jetzt wirklich entfernen?\n"),
            std::string::npos)
      << run.screen;
  EXPECT_EQ(run.screen.find('\x1B'), std::string::npos);
  EXPECT_LE(widest_line(run.screen), 60u) << run.screen;
  run.type("a");
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_TRUE(w.installed());
  EXPECT_TRUE(run.terminal_restored());
}

struct KeyCase {
  const char* what;
  const char* keys;
  bool interrupt = false;  // an interrupt signal instead of keys
  bool removes = false;
};

TEST(TerminalDialog, OnlyItsRemoveKeyRemoves) {
  const KeyCase cases[] = {
      {"A", "A"},
      {"a", "a"},
      {"Escape", "\x1B"},
      {"the interrupt key", "\x03"},
      {"the end-of-input key", "\x04"},
      {"an interrupt signal", "", true},
      {"Enter alone does not remove", "\ra"},
      {"Enter alone does not cancel", "\re", false, true},
      {"other keys choose nothing", "xq \ne", false, true},
      {"E", "E", false, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalWorld w;
    TerminalRun run(w.args(), 80);
    ASSERT_TRUE(run.wait_for("[A] Abbrechen")) << run.screen;
    if (c.interrupt) {
      run.interrupt();
    } else {
      run.type(c.keys);
    }
    if (c.removes) {
      ASSERT_TRUE(run.wait_for("Das Programm wurde erfolgreich entfernt!\n\n[Enter] OK")) << run.screen;
      run.type("\r");
    }
    EXPECT_EQ(run.wait_exit(), 0);
    EXPECT_EQ(w.installed(), !c.removes);
    EXPECT_TRUE(run.terminal_restored());
  }
}

// Each ends the program by its own action (a shell reports 128 and its
// number: 143, 129, 131), the terminal's settings restored first.
TEST(TerminalDialog, ASignalThatEndsTheProgramRestoresTheTerminalFirst) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal_number);
    TerminalWorld w;
    TerminalRun run(w.args(), 80);
    ASSERT_TRUE(run.wait_for("[A] Abbrechen")) << run.screen;
    ASSERT_FALSE(run.terminal_restored());  // the dialog has taken the keys
    run.send(signal_number);
    EXPECT_EQ(run.wait_exit(), -1);
    EXPECT_EQ(run.signal_number(), signal_number);
    EXPECT_TRUE(w.installed());
    EXPECT_TRUE(run.terminal_restored());
  }
}

// Screen output into a pipe that nobody reads ends the program by SIGPIPE
// (141 in a shell) once it has taken the keys, with the terminal restored.
TEST(TerminalDialog, OutputIntoAClosedPipeEndsItWithTheTerminalRestored) {
  TerminalWorld w;
  TerminalRun run(w.args(), 80, true);
  EXPECT_EQ(run.wait_exit(), -1);
  EXPECT_EQ(run.signal_number(), SIGPIPE);
  EXPECT_TRUE(w.installed());
  EXPECT_TRUE(run.terminal_restored());
}

TEST(TerminalDialog, WithoutATerminalAndWithoutInputItCancels) {
  for (testkit::Input input : {testkit::Input::null, testkit::Input::closed}) {
    TerminalWorld w;
    const testkit::ProgramRun run =
        testkit::run_program(QOR_UNINSTALL_PROGRAM, w.args(), w.world.root(), input);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_NE(run.out.find("[E] Entfernen   [A] Abbrechen"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(w.installed());
  }
}

TEST(TerminalDialog, WithoutArgumentsItShowsItsMessageAndTheEndOfInputConfirmsIt) {
  testkit::ScratchWorld world;
  world.set_env("QOR_UI", "");
  const testkit::ProgramRun run = testkit::run_program(QOR_UNINSTALL_PROGRAM, {}, world.root());
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, "\nQorUninstall\n" + std::string(40, '-') +
                         "\nDieses Programm kann nicht direkt ausgeführt werden.\n\n[Enter] OK\n");
}

}  // namespace
}  // namespace qor
