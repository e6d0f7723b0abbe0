// A server library whose registration functions succeed and leave a mark: a
// line appended to the file named by QOR_TEST_REGISTER_MARK or
// QOR_TEST_UNREGISTER_MARK, so that a test sees which one ran and how often.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::int32_t leave_mark(const char* setting, const char* line) {
  const char* path = std::getenv(setting);
  if (path == nullptr || *path == '\0') return 0;
  std::FILE* file = std::fopen(path, "a");
  if (file == nullptr) return 0;
  std::fputs(line, file);
  std::fclose(file);
  return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
  return leave_mark("QOR_TEST_REGISTER_MARK", "DllRegisterServer\n");
}

extern "C" __attribute__((visibility("default"))) std::int32_t DllUnregisterServer() {
  return leave_mark("QOR_TEST_UNREGISTER_MARK", "DllUnregisterServer\n");
}
