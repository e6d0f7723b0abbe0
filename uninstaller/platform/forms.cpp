/*
 * Chooses the user-interface form from the environment and provides two descriptor helpers for the
 * forms.
 */
#include "platform/forms.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qor::platform {

std::unique_ptr<UserInterface> make_user_interface(const std::string& caption) {
  const char* form = std::getenv(kUiSetting);
  // Only the exact value script selects the scripted form; an unset or any other value gives the
  // terminal form.
  if (form != nullptr && std::strcmp(form, kUiScript) == 0) return make_script_interface(caption);
  return make_terminal_interface(caption);
}

void keep_standard_descriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    // A descriptor that is open, or any failure other than EBADF, is left alone.
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free descriptor is this one.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes ends the loop instead of being repeated.
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace qor::platform
