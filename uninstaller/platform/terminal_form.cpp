// The terminal form of the user interface: message boxes and the dialog on
// standard output, keys from standard input.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string>

#include "platform/dialog_texts.h"
#include "platform/display_text.h"
#include "platform/forms.h"

namespace qor::platform {
namespace {

// What the signal handlers need: the terminal's settings as they were, whether
// they are changed now, and whether an interrupt came. Process-wide, since a
// signal handler reaches nothing else.
termios g_saved_settings{};
volatile sig_atomic_t g_settings_changed = 0;
volatile sig_atomic_t g_interrupted = 0;

void restore_settings() {
  if (g_settings_changed != 0) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_settings);
    g_settings_changed = 0;
  }
}

extern "C" void on_interrupt(int) { g_interrupted = 1; }

// A signal that ends the program: the terminal's settings first, then the
// signal's own action.
extern "C" void on_ending_signal(int signal_number) {
  restore_settings();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// SIGPIPE comes when the screen output goes to a pipe that nobody reads any
// more, after the keys were taken.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// What a read brings: a key, or the end of input (or an interrupt).
constexpr int kEnd = -1;

constexpr unsigned char kEscape = 0x1B;

class TerminalInterface final : public UserInterface, public MessageOutput, public DialogForm {
 public:
  explicit TerminalInterface(const std::string& caption) : caption_(caption) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = on_interrupt;  // no SA_RESTART: a waiting read ends
    ::sigaction(SIGINT, &action, &saved_interrupt_);
    action.sa_handler = on_ending_signal;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      ::sigaction(kEndingSignals[i], &action, &saved_ending_[i]);
  }

  ~TerminalInterface() override {
    restore_settings();
    ::sigaction(SIGINT, &saved_interrupt_, nullptr);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      ::sigaction(kEndingSignals[i], &saved_ending_[i], nullptr);
  }
  TerminalInterface(const TerminalInterface&) = delete;
  TerminalInterface& operator=(const TerminalInterface&) = delete;

  MessageOutput& messages() override { return *this; }
  DialogForm& dialogs() override { return *this; }

  // A message box: its caption and text, then a wait for Enter. Keys typed
  // before the box appeared do not confirm it.
  void show(std::string_view text, unsigned /*type*/) override {
    if (g_settings_changed != 0) ::tcflush(STDIN_FILENO, TCIFLUSH);
    take_keys();
    const std::size_t width = screen_width();
    std::string out = "\n";
    out += wrap_text(visible_text(caption_), width);
    out += std::string(std::min<std::size_t>(width, 40), '-') + "\n";
    out += wrap_text(visible_text(text, true), width);
    out += "\n[Enter] OK\n";
    write_all(STDOUT_FILENO, out);
    for (;;) {
      const int key = read_key();
      if (key == kEnd || key == '\r' || key == '\n' || is_terminal_key(key, VEOF) ||
          is_terminal_key(key, VINTR))
        break;
    }
    restore_settings();
  }

  DialogWindow& window() override {
    window_ = DialogTexts{};
    return window_;
  }

  // Shows the dialog and waits for one of its buttons' keys. After
  // "Entfernen" the keys stay taken, unread, until the next message box.
  int choose() override {
    take_keys();
    const std::size_t width = screen_width();
    std::string out = "\n";
    out += wrap_text(visible_text(window_.caption), width);
    out += std::string(std::min<std::size_t>(width, 40), '=') + "\n";
    for (Control control : kDialogTextControls) {
      out += '\n';
      out += wrap_text(visible_text(window_.text(control), true), width);
    }
    char keys[std::size(kDialogButtons)] = {};
    std::string buttons;
    for (std::size_t i = 0; i < std::size(kDialogButtons); ++i) {
      std::string label;
      keys[i] = button_key(window_.text(kDialogButtons[i]), label);
      if (!buttons.empty()) buttons += "   ";
      buttons += '[';
      buttons += keys[i];
      buttons += "] ";
      buttons += visible_text(label);
    }
    out += "\n" + buttons + "\n";
    write_all(STDOUT_FILENO, out);

    for (;;) {
      const int key = read_key();
      if (key == kEnd || key == kEscape || is_terminal_key(key, VINTR) || is_terminal_key(key, VQUIT) ||
          is_terminal_key(key, VEOF)) {
        break;
      }
      const int upper = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
      if (upper == keys[0]) return kIdOk;
      if (upper == keys[1]) break;
    }
    restore_settings();
    return kIdCancel;
  }

 private:
  // A button's key (upper case) and its label without the '&': the letter
  // after '&', else the label's first letter.
  static char button_key(const std::string& text, std::string& label) {
    char key = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '&' && i + 1 < text.size()) {
        if (key == 0) key = text[i + 1];
        continue;
      }
      label += text[i];
    }
    if (key == 0 && !label.empty()) key = label[0];
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    return key;
  }

  static std::size_t screen_width() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
  }

  // Keys one at a time, without echo, without the line editing and without the
  // terminal's signal keys (they arrive as keys). Input typed earlier is
  // dropped. Nothing to do when standard input is no terminal.
  static void take_keys() {
    if (g_settings_changed != 0 || ::isatty(STDIN_FILENO) == 0) return;
    if (::tcgetattr(STDIN_FILENO, &g_saved_settings) != 0) return;
    termios keys = g_saved_settings;
    keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    keys.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    g_settings_changed = 1;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &keys);
  }

  // True when key is the terminal's own key of that kind (interrupt, quit,
  // end of input), as set before the keys were taken.
  static bool is_terminal_key(int key, int which) {
    if (g_settings_changed == 0 && ::isatty(STDIN_FILENO) == 0) return false;
    const cc_t c = g_saved_settings.c_cc[which];
    return c != _POSIX_VDISABLE && key == c;
  }

  // The next byte of standard input, or kEnd at its end, on a read error or
  // after an interrupt. The interrupt is tested with the signal blocked and
  // waited for atomically, so that none is lost between test and wait.
  static int read_key() {
    sigset_t interrupt;
    sigset_t old;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    ::sigprocmask(SIG_BLOCK, &interrupt, &old);
    int result = kEnd;
    for (;;) {
      if (g_interrupted != 0) break;
      pollfd input{STDIN_FILENO, POLLIN, 0};
      const int ready = ::ppoll(&input, 1, nullptr, &old);
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) break;
      unsigned char c = 0;
      const ssize_t n = ::read(STDIN_FILENO, &c, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n == 1) result = c;
      break;
    }
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
    return result;
  }

  std::string caption_;
  DialogTexts window_;
  struct sigaction saved_interrupt_ {};
  struct sigaction saved_ending_[std::size(kEndingSignals)]{};
};

}  // namespace

std::unique_ptr<UserInterface> make_terminal_interface(const std::string& caption) {
  return std::make_unique<TerminalInterface>(caption);
}

}  // namespace qor::platform
