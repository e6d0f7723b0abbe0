// Runs part of a test in a child process that has given up root, so that a
// test can show what a user without rights is refused: the child drops its
// supplementary groups, then takes group and user id 65534, runs the body and
// reports the body's result through its exit status.
//
//   QOR_SKIP_UNLESS_ROOT();
//   EXPECT_EQ(run_unprivileged([&] { return try_to_delete() ? 1 : 0; }), 0);
#ifndef QOR_TESTS_UNPRIVILEGED_H
#define QOR_TESTS_UNPRIVILEGED_H

#include <unistd.h>

#include <functional>

namespace qor::testkit {

inline constexpr unsigned kUnprivilegedId = 65534;

// The body's result (0 to 125), or kDropFailed when the child could not give
// up root, or kChildFailed when it ended otherwise (a signal, an exception).
inline constexpr int kDropFailed = 126;
inline constexpr int kChildFailed = 127;
int run_unprivileged(const std::function<int()>& body);

}  // namespace qor::testkit

// Skips a case that needs a root process to become the unprivileged user.
#define QOR_SKIP_UNLESS_ROOT()                                                                    \
  if (::geteuid() != 0)                                                                           \
  GTEST_SKIP() << "runs only as root: refused access is shown by a child that gives up root for " \
                  "user 65534, which an unprivileged test process cannot become"

#endif
