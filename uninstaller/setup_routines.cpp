// The set-up routines without files of their own: server registration, the
// administrator test, file times and versions, the signature test and the
// screen's scale.
#include "setup_routines.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <initializer_list>

namespace qor {
namespace {

// "DllRegisterServer" and "DllUnregisterServer": no arguments, a 32-bit
// result that is a success when it is 0 or more.
using ServerEntry = std::int32_t (*)();

// A file's modification time, when it opens for reading and writing (an
// existing file only: nothing is created).
bool file_write_time(const char* path, timespec* time) {
  if (path == nullptr) return false;
  const int fd = ::open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  ::close(fd);
  if (known) *time = st.st_mtim;
  return known;
}

int compare_times(const timespec& a, const timespec& b) {
  if (a.tv_sec != b.tv_sec) return a.tv_sec < b.tv_sec ? -1 : 1;
  if (a.tv_nsec != b.tv_nsec) return a.tv_nsec < b.tv_nsec ? -1 : 1;
  return 0;
}

struct VersionWords {
  int words[4] = {0, 0, 0, 0};
};

VersionWords read_words(FileVersionReader read_version, const char* file) {
  VersionWords v;
  read_version(file, &v.words[0], &v.words[1], &v.words[2], &v.words[3]);
  return v;
}

// Half the distance from low to high, truncated toward zero, added to low:
// in 64 bits, where neither step can overflow; the result lies between the
// two and so fits an int.
int midpoint(int low, int high) {
  const std::int64_t half = (static_cast<std::int64_t>(high) - low) / 2;
  return static_cast<int>(low + half);
}

}  // namespace

int RegisterServerDll(const char* path, int unregister) {
  // An empty path would name the running program itself, not a library.
  if (path == nullptr || *path == '\0') return 0;
  void* library = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return 0;
  void* symbol = ::dlsym(library, unregister != 0 ? "DllUnregisterServer" : "DllRegisterServer");
  int result = 0;
  if (symbol != nullptr) {
    ServerEntry entry = nullptr;
    static_assert(sizeof entry == sizeof symbol);
    std::memcpy(&entry, &symbol, sizeof entry);
    result = entry() >= 0 ? 1 : 0;
  }
  ::dlclose(library);
  return result;
}

int IsUserAdmin(int /*default_answer*/) { return ::geteuid() == 0 ? 1 : 0; }

int CompareFileTimes(const char* file_a, const char* file_b) {
  timespec a{};
  timespec b{};
  const bool known_a = file_write_time(file_a, &a);
  const bool known_b = file_write_time(file_b, &b);
  if (known_a && known_b) return compare_times(a, b);
  if (known_a) return 1;
  if (known_b) return -1;
  return 0;
}

int GetFileVersionWords(const char* /*file*/, int* major, int* minor, int* build, int* revision) {
  for (int* word : {major, minor, build, revision}) {
    if (word != nullptr) *word = 0;
  }
  return 0;
}

int CompareFileVersions(const char* file_a, const char* file_b) {
  return CompareFileVersions(file_a, file_b, GetFileVersionWords);
}

int CompareFileVersions(const char* file_a, const char* file_b, FileVersionReader read_version) {
  if (read_version == nullptr) read_version = GetFileVersionWords;
  const VersionWords a = read_words(read_version, file_a);
  const VersionWords b = read_words(read_version, file_b);
  for (int i = 0; i < 4; ++i) {
    if (a.words[i] != b.words[i]) return a.words[i] > b.words[i] ? 1 : -1;
  }
  const bool unversioned = a.words[0] == 0 && a.words[1] == 0 && a.words[2] == 0 && a.words[3] == 0;
  return unversioned ? CompareFileTimes(file_a, file_b) : 0;
}

int VerifyFileSignature(const char* /*file*/, int /*show_ui*/) { return 0; }

int GetDpiScaleAtPoint(int /*x*/, int /*y*/, double* scale_x, double* scale_y) {
  if (scale_x != nullptr) *scale_x = 1.0;
  if (scale_y != nullptr) *scale_y = 1.0;
  return 0;
}

ScreenPoint rect_midpoint(int left, int top, int right, int bottom) {
  return {midpoint(left, right), midpoint(top, bottom)};
}

int GetDpiScaleForRect(int left, int top, int right, int bottom, double* scale_x, double* scale_y) {
  const ScreenPoint middle = rect_midpoint(left, top, right, bottom);
  return GetDpiScaleAtPoint(middle.x, middle.y, scale_x, scale_y);
}

}  // namespace qor
