// A library without registration functions: it exports one other function.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t QorTestServerVersion() { return 1; }
