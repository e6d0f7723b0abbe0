// The registry of the uninstaller's platform: keys, subkeys and values of the
// two hives, kept on Linux as one folder tree per hive.
//
// A key is a folder; its values live in the file ".values" inside it, which no
// key name can be. Key and value names are code page 1252, as the Windows "A"
// calls take them, and compare without regard to letter case. On disk a name
// is UTF-8 with '/', '%', control bytes and a leading '.' written as %XX, so
// that "..", "." and "a/b" are ordinary key names and no name can navigate.
// Key paths split at '\'; they are opened folder by folder from the hive's
// root without following links, and a path with an empty name in it (two
// backslashes in a row, one at either end, or an empty path) names no key.
// Access rights are the folders' file permissions.
//
// The results are Windows error numbers: 0 on success.
#ifndef QOR_PLATFORM_REGISTRY_H
#define QOR_PLATFORM_REGISTRY_H

#include <cstdint>
#include <string>
#include <string_view>

namespace qor::platform {

enum class Hive { local_machine, current_user };

inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidData = 13;
inline constexpr long kErrorInvalidParameter = 87;
inline constexpr long kErrorMoreData = 234;
inline constexpr long kErrorNoMoreItems = 259;

// Access masks. Any of the write bits (set value, create subkey) asks for
// write access, which the key's folder must grant.
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr std::uint32_t kKeyReadWrite = 0x2001F;
inline constexpr std::uint32_t kKeyWriteBits = 0x0006;

// Value types.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;

// The longest key name the registry accepts, in characters.
inline constexpr std::size_t kMaxKeyNameLength = 255;

// True when name, put into a key path, stays one name: it holds neither the
// separator '\' nor a NUL, which would end it. Every other code-page-1252
// byte can be part of a key name.
inline bool names_one_key(std::string_view name) {
  return name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// The environment setting that moves both trees: below it lie the folders
// HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER.
inline constexpr const char* kRegistryRootSetting = "QOR_REGISTRY_ROOT";

// An open key. Closed by its destructor or by Registry::close_key.
class RegistryKey {
 public:
  RegistryKey() = default;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  RegistryKey(RegistryKey&& other) noexcept;
  RegistryKey& operator=(RegistryKey&& other) noexcept;
  ~RegistryKey();

  bool is_open() const { return fd_ >= 0; }

 private:
  friend class Registry;
  int fd_ = -1;
  bool writable_ = false;
};

class Registry {
 public:
  // The two hives' tree roots, as folder paths (the system's bytes).
  Registry(std::string local_machine_root, std::string current_user_root);

  // The trees named by the platform's setting: $QOR_REGISTRY_ROOT/HKEY_LOCAL_MACHINE
  // and $QOR_REGISTRY_ROOT/HKEY_CURRENT_USER. Without it, /var/lib/qor-registry
  // for HKEY_LOCAL_MACHINE and qor-registry in the user's configuration folder
  // ($XDG_CONFIG_HOME, else $HOME/.config) for HKEY_CURRENT_USER.
  static Registry from_environment();

  const std::string& root(Hive hive) const {
    return hive == Hive::local_machine ? local_machine_root_ : current_user_root_;
  }

  // Opens the key at path below the hive's root or below an open key.
  long open_key(Hive hive, std::string_view path, std::uint32_t access, RegistryKey& out) const;
  long open_key(const RegistryKey& parent, std::string_view path, std::uint32_t access,
                RegistryKey& out) const;

  // Opens the key at path for reading and writing, creating every missing
  // key on the way (and the hive's root folder). A name longer than 255
  // characters is refused.
  long create_key(Hive hive, std::string_view path, RegistryKey& out) const;
  long create_key(const RegistryKey& parent, std::string_view path, RegistryKey& out) const;

  // The name of the subkey at index, in the order of the folded names. name
  // holds *name_size bytes; on success it receives the name and its NUL and
  // *name_size the name's length. kErrorNoMoreItems past the last subkey;
  // kErrorMoreData when the name does not fit, kErrorInvalidData when the
  // folder's name has no code-page-1252 form: the caller's enumeration ends
  // at such an index.
  long enum_key(const RegistryKey& key, std::uint32_t index, char* name, std::uint32_t* name_size) const;

  // Deletes the key at path (relative to the hive's root or an open key)
  // together with its values, when it has no subkeys; otherwise nothing.
  long delete_key(Hive hive, std::string_view path) const;
  long delete_key(const RegistryKey& parent, std::string_view path) const;

  // Reads a value as a Windows query does: its type, and its data into data
  // (*size bytes; a string comes in code page 1252 with its NUL). With data
  // null only the size is given; kErrorMoreData when it does not fit, with
  // the size needed in *size.
  long query_value(const RegistryKey& key, std::string_view name, std::uint32_t* type, unsigned char* data,
                   std::uint32_t* size) const;

  // Writes a value of type kRegSz (the text up to its first NUL within size)
  // or kRegDword (4 bytes, little-endian). Needs a key opened for writing.
  long set_value(const RegistryKey& key, std::string_view name, std::uint32_t type, const unsigned char* data,
                 std::uint32_t size) const;

  static void close_key(RegistryKey& key);

 private:
  long hive_fd(Hive hive, bool create, int* fd) const;
  long walk(int start_fd, std::string_view path, bool create, std::uint32_t access, RegistryKey& out) const;
  long remove(int start_fd, std::string_view path) const;

  std::string local_machine_root_;
  std::string current_user_root_;
};

// The on-disk form of a key name (UTF-8, escaped), and the way back: false
// when the folder name is not the canonical form of any code-page-1252 name.
std::string registry_folder_name(std::string_view name);
bool registry_key_name(std::string_view folder, std::string& name);

}  // namespace qor::platform

#endif
