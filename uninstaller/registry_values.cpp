// The set-up routines' registry values: one 32-bit number or one string in a
// key of either hive, read or written through the platform's registry.
#include <cstring>
#include <string_view>

#include "platform/registry.h"
#include "setup_routines.h"

namespace qor {
namespace {

// These routines number the hives their own way: non-zero for
// HKEY_LOCAL_MACHINE, 0 for HKEY_CURRENT_USER.
platform::Hive hive_of(int hive) {
  return hive != 0 ? platform::Hive::local_machine : platform::Hive::current_user;
}

// A missing value name names the key's default value, as on Windows.
std::string_view value_name(const char* name) { return name != nullptr ? name : ""; }

// Reads a value of the given type into data (*size bytes); true when it is
// there, of that type, and fits.
bool read_value(int hive, const char* key, const char* name, std::uint32_t type, unsigned char* data,
                std::uint32_t* size) {
  if (key == nullptr) return false;
  const platform::Registry registry = platform::Registry::from_environment();
  platform::RegistryKey open;
  if (registry.open_key(hive_of(hive), key, platform::kKeyRead, open) != platform::kErrorSuccess)
    return false;
  std::uint32_t found = 0;
  return registry.query_value(open, value_name(name), &found, data, size) == platform::kErrorSuccess &&
         found == type;
}

bool write_value(int hive, const char* key, const char* name, std::uint32_t type, const unsigned char* data,
                 std::uint32_t size) {
  if (key == nullptr) return false;
  const platform::Registry registry = platform::Registry::from_environment();
  platform::RegistryKey open;
  if (registry.create_key(hive_of(hive), key, open) != platform::kErrorSuccess) return false;
  return registry.set_value(open, value_name(name), type, data, size) == platform::kErrorSuccess;
}

}  // namespace

int ReadRegistryDword(int hive, const char* key, const char* name, int* value) {
  if (value == nullptr) return 0;
  *value = 0;
  unsigned char data[4];
  std::uint32_t size = sizeof data;
  if (!read_value(hive, key, name, platform::kRegDword, data, &size) || size != sizeof data) return 0;
  const std::uint32_t number =
      static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
      static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  *value = static_cast<int>(number);
  return 1;
}

int ReadRegistryString(int hive, const char* key, const char* name, char* out) {
  if (out == nullptr) return 0;
  out[0] = '\0';
  // Read into a buffer of the output's size, so that a longer value is
  // refused as a whole and never reaches past the output.
  unsigned char data[kRegistryStringBuffer];
  std::uint32_t size = sizeof data;
  if (!read_value(hive, key, name, platform::kRegSz, data, &size) || size == 0 || data[size - 1] != '\0') {
    return 0;
  }
  std::memcpy(out, data, size);
  return 1;
}

int WriteRegistryDword(int hive, const char* key, const char* name, int value) {
  const auto number = static_cast<std::uint32_t>(value);
  const unsigned char data[4] = {static_cast<unsigned char>(number), static_cast<unsigned char>(number >> 8),
                                 static_cast<unsigned char>(number >> 16),
                                 static_cast<unsigned char>(number >> 24)};
  return write_value(hive, key, name, platform::kRegDword, data, sizeof data) ? 1 : 0;
}

int WriteRegistryString(int hive, const char* key, const char* name, const char* text) {
  if (text == nullptr) return 0;
  const std::size_t length = std::strlen(text) + 1;
  if (length > UINT32_MAX) return 0;
  return write_value(hive, key, name, platform::kRegSz, reinterpret_cast<const unsigned char*>(text),
                     static_cast<std::uint32_t>(length))
             ? 1
             : 0;
}

}  // namespace qor
