// A server library whose "DllRegisterServer" fails with a negative result
// (0x80004005, a general failure) and that has no "DllUnregisterServer".
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
  return static_cast<std::int32_t>(0x80004005u);
}
