// How the Java binding carries the XmlCheckHandle in a long: the whole
// pointer value, so that a handle above 4 GiB comes back unchanged; and the
// capacities and indexes as the low 32 bits of their longs.
#include "java/xml_handle.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tvr::jni {
namespace {

TEST(JavaXmlHandle, ALongCarriesTheWholePointer) {
  for (std::uintptr_t address : {std::uintptr_t{0}, std::uintptr_t{0x1000}, std::uintptr_t{0x7f3a12345678},
                                 std::uintptr_t{0xffffffff00000010}}) {
    auto* handle = reinterpret_cast<XmlCheckHandle*>(address);
    const std::int64_t value = handle_to_long(handle);
    EXPECT_EQ(static_cast<std::uint64_t>(value), address) << "bits above the low 32 are kept";
    EXPECT_EQ(long_to_handle(value), handle);
  }
  EXPECT_EQ(long_to_handle(0), nullptr) << "0 is no handle";
}

TEST(JavaXmlHandle, CapacitiesAndIndexesAreTheLow32Bits) {
  EXPECT_EQ(low_32_bits(5), 5);
  EXPECT_EQ(low_32_bits(0xffffffffLL), -1);
  EXPECT_EQ(low_32_bits((std::int64_t{1} << 32) + 3), 3);
  EXPECT_EQ(low_32_bits(-1), -1);
  EXPECT_EQ(low_32_bits(0x80000000LL), INT32_MIN);
}

}  // namespace
}  // namespace tvr::jni
