/*
 * Makes a temporary folder for each ScratchWorld, points HOME, the XDG folders and the
 * registry-root setting into it, and backs a platform::Registry with two hive folders below
 * registry/. set_env records each setting's earlier value in saved_env_. The destructor restores
 * those values in reverse order, then opens and deletes the whole tree in two nftw passes. The
 * registry helpers turn any result other than kErrorSuccess into an exception, while key_exists
 * and subkeys report failure as false or an empty list.
 */
#include "support/scratch_world.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/unprivileged.h"

namespace qor::testkit {
namespace {

namespace fs = std::filesystem;

std::string make_temp_root() {
  const char* tmp = std::getenv("TMPDIR");
  // A TMPDIR that is unset, empty or relative falls back to /tmp; mkdtemp replaces the six X in
  // place, which is why pattern.data() is passed.
  std::string pattern = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/qor-world-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  // Traversable by every user, so that an unprivileged child reaches the world.
  ::chmod(pattern.c_str(), 0755);
  return pattern;
}

// First pass: each folder it meets, whether listed or reported unreadable (FTW_DNR), gets mode
// 0700 so the depth-first second pass can list and delete its entries; chmod errors are ignored
// and returning 0 keeps the walk going.
int open_for_removal(const char* path, const struct stat* st, int type, FTW*) {
  if (type == FTW_D || type == FTW_DNR) ::chmod(path, 0700);
  (void)st;
  return 0;
}

// With FTW_DEPTH a folder is reported (FTW_DP) only after its entries, so rmdir meets it emptied;
// everything else, links included since FTW_PHYS does not follow them, is unlinked, and failures
// are ignored.
int remove_entry(const char* path, const struct stat*, int type, FTW*) {
  if (type == FTW_DP) {
    ::rmdir(path);
  } else {
    ::unlink(path);
  }
  return 0;
}

// The failing result code goes into the exception's message.
void check(long rc, const char* what) {
  if (rc != platform::kErrorSuccess)
    throw std::runtime_error(std::string(what) + " failed: " + std::to_string(rc));
}

}  // namespace

// registry_ takes its hive folders from root_, which is declared first in the class and so is
// already set here.
ScratchWorld::ScratchWorld()
    : root_(make_temp_root()),
      registry_(root_ + "/registry/HKEY_LOCAL_MACHINE", root_ + "/registry/HKEY_CURRENT_USER") {
  set_env(platform::kRegistryRootSetting, root_ + "/registry");
  set_env("HOME", root_ + "/home");
  set_env("XDG_CONFIG_HOME", root_ + "/home/.config");
  set_env("XDG_DATA_HOME", root_ + "/home/.local/share");
  set_env("XDG_STATE_HOME", root_ + "/home/.local/state");
  set_env("XDG_CACHE_HOME", root_ + "/home/.cache");
  set_env("XDG_CONFIG_DIRS", root_ + "/etc/xdg");
  set_env("XDG_DATA_DIRS", root_ + "/usr/share");
  set_env("XDG_RUNTIME_DIR", root_ + "/run");
  // Only home is made as a folder; the other XDG paths exist only as settings, and make_key
  // creates each hive's SOFTWARE key.
  make_folder("home");
  make_key(platform::Hive::local_machine, "SOFTWARE");
  make_key(platform::Hive::current_user, "SOFTWARE");
}

ScratchWorld::~ScratchWorld() {
  // Reverse order matters when a name was set twice: its first saved entry holds the value from
  // before the world and is applied last.
  for (auto it = saved_env_.rbegin(); it != saved_env_.rend(); ++it) {
    if (it->second) {
      ::setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      ::unsetenv(it->first.c_str());
    }
  }
  ::nftw(root_.c_str(), open_for_removal, 16, FTW_PHYS);
  ::nftw(root_.c_str(), remove_entry, 16, FTW_PHYS | FTW_DEPTH);
}

void ScratchWorld::set_env(const char* name, const std::string& value) {
  const char* old = std::getenv(name);
  // Every call adds an entry, repeats included; getenv's pointer is copied into a std::string
  // before setenv can replace the value it points to.
  saved_env_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
  ::setenv(name, value.c_str(), 1);
}

void ScratchWorld::make_folder(std::string_view relative) const {
  fs::create_directories(path(relative));
  // Sets the mode exactly, whatever the umask, but only on the last folder, not on parents made
  // along the way.
  fs::permissions(path(relative), fs::perms(0755));
}

void ScratchWorld::write_file(std::string_view relative, std::string_view content) const {
  std::ofstream out(path(relative), std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Checked after the write, so a failed open and a failed write both throw; an existing file is
  // truncated first.
  if (!out) throw std::runtime_error("cannot write " + path(relative));
}

bool ScratchWorld::exists(std::string_view relative) const {
  struct stat st {};
  // lstat, so a dangling link counts as existing.
  return ::lstat(path(relative).c_str(), &st) == 0;
}

void ScratchWorld::give_to_unprivileged(std::string_view relative) const {
  const fs::path top(path(relative));
  const auto give = [](const fs::path& p) {
    // lchown changes a link itself, never its target.
    if (::lchown(p.c_str(), kUnprivilegedId, kUnprivilegedId) != 0)
      throw std::runtime_error("cannot chown " + p.string());
  };
  give(top);
  // A link to a folder is handed over but not followed; only a real folder is descended, and
  // recursive_directory_iterator by default does not follow links met inside it.
  if (!fs::is_directory(fs::symlink_status(top))) return;
  for (const auto& entry : fs::recursive_directory_iterator(top)) give(entry.path());
}

void ScratchWorld::make_key(platform::Hive hive, std::string_view key) const {
  platform::RegistryKey k;
  check(registry_.create_key(hive, key, k), "create_key");
}

void ScratchWorld::set_string(platform::Hive hive, std::string_view key, std::string_view name,
                              std::string_view value) const {
  platform::RegistryKey k;
  check(registry_.create_key(hive, key, k), "create_key");
  const std::string data(value);
  // The size counts the terminating NUL, so "abc" is stored as a kRegSz value of 4 bytes.
  check(registry_.set_value(k, name, platform::kRegSz, reinterpret_cast<const unsigned char*>(data.c_str()),
                            static_cast<std::uint32_t>(data.size() + 1)),
        "set_value");
}

bool ScratchWorld::key_exists(platform::Hive hive, std::string_view key) const {
  platform::RegistryKey k;
  return registry_.open_key(hive, key, platform::kKeyRead, k) == platform::kErrorSuccess;
}

std::vector<std::string> ScratchWorld::subkeys(platform::Hive hive, std::string_view key) const {
  std::vector<std::string> names;
  platform::RegistryKey k;
  if (registry_.open_key(hive, key, platform::kKeyRead, k) != platform::kErrorSuccess) return names;
  // Enumerates from index 0 until enum_key first fails; size is reset to the 300-byte buffer
  // before each call and then taken as the name's length.
  for (std::uint32_t i = 0;; ++i) {
    char name[300];
    std::uint32_t size = sizeof name;
    if (registry_.enum_key(k, i, name, &size) != platform::kErrorSuccess) break;
    names.emplace_back(name, size);
  }
  return names;
}

namespace {

// Every entry below top by its path relative to top: a link's target, a
// file's content, nothing for a folder, and with modes each entry's kind and
// mode bits in front. Only regular files are read.
std::map<std::string, std::string> entries_below(const fs::path& top, bool with_modes) {
  std::map<std::string, std::string> result;
  for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
    // operator[] creates the entry, so a folder ends with an empty value, or with its mode alone.
    std::string& entry = result[fs::relative(it->path(), top).string()];
    struct stat st {};
    // st_mode holds the kind and the permission bits in one decimal number, so a changed kind or
    // mode shows as a different string.
    if (with_modes && ::lstat(it->path().c_str(), &st) == 0) entry = std::to_string(st.st_mode) + " ";
    if (it->is_symlink()) {
      entry += "-> " + fs::read_symlink(it->path()).string();
    } else if (it->is_regular_file()) {
      std::ifstream in(it->path(), std::ios::binary);
      entry += std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return result;
}

}  // namespace

std::map<std::string, std::string> ScratchWorld::snapshot(platform::Hive hive) const {
  return entries_below(hive_folder(hive), false);
}

// The whole world with modes, registry trees included, whereas snapshot leaves modes out and
// covers one hive.
std::map<std::string, std::string> ScratchWorld::tree() const { return entries_below(root_, true); }

}  // namespace qor::testkit
