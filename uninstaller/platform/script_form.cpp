// The scripted form of the user interface: answers from a setting, and a
// transcript of what the screen would show.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dialog_texts.h"
#include "platform/display_text.h"
#include "platform/forms.h"

namespace qor::platform {
namespace {

// One object plays all three roles, so messages() and dialogs() return this same object and every
// call writes to one transcript descriptor.
class ScriptInterface final : public UserInterface, public MessageOutput, public DialogForm {
 public:
  explicit ScriptInterface(const std::string& caption) : caption_(caption) {
    const char* path = std::getenv(kUiOutputSetting);
    // If the setting is unset or empty, or the open fails, fd_ stays -1 and the next line falls
    // back to standard output; an existing file is truncated each time.
    if (path != nullptr && *path != '\0') fd_ = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = STDOUT_FILENO;
  }
  ~ScriptInterface() override {
    if (fd_ != STDOUT_FILENO) ::close(fd_);
  }
  ScriptInterface(const ScriptInterface&) = delete;
  ScriptInterface& operator=(const ScriptInterface&) = delete;

  MessageOutput& messages() override { return *this; }
  DialogForm& dialogs() override { return *this; }

  void show(std::string_view text, unsigned type) override {
    char hex[16];
    // The type is written in hex, e.g. type 36 becomes "0x24".
    std::snprintf(hex, sizeof hex, "0x%x", type);
    line("message caption: ", caption_);
    line("message type: ", hex);
    line("message text: ", text);
  }

  DialogWindow& window() override {
    // Each window() call clears the texts, so choose() prints only what was set since then.
    window_ = DialogTexts{};
    return window_;
  }

  int choose() override {
    line("dialog caption: ", window_.caption);
    for (Control control : kDialogTextControls) line("dialog text: ", window_.text(control));
    for (Control control : kDialogButtons) line("dialog button: ", window_.text(control));
    const char* answer = std::getenv(kUiAnswerSetting);
    // Only the exact, case-sensitive answer "Entfernen" gives kIdOk; an unset or any other value
    // gives kIdCancel.
    return answer != nullptr && std::strcmp(answer, "Entfernen") == 0 ? kIdOk : kIdCancel;
  }

 private:
  // One line: the label, then the text as the screen would show it, its line
  // breaks and backslashes escaped.
  void line(std::string_view label, std::string_view text) {
    std::string out(label);
    for (char c : visible_text(text, true)) {
      if (c == '\n') {
        // Backslashes are doubled too, so an escaped line break stays distinguishable from a real
        // backslash followed by 'n'.
        out += "\\n";
      } else if (c == '\\') {
        out += "\\\\";
      } else {
        out += c;
      }
    }
    out += '\n';
    write_all(fd_, out);
  }

  std::string caption_;
  int fd_ = -1;
  DialogTexts window_;
};

}  // namespace

std::unique_ptr<UserInterface> make_script_interface(const std::string& caption) {
  return std::make_unique<ScriptInterface>(caption);
}

}  // namespace qor::platform
