// How the Java binding carries the XmlCheckHandle and its numbers: the handle
// as its full pointer value in a Java long, passed back unchanged (cutting it
// to 32 bits would lose the upper half of a 64-bit address), 0 for none; the
// capacities and the index as the low 32 bits of their longs.
#ifndef TVR_JAVA_XML_HANDLE_H
#define TVR_JAVA_XML_HANDLE_H

#include <cstdint>

#include "tvrdtval.h"

namespace tvr::jni {

inline std::int64_t handle_to_long(XmlCheckHandle* handle) noexcept {
  return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(handle));
}

inline XmlCheckHandle* long_to_handle(std::int64_t value) noexcept {
  return reinterpret_cast<XmlCheckHandle*>(static_cast<std::uintptr_t>(value));
}

// The low 32 bits of a long as an int (0xffffffff gives -1).
inline int low_32_bits(std::int64_t value) noexcept {
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace tvr::jni

#endif
