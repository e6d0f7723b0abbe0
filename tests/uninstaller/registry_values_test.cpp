// The set-up routines' registry values: which tree each hive number changes,
// values of the wrong type, and strings that do not fit the 255-byte output.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "setup_routines.h"
#include "support/scratch_world.h"

namespace qor {
namespace {

using platform::Hive;
using testkit::ScratchWorld;

// Every test uses this key in both hives; the hive number picks which tree.
constexpr const char* kKey = "SOFTWARE\\Vendor\\Produkt";

// A value as the registry itself holds it: "sz:text", "dword:number" or "<none>".
std::string stored(const ScratchWorld& world, Hive hive, const char* name) {
  platform::RegistryKey key;
  if (world.registry().open_key(hive, kKey, platform::kKeyRead, key) != platform::kErrorSuccess)
    return "<none>";
  unsigned char data[1024];
  std::uint32_t size = sizeof data;
  std::uint32_t type = 0;
  if (world.registry().query_value(key, name, &type, data, &size) != platform::kErrorSuccess) return "<none>";
  // A string drops its terminator; any other type is read as a 4-byte number, so a DWORD written
  // as -2 shows as 4294967294.
  if (type == platform::kRegSz) return "sz:" + std::string(reinterpret_cast<const char*>(data), size - 1);
  std::uint32_t number = 0;
  std::memcpy(&number, data, sizeof number);
  return "dword:" + std::to_string(number);
}

TEST(RegistryValues, NonZeroIsTheMachineTreeAndZeroTheUsersTree) {
  ScratchWorld world;
  // Hive 1 and -1 write the machine tree, 0 the user's; the same key and names in each keep
  // separate values.
  ASSERT_EQ(WriteRegistryDword(1, kKey, "Zahl", 1), 1);
  ASSERT_EQ(WriteRegistryDword(0, kKey, "Zahl", -2), 1);
  ASSERT_EQ(WriteRegistryString(-1, kKey, "Text", "Maschine"), 1);
  ASSERT_EQ(WriteRegistryString(0, kKey, "Text", "Gr\xFC\xDF"), 1);
  EXPECT_EQ(stored(world, Hive::local_machine, "Zahl"), "dword:1");
  // -2 is stored as the unsigned 32-bit 2^32 - 2 = 4294967294 and reads back as -2.
  EXPECT_EQ(stored(world, Hive::current_user, "Zahl"), "dword:4294967294");
  EXPECT_EQ(stored(world, Hive::local_machine, "Text"), "sz:Maschine");
  EXPECT_EQ(stored(world, Hive::current_user, "Text"), "sz:Gr\xFC\xDF");

  int number = 99;
  char text[kRegistryStringBuffer];
  // Hive 7 is nonzero and reads the machine tree; value names match whatever their letter case.
  EXPECT_EQ(ReadRegistryDword(7, kKey, "zahl", &number), 1);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(ReadRegistryDword(0, kKey, "ZAHL", &number), 1);
  EXPECT_EQ(number, -2);
  EXPECT_EQ(ReadRegistryString(1, kKey, "Text", text), 1);
  EXPECT_STREQ(text, "Maschine");
  EXPECT_EQ(ReadRegistryString(0, kKey, "Text", text), 1);
  EXPECT_STREQ(text, "Gr\xFC\xDF");
}

TEST(RegistryValues, AMissingValueOrOneOfAnotherTypeReadsAsFailureWithAnEmptyOutput) {
  ScratchWorld world;
  ASSERT_EQ(WriteRegistryDword(1, kKey, "Zahl", 5), 1);
  ASSERT_EQ(WriteRegistryString(1, kKey, "Text", "abc"), 1);
  struct Case {
    const char* what;
    int hive;
    const char* key;
    const char* name;
  };
  // Every case fails both reads: the value has the other type, the other hive lacks it, or the key
  // is missing.
  const Case cases[] = {
      {"number read as string, text as number", 1, kKey, nullptr},
      {"the other hive", 0, kKey, nullptr},
      {"missing key", 1, "SOFTWARE\\Vendor\\Anderes", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int number = 99;
    // Outputs start non-empty so that clearing on failure shows: text becomes "" and the number 0.
    char text[kRegistryStringBuffer] = "old";
    EXPECT_EQ(ReadRegistryString(c.hive, c.key, "Zahl", text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(ReadRegistryDword(c.hive, c.key, "Text", &number), 0);
    EXPECT_EQ(number, 0);
  }
  EXPECT_EQ(stored(world, Hive::local_machine, "Zahl"), "dword:5") << "a read changes nothing";
}

TEST(RegistryValues, AStringThatDoesNotFitTheOutputIsRefusedWithoutWritingPastIt) {
  ScratchWorld world;
  // Each length is written whole first; whether it fits the read output is decided from
  // kRegistryStringBuffer.
  for (std::size_t length : {254u, 255u, 300u}) {
    SCOPED_TRACE(length);
    const std::string value(length, 'v');
    ASSERT_EQ(WriteRegistryString(0, kKey, "Lang", value.c_str()), 1);
    EXPECT_EQ(stored(world, Hive::current_user, "Lang"), "sz:" + value) << "written whole";
    char out[400];
    // Every byte starts as '#', so any write beyond the allowed part shows.
    std::memset(out, '#', sizeof out);
    const bool fits = length + 1 <= kRegistryStringBuffer;
    EXPECT_EQ(ReadRegistryString(0, kKey, "Lang", out), fits ? 1 : 0);
    // A fitting text is written with its NUL; a refused one leaves just a NUL in out[0], and every
    // byte after that stays '#'.
    const std::size_t written = fits ? length + 1 : 1;
    EXPECT_EQ(std::string(out, written), fits ? value + '\0' : std::string(1, '\0'));
    EXPECT_EQ(std::string(out + written, sizeof out - written), std::string(sizeof out - written, '#'));
  }
}

}  // namespace
}  // namespace qor
