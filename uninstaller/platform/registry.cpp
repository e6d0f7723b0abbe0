/*
 * Keeps a Windows-style registry in a folder tree. Each hive is a root folder, and each key is a
 * subfolder named by registry_folder_name from its code-page-1252 name. Each key's values are
 * lines of a .values file inside its folder. Registry resolves key paths one name at a time
 * through directory descriptors, matching names without regard to case and refusing links, and
 * returns Windows-style error codes held in RegistryKey objects that own an open key's descriptor.
 * Values are rewritten through a file beside them and a rename, and a deleted key is first renamed
 * aside.
 */
#include "platform/registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/cp1252.h"

namespace qor::platform {
namespace {

constexpr const char* kValuesFile = ".values";
constexpr const char* kValuesNew = ".values.new";
constexpr char kHex[] = "0123456789ABCDEF";

// Closes a file descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // The caller takes over the descriptor, and -1 keeps the destructor from closing it.
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// Errors not listed here, such as ENOTDIR or EIO, are reported as file-not-found.
long from_errno(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrorAccessDenied;
    case ENAMETOOLONG:
      return kErrorInvalidParameter;
    default:
      return kErrorFileNotFound;
  }
}

// Always uses upper-case digits, so '/' (0x2F) becomes "%2F"; registry_key_name relies on this one
// spelling.
void put_escaped(std::string& out, unsigned char b) {
  out += '%';
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes %XX; false on a malformed escape.
bool unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two hex digits must follow, so "%4" at the end fails because text[i + 2] does not exist.
    if (i + 2 >= text.size()) return false;
    const int hi = hex_value(text[i + 1]);
    const int lo = hex_value(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// A field of the values file: UTF-8 with '%', blanks and control bytes escaped.
std::string value_field(std::string_view cp1252) {
  std::string out;
  for (char c : cp1252_to_utf8(cp1252)) {
    const auto b = static_cast<unsigned char>(c);
    // Blanks separate a line's fields and '\n' ends a line, so both are escaped. '%' is escaped
    // too, so unescape gives the field back unchanged; bytes from 0x80 pass through as UTF-8.
    if (b == '%' || b == ' ' || b < 0x20 || b == 0x7F) {
      put_escaped(out, b);
    } else {
      out += c;
    }
  }
  return out;
}

bool from_value_field(std::string_view field, std::string& cp1252) {
  std::string utf8;
  // Fails on a malformed escape or on UTF-8 that has no code-page-1252 form.
  return unescape(field, utf8) && utf8_to_cp1252(utf8, cp1252);
}

// One subkey folder of a key, with the name it stands for.
struct Subkey {
  std::string folder;
  std::string name;  // code page 1252; empty when the folder names no key
  bool valid = false;
  std::string order;  // folded name, or the folder's bytes for an invalid one
};

bool is_folder(int dir_fd, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN) return false;
  // File systems that leave d_type unknown need a stat; AT_SYMLINK_NOFOLLOW keeps a link to a
  // folder from counting as a folder.
  struct stat st {};
  return ::fstatat(dir_fd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// Calls fn(entry, is_folder) for every entry of the folder but "." and "..".
template <typename Fn>
bool for_each_entry(int dir_fd, Fn fn) {
  // A fresh descriptor is opened because closedir closes the one fdopendir was given; dir_fd stays
  // open for the caller.
  const int fd = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return false;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    fn(*entry, is_folder(fd, *entry));
  }
  ::closedir(dir);
  return true;
}

// The subkeys of the key open at dir_fd, in their fixed order. Links, plain
// files and names with a leading '.' are no keys.
std::vector<Subkey> list_subkeys(int dir_fd) {
  std::vector<Subkey> keys;
  for_each_entry(dir_fd, [&](const dirent& entry, bool folder) {
    if (!folder || entry.d_name[0] == '.') return;
    Subkey key;
    key.folder = entry.d_name;
    // Folders whose names do not read back as a key stay in the list, marked invalid, so enum_key
    // can report them at their index.
    key.valid = registry_key_name(key.folder, key.name);
    if (key.valid) {
      // Folding before sorting makes the order ignore case, so "Beta" and "alpha" sort as "alpha",
      // "Beta".
      for (char c : key.name) key.order += static_cast<char>(cp1252_fold(static_cast<unsigned char>(c)));
    } else {
      key.order = key.folder;
    }
    keys.push_back(std::move(key));
  });
  // readdir gives no fixed order; sorting by folded name, then by folder bytes, gives every call
  // the same indices for enum_key.
  std::sort(keys.begin(), keys.end(), [](const Subkey& a, const Subkey& b) {
    return std::tie(a.order, a.folder) < std::tie(b.order, b.folder);
  });
  return keys;
}

// The folder of the subkey called name (any letter case; the exact spelling
// first), or "" when there is none.
std::string find_subkey(int dir_fd, std::string_view name) {
  const std::string exact = registry_folder_name(name);
  std::string found;
  for (const Subkey& key : list_subkeys(dir_fd)) {
    // The scan goes on past a case-blind match so that the exact spelling wins. With folders ABC
    // and abc, which sort in that order, a search for abc returns abc.
    if (key.folder == exact) return exact;
    if (found.empty() && key.valid && cp1252_equal_ignoring_case(key.name, name)) found = key.folder;
  }
  return found;
}

// Splits a key path at '\'; false when any name in it is empty.
bool split_path(std::string_view path, std::vector<std::string_view>& names) {
  names.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('\\', start);
    const std::string_view name = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
    // An empty path, a leading or trailing backslash, or two backslashes in a row each give an
    // empty name.
    if (name.empty()) return false;
    names.push_back(name);
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// Adding or removing a folder's entries needs write and search permission, and AT_EACCESS checks
// both with the effective IDs.
bool may_write(int dir_fd) { return ::faccessat(dir_fd, ".", W_OK | X_OK, AT_EACCESS) == 0; }

// The values file of a key: its lines, each parsed when it is a value of a
// known type; other lines are kept as they are when the file is rewritten.
struct ValueLine {
  std::string raw;
  bool parsed = false;
  std::uint32_t type = 0;
  std::string name;  // code page 1252
  std::string text;  // code page 1252, for kRegSz
  std::uint32_t number = 0;
};

bool parse_value_line(ValueLine& line) {
  // A line reads KIND NAME DATA, split at its first two blanks, as in "dword Size 42" or "sz Title
  // Hello%20World".
  const std::size_t a = line.raw.find(' ');
  if (a == std::string::npos) return false;
  const std::size_t b = line.raw.find(' ', a + 1);
  if (b == std::string::npos) return false;
  const std::string_view raw(line.raw);
  const std::string_view kind = raw.substr(0, a);
  if (!from_value_field(raw.substr(a + 1, b - a - 1), line.name)) return false;
  const std::string_view data = raw.substr(b + 1);
  if (kind == "sz") {
    line.type = kRegSz;
    return from_value_field(data, line.text);
  }
  if (kind == "dword") {
    // At most ten digits keep n far below the uint64 limit. 4294967296 still has ten digits and is
    // refused by the range check.
    if (data.empty() || data.size() > 10) return false;
    std::uint64_t n = 0;
    for (char c : data) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (n > 0xFFFFFFFFu) return false;
    line.type = kRegDword;
    line.number = static_cast<std::uint32_t>(n);
    return true;
  }
  return false;
}

std::string format_value_line(const ValueLine& line) {
  if (line.type == kRegSz) return "sz " + value_field(line.name) + " " + value_field(line.text);
  return "dword " + value_field(line.name) + " " + std::to_string(line.number);
}

long read_values(int dir_fd, std::vector<ValueLine>& lines) {
  lines.clear();
  Fd fd(::openat(dir_fd, kValuesFile, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  // A missing values file means a key without values; O_NOFOLLOW refuses a link in the file's
  // place.
  if (fd.get() < 0) return errno == ENOENT ? kErrorSuccess : from_errno(errno);
  std::string content;
  char buffer[4096];
  while (true) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) return from_errno(errno);
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  std::size_t start = 0;
  while (start < content.size()) {
    // A last line without '\n' is still read, and a final '\n' adds no empty line because start
    // then equals the size.
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    ValueLine line;
    line.raw = content.substr(start, end - start);
    line.parsed = parse_value_line(line);
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return kErrorSuccess;
}

// Replaces the values file atomically: written beside it, then renamed.
long write_values(int dir_fd, const std::vector<ValueLine>& lines) {
  std::string content;
  for (const ValueLine& line : lines) content += (line.parsed ? format_value_line(line) : line.raw) + "\n";
  ::unlinkat(dir_fd, kValuesNew, 0);
  // The unlink just before removes a file left by an earlier failure, so O_EXCL can create it
  // anew; O_EXCL with O_NOFOLLOW never writes through an existing file or link.
  Fd fd(::openat(dir_fd, kValuesNew, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.get() < 0) return from_errno(errno);
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd.get(), content.data() + done, content.size() - done);
    if (n < 0) {
      const int err = errno;
      ::unlinkat(dir_fd, kValuesNew, 0);
      return from_errno(err);
    }
    done += static_cast<std::size_t>(n);
  }
  // fsync puts the new content on disk before rename replaces the old file in one step, so a
  // reader sees either the old lines or the new ones.
  if (::fsync(fd.get()) != 0 || ::renameat(dir_fd, kValuesNew, dir_fd, kValuesFile) != 0) {
    const int err = errno;
    ::unlinkat(dir_fd, kValuesNew, 0);
    return from_errno(err);
  }
  return kErrorSuccess;
}

// Makes a hive's root folder with its missing parents; the root itself gets
// the given mode.
bool make_folders(const std::string& path, mode_t mode) {
  // pos starts at 1 so the leading '/' gives no empty name. For "/var/lib/qor-registry" this makes
  // /var and /var/lib with 0755 when they are missing, and the last folder with mode.
  for (std::size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos != path.size() && path[pos] != '/') continue;
    const std::string part = path.substr(0, pos);
    if (::mkdir(part.c_str(), pos == path.size() ? mode : 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

// '/' and a leading '.' are escaped so that a name stays a single, never-hidden folder, and '%' is
// escaped so the name reads back unambiguously. For example, ".a/b" becomes "%2Ea%2Fb"; blanks are
// not escaped.
std::string registry_folder_name(std::string_view name) {
  std::string out;
  const std::string utf8 = cp1252_to_utf8(name);
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b == '/' || b == '%' || b < 0x20 || b == 0x7F || (i == 0 && b == '.')) {
      put_escaped(out, b);
    } else {
      out += utf8[i];
    }
  }
  return out;
}

bool registry_key_name(std::string_view folder, std::string& name) {
  std::string utf8;
  if (!unescape(folder, utf8) || !utf8_to_cp1252(utf8, name)) return false;
  // The name must re-escape to the very same folder, so another spelling of it, such as "%2f" with
  // lower-case hex, is no key; each key has exactly one folder.
  return !name.empty() && name.size() <= kMaxKeyNameLength && registry_folder_name(name) == folder;
}

RegistryKey::RegistryKey(RegistryKey&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), writable_(other.writable_) {}

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
  if (this != &other) {
    // The key's own descriptor is closed before it takes over the other's.
    Registry::close_key(*this);
    fd_ = std::exchange(other.fd_, -1);
    writable_ = other.writable_;
  }
  return *this;
}

RegistryKey::~RegistryKey() { Registry::close_key(*this); }

void Registry::close_key(RegistryKey& key) {
  if (key.fd_ >= 0) ::close(key.fd_);
  key.fd_ = -1;
  key.writable_ = false;
}

Registry::Registry(std::string local_machine_root, std::string current_user_root)
    : local_machine_root_(std::move(local_machine_root)), current_user_root_(std::move(current_user_root)) {}

Registry Registry::from_environment() {
  // With the root setting, both hives lie beneath it. Otherwise the machine hive is fixed and the
  // user hive lies under XDG_CONFIG_HOME or else HOME, each used only when it is absolute; with
  // neither, the user root is empty.
  const char* root = std::getenv(kRegistryRootSetting);
  if (root != nullptr && *root != '\0') {
    const std::string base(root);
    return Registry(base + "/HKEY_LOCAL_MACHINE", base + "/HKEY_CURRENT_USER");
  }
  std::string user;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (config != nullptr && config[0] == '/') {
    user = std::string(config) + "/qor-registry";
  } else if (home != nullptr && home[0] == '/') {
    user = std::string(home) + "/.config/qor-registry";
  }
  return Registry("/var/lib/qor-registry", std::move(user));
}

long Registry::hive_fd(Hive hive, bool create, int* fd) const {
  const std::string& path = root(hive);
  // An empty root, such as a user hive with no absolute home, is reported as file-not-found.
  if (path.empty()) return kErrorFileNotFound;
  *fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The user's tree is the user's own, as the user's hive is on Windows.
  const mode_t mode = hive == Hive::current_user ? 0700 : 0755;
  // The root is made only for create and only when it is missing; if make_folders fails, its mkdir
  // error is the one reported.
  if (*fd < 0 && errno == ENOENT && create && make_folders(path, mode)) {
    *fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  return *fd < 0 ? from_errno(errno) : kErrorSuccess;
}

long Registry::walk(int start_fd, std::string_view path, bool create, std::uint32_t access,
                    RegistryKey& out) const {
  close_key(out);
  std::vector<std::string_view> names;
  if (!split_path(path, names)) return kErrorInvalidParameter;
  // Working on a duplicate leaves start_fd open and owned by the caller, whatever happens along
  // the path, and out stays closed on any failure.
  Fd current(::dup(start_fd));
  if (current.get() < 0) return from_errno(errno);
  for (std::string_view name : names) {
    if (name.size() > kMaxKeyNameLength) return kErrorInvalidParameter;
    std::string folder = find_subkey(current.get(), name);
    if (folder.empty()) {
      if (!create) return kErrorFileNotFound;
      folder = registry_folder_name(name);
      // EEXIST is accepted for a folder that appeared after the search; a plain file of that name
      // then fails below with ENOTDIR.
      if (::mkdirat(current.get(), folder.c_str(), 0755) != 0 && errno != EEXIST) return from_errno(errno);
    }
    const int next = ::openat(current.get(), folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // O_NOFOLLOW makes a link fail with ELOOP, so a link or a non-folder counts as a missing key.
    if (next < 0) return errno == ELOOP || errno == ENOTDIR ? kErrorFileNotFound : from_errno(errno);
    current.reset(next);
  }
  // Write rights are checked once, on the final key, and kept in writable_, which set_value
  // checks.
  const bool writable = create || (access & kKeyWriteBits) != 0;
  if (writable && !may_write(current.get())) return kErrorAccessDenied;
  out.fd_ = current.release();
  out.writable_ = writable;
  return kErrorSuccess;
}

long Registry::open_key(Hive hive, std::string_view path, std::uint32_t access, RegistryKey& out) const {
  close_key(out);
  int fd = -1;
  if (const long rc = hive_fd(hive, false, &fd); rc != kErrorSuccess) return rc;
  const Fd root_fd(fd);
  return walk(fd, path, false, access, out);
}

long Registry::open_key(const RegistryKey& parent, std::string_view path, std::uint32_t access,
                        RegistryKey& out) const {
  if (!parent.is_open()) return kErrorInvalidParameter;
  return walk(parent.fd_, path, false, access, out);
}

long Registry::create_key(Hive hive, std::string_view path, RegistryKey& out) const {
  close_key(out);
  int fd = -1;
  if (const long rc = hive_fd(hive, true, &fd); rc != kErrorSuccess) return rc;
  const Fd root_fd(fd);
  return walk(fd, path, true, kKeyReadWrite, out);
}

long Registry::create_key(const RegistryKey& parent, std::string_view path, RegistryKey& out) const {
  if (!parent.is_open()) return kErrorInvalidParameter;
  return walk(parent.fd_, path, true, kKeyReadWrite, out);
}

// index counts in list_subkeys order. *name_size holds the buffer's size including the NUL and
// comes back as the name's length without it. For a name Foo, *name_size 3 gives kErrorMoreData
// and stays 3, while 4 copies Foo with its NUL and sets 3.
long Registry::enum_key(const RegistryKey& key, std::uint32_t index, char* name,
                        std::uint32_t* name_size) const {
  if (!key.is_open() || name == nullptr || name_size == nullptr) return kErrorInvalidParameter;
  const std::vector<Subkey> keys = list_subkeys(key.fd_);
  if (index >= keys.size()) return kErrorNoMoreItems;
  const Subkey& found = keys[index];
  // An invalid folder still takes up its index, so the caller can go on with index + 1.
  if (!found.valid) return kErrorInvalidData;
  if (found.name.size() + 1 > *name_size) return kErrorMoreData;
  std::memcpy(name, found.name.data(), found.name.size());
  name[found.name.size()] = '\0';
  *name_size = static_cast<std::uint32_t>(found.name.size());
  return kErrorSuccess;
}

// Deletes a key without subkeys together with its values, or leaves it whole:
// it is first renamed aside in its parent (a name with a leading '.', which
// is no key), then emptied, then removed; a failure while emptying renames it
// back before its values are touched.
long Registry::remove(int start_fd, std::string_view path) const {
  std::vector<std::string_view> names;
  if (!split_path(path, names)) return kErrorInvalidParameter;
  const std::string_view last = names.back();
  RegistryKey parent;
  if (names.size() == 1) {
    // A duplicate is used because parent closes its descriptor when it goes out of scope.
    parent.fd_ = ::dup(start_fd);
    if (parent.fd_ < 0) return from_errno(errno);
  } else {
    // The path without its last name and the backslash before it, so the parent of A\B\C is A\B.
    const std::string_view parent_path = path.substr(0, path.size() - last.size() - 1);
    // Only read access is asked for here; write rights on parent and key are checked below.
    if (const long rc = walk(start_fd, parent_path, false, kKeyRead, parent); rc != kErrorSuccess) return rc;
  }
  const std::string folder = find_subkey(parent.fd_, last);
  if (folder.empty()) return kErrorFileNotFound;
  const Fd key(::openat(parent.fd_, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (key.get() < 0) return from_errno(errno);

  std::vector<std::string> files;  // everything inside but the values file, which goes last
  std::vector<std::string> folders;
  for_each_entry(key.get(), [&](const dirent& entry, bool is_dir) {
    if (is_dir) {
      folders.emplace_back(entry.d_name);
    } else if (std::strcmp(entry.d_name, kValuesFile) != 0) {
      files.emplace_back(entry.d_name);
    }
  });
  for (const std::string& name : folders) {
    // Only folders starting with '.', such as a subkey's aside folder left inside, go with the
    // key. Any other folder, whether a valid key name or not, keeps the key from being deleted.
    if (name[0] != '.') return kErrorAccessDenied;  // a subkey
  }
  if (!may_write(parent.fd_) || !may_write(key.get())) return kErrorAccessDenied;

  struct stat st {};
  if (::fstat(key.get(), &st) != 0) return from_errno(errno);
  // The inode number keeps this name apart from other existing folders of the same file system,
  // and the leading '.' hides it from list_subkeys at once. RENAME_NOREPLACE fails rather than
  // overwrite an existing folder.
  const std::string aside = ".deleted-" + std::to_string(st.st_ino);
  if (::renameat2(parent.fd_, folder.c_str(), parent.fd_, aside.c_str(), RENAME_NOREPLACE) != 0) {
    return from_errno(errno);
  }
  // Renaming back is tried once and its own failure is ignored; the error returned is the one from
  // the step that failed.
  const auto restore = [&](int err) {
    ::renameat2(parent.fd_, aside.c_str(), parent.fd_, folder.c_str(), RENAME_NOREPLACE);
    return from_errno(err);
  };
  for (const std::string& name : folders) {
    // AT_REMOVEDIR removes only empty folders, so a dot folder with contents makes the delete fail
    // and the key is renamed back.
    if (::unlinkat(key.get(), name.c_str(), AT_REMOVEDIR) != 0) return restore(errno);
  }
  for (const std::string& name : files) {
    if (::unlinkat(key.get(), name.c_str(), 0) != 0) return restore(errno);
  }
  // The values file goes last, so any earlier failure leaves the key, renamed back, with all its
  // values; a key without a values file is fine.
  if (::unlinkat(key.get(), kValuesFile, 0) != 0 && errno != ENOENT) return restore(errno);
  // If the emptied folder cannot be removed, it is renamed back, now without values.
  if (::unlinkat(parent.fd_, aside.c_str(), AT_REMOVEDIR) != 0) return restore(errno);
  return kErrorSuccess;
}

long Registry::delete_key(Hive hive, std::string_view path) const {
  int fd = -1;
  if (const long rc = hive_fd(hive, false, &fd); rc != kErrorSuccess) return rc;
  const Fd root_fd(fd);
  return remove(fd, path);
}

long Registry::delete_key(const RegistryKey& parent, std::string_view path) const {
  if (!parent.is_open()) return kErrorInvalidParameter;
  return remove(parent.fd_, path);
}

long Registry::query_value(const RegistryKey& key, std::string_view name, std::uint32_t* type,
                           unsigned char* data, std::uint32_t* size) const {
  if (!key.is_open()) return kErrorInvalidParameter;
  std::vector<ValueLine> lines;
  if (const long rc = read_values(key.fd_, lines); rc != kErrorSuccess) return rc;
  // The first parsed line whose name matches without regard to case answers; malformed lines never
  // match.
  for (const ValueLine& line : lines) {
    if (!line.parsed || !cp1252_equal_ignoring_case(line.name, name)) continue;
    std::string bytes;
    // A string is returned with its NUL, so "Hi" takes 3 bytes; a dword takes four bytes, lowest
    // first, so 42 gives 2A 00 00 00.
    if (line.type == kRegSz) {
      bytes = line.text;
      bytes += '\0';
    } else {
      for (int i = 0; i < 4; ++i) bytes += static_cast<char>((line.number >> (8 * i)) & 0xFF);
    }
    if (type != nullptr) *type = line.type;
    // Without size only the type can be asked for, and data is then refused.
    if (size == nullptr) return data == nullptr ? kErrorSuccess : kErrorInvalidParameter;
    const auto needed = static_cast<std::uint32_t>(bytes.size());
    // A buffer that is too small gets the needed size and kErrorMoreData; without data, the call
    // only reports the size.
    if (data != nullptr && *size < needed) {
      *size = needed;
      return kErrorMoreData;
    }
    if (data != nullptr) std::memcpy(data, bytes.data(), bytes.size());
    *size = needed;
    return kErrorSuccess;
  }
  return kErrorFileNotFound;
}

long Registry::set_value(const RegistryKey& key, std::string_view name, std::uint32_t type,
                         const unsigned char* data, std::uint32_t size) const {
  if (!key.is_open() || (data == nullptr && size != 0)) return kErrorInvalidParameter;
  if (!key.writable_) return kErrorAccessDenied;
  ValueLine value;
  value.parsed = true;
  value.type = type;
  value.name = std::string(name);
  if (type == kRegSz) {
    const auto* text = reinterpret_cast<const char*>(data);
    // The text ends at the first NUL within size, so "ab" with its NUL at size 3 stores ab; size 0
    // reads nothing, so data may then be null.
    value.text.assign(text, size == 0 ? 0 : strnlen(text, size));
  } else if (type == kRegDword && size == 4) {
    // A dword must be exactly four bytes, lowest first; other types or sizes are refused before
    // the file is read.
    value.number = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
                   static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  } else {
    return kErrorInvalidParameter;
  }
  std::vector<ValueLine> lines;
  if (const long rc = read_values(key.fd_, lines); rc != kErrorSuccess) return rc;
  bool replaced = false;
  for (ValueLine& line : lines) {
    // Only the first match is replaced; later lines with the same name stay as they are.
    if (line.parsed && cp1252_equal_ignoring_case(line.name, name)) {
      value.name = line.name;  // the value keeps the spelling it was created with
      line = value;
      replaced = true;
      break;
    }
  }
  if (!replaced) lines.push_back(value);
  // The whole file is rewritten, with parsed lines in their canonical form and other lines as they
  // were read.
  return write_values(key.fd_, lines);
}

}  // namespace qor::platform
