// A product name of this process's own, so that tests running side by side
// never see each other's running markers, and its semaphore, removed at the
// end.
#ifndef QOR_TESTS_OWN_SEMAPHORE_H
#define QOR_TESTS_OWN_SEMAPHORE_H

#include <fcntl.h>
#include <gtest/gtest.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "platform/running_marker.h"

namespace qor::testkit {

class OwnSemaphore {
 public:
  OwnSemaphore() : product_("Lauf" + std::to_string(::getpid()) + "-" + std::to_string(++counter_)) {}
  ~OwnSemaphore() { ::sem_unlink(name().c_str()); }
  OwnSemaphore(const OwnSemaphore&) = delete;
  OwnSemaphore& operator=(const OwnSemaphore&) = delete;

  const std::string& product() const { return product_; }
  std::string name() const { return platform::running_semaphore_name(product_); }
  // Creates the semaphore with the given access rights, as the running product does.
  void create(mode_t mode) const {
    const mode_t old = ::umask(0);
    sem_t* sem = ::sem_open(name().c_str(), O_CREAT | O_EXCL, mode, 1);
    ::umask(old);
    ASSERT_NE(sem, SEM_FAILED);
    ::sem_close(sem);
  }

 private:
  static inline std::atomic<int> counter_ = 0;
  std::string product_;
};

}  // namespace qor::testkit

#endif
