// CreateShortcut: the Linux shortcut is a desktop entry, a small text file of
// "Key=value" lines.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "setup_routines.h"

namespace qor {
namespace {

// A value of a desktop entry: newline, carriage return, tab and backslash
// are written as escapes, so that a value stays on its one line and can add
// no line or key to the file.
std::string entry_value(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A literal '%' in a command is written twice, so that it is never read as a
// field code for the launcher to fill in.
std::string command_text(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '%') out += '%';
    out += c;
  }
  return out;
}

// The target as one quoted argument of the command: a double quote, a
// backtick, a dollar sign and a backslash get a backslash before them.
std::string quoted_argument(std::string_view target) {
  std::string out = "\"";
  for (char c : target) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The name of the link file without its folder and its extension.
std::string_view link_name(std::string_view link_path) {
  const std::size_t slash = link_path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? link_path : link_path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

std::string desktop_entry(const char* target, const char* link_path, const char* description,
                          const char* arguments) {
  std::string command = command_text(quoted_argument(target));
  if (arguments != nullptr && *arguments != '\0') {
    command += ' ';
    command += command_text(arguments);
  }
  std::string entry = "[Desktop Entry]\nType=Application\n";
  entry += "Name=" + entry_value(link_name(link_path)) + "\n";
  entry += "Comment=" + entry_value(platform::cp1252_to_utf8(description)) + "\n";
  entry += "Exec=" + entry_value(command) + "\n";
  return entry;
}

bool write_all(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the file beside its place and renames it there: a reader never sees
// half an entry, and a link already at the place is replaced, never followed.
bool replace_file(const std::string& path, const std::string& content) {
  const std::size_t slash = path.rfind('/');
  std::string temp = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  temp += ".qor-link-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, 0644) == 0 && write_all(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed && ::rename(temp.c_str(), path.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

}  // namespace

int CreateShortcut(const char* target, const char* link_path, const char* description,
                   const char* arguments) {
  if (target == nullptr || link_path == nullptr || description == nullptr || *link_path == '\0') {
    return kShortcutInvalidArgument;
  }
  // The link path must fit 260 characters with its NUL; a longer one is
  // refused, not cut to another path.
  if (std::strlen(link_path) > kMaxLinkPathLength) return kShortcutInvalidArgument;
  return replace_file(link_path, desktop_entry(target, link_path, description, arguments)) ? 0
                                                                                           : kShortcutFailed;
}

}  // namespace qor
