// Checks one XML message file again and again in one process, as a server
// that checks message after message does, for the benchmark rows that time
// the XML check with the allocator as a calling program has it. Each byte
// read from standard input asks for one check (a fresh handle, the check of
// the file, the handle freed); one line on standard output answers it: the
// nanoseconds the three took, the status, the error count and the pages the
// process faulted in meanwhile (fresh memory from the system). Nothing else
// runs in this process, so its allocator has seen only what the checks do:
// the benchmark program's own large test messages would otherwise have moved
// the allocator's thresholds (how much of a freed heap top it keeps) far
// beyond where any calling program has them.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "tvrdtval.h"

namespace {

long long now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long page_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s MESSAGE-FILE (one check per byte on standard input)\n", argv[0]);
    return 2;
  }
  char request = 0;
  while (::read(STDIN_FILENO, &request, 1) == 1) {
    const long faults = page_faults();
    const long long start = now_ns();
    XmlCheckHandle* handle = nullptr;
    char message[TVR_XML_MESSAGE_LEN] = {};
    int errors = 0;
    int hints = 0;
    int status = tvr_dtval_xml_init(&handle, 1000, 0, message);
    if (status == 0)
      status = tvr_dtval_xml_check(handle, argv[1], 0, "20190615120000", &errors, &hints, message);
    tvr_dtval_xml_cleanup(handle);
    const long long took = now_ns() - start;
    std::printf("%lld %d %d %ld\n", took, status, errors, page_faults() - faults);
    std::fflush(stdout);
  }
  return 0;
}
