/*
 * Forks a child that drops to kUnprivilegedId, runs the body there and hands its exit code to the
 * parent.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>

#include <cstdio>

namespace qor::testkit {

int run_unprivileged(const std::function<int()>& body) {
  // Flushes stdio first, so output still buffered is not written by both processes.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return kChildFailed;
  if (pid == 0) {
    // The last two checks confirm the drop: the effective id must be the new one, and a return to
    // root must fail.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 || ::setuid(kUnprivilegedId) != 0 ||
        ::geteuid() != kUnprivilegedId || ::setuid(0) == 0) {
      ::_exit(kDropFailed);
    }
    int result = kChildFailed;
    try {
      result = body();
    } catch (...) {
      result = kChildFailed;
    }
    ::_exit(result);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return kChildFailed;
  return WEXITSTATUS(status);
}

}  // namespace qor::testkit
