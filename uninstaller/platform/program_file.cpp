/*
 * Finds the running program's file by reading the /proc/self/exe link.
 */
#include "platform/program_file.h"

#include <unistd.h>

namespace qor::platform {

std::string running_program_file() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  // A result that fills the whole buffer may be cut off, so it counts as unknown.
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(n));
  return path;
}

}  // namespace qor::platform
