/*
 * Builds the POSIX semaphore name for a product and tests whether that semaphore exists by opening
 * it without creating it.
 */
#include "platform/running_marker.h"

#include <fcntl.h>
#include <semaphore.h>

#include <cerrno>

#include "platform/cp1252.h"

namespace qor::platform {

std::string running_semaphore_name(std::string_view product) {
  std::string name = "/";
  for (char c : cp1252_to_utf8(product)) {
    // Escaping '%' as well as '/' keeps names distinct: product "A/B" gives "/A%2FB-RUNNING",
    // while a product literally named "A%2FB" gives "/A%252FB-RUNNING".
    if (c == '/') {
      name += "%2F";
    } else if (c == '%') {
      name += "%25";
    } else {
      name += c;
    }
  }
  return name + "-RUNNING";
}

bool semaphore_exists(const std::string& name) {
  sem_t* semaphore = ::sem_open(name.c_str(), 0);
  if (semaphore == SEM_FAILED) return errno != ENOENT;
  ::sem_close(semaphore);
  return true;
}

}  // namespace qor::platform
