// A scratch world for one test: a fresh temporary folder that holds the
// registry trees of both hives (and is the place for an install tree and the
// shell folders). While it lives, HOME, the XDG folders and the platform's
// settings point into it, so that nothing a test runs can reach the real
// machine's trees; its destructor restores them and removes the folder.
// The folder is traversable by every user, so an unprivileged child can work
// in it.
#ifndef QOR_TESTS_SCRATCH_WORLD_H
#define QOR_TESTS_SCRATCH_WORLD_H

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace qor::testkit {

class ScratchWorld {
 public:
  ScratchWorld();
  ~ScratchWorld();
  ScratchWorld(const ScratchWorld&) = delete;
  ScratchWorld& operator=(const ScratchWorld&) = delete;

  const std::string& root() const { return root_; }
  // A path inside the world.
  std::string path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

  // Sets an environment setting for the world's lifetime.
  void set_env(const char* name, const std::string& value);

  // Files and folders inside the world (folders are made with their parents).
  void make_folder(std::string_view relative) const;
  void write_file(std::string_view relative, std::string_view content) const;
  bool exists(std::string_view relative) const;  // without following a link at the end
  // Hands a part of the world (recursively) to the unprivileged user.
  void give_to_unprivileged(std::string_view relative) const;

  // The registry of the world: both hives below registry/, each with SOFTWARE.
  const platform::Registry& registry() const { return registry_; }
  // The folder of a hive's tree, e.g. for planting links and files.
  std::string hive_folder(platform::Hive hive) const { return registry_.root(hive); }

  // Creates the key (with its parents) and, when given, a string value.
  void make_key(platform::Hive hive, std::string_view key) const;
  void set_string(platform::Hive hive, std::string_view key, std::string_view name,
                  std::string_view value) const;
  bool key_exists(platform::Hive hive, std::string_view key) const;
  // The names of a key's subkeys in enumeration order (empty when it does not open).
  std::vector<std::string> subkeys(platform::Hive hive, std::string_view key) const;
  // Every key path of a hive (below its root) with its values file's content,
  // to show that nothing changed.
  std::map<std::string, std::string> snapshot(platform::Hive hive) const;
  // Every entry of the world (paths relative to its root), without following
  // links, each with its kind and mode bits and a file's content or a link's
  // target; a FIFO or a device is never opened. To show that nothing but
  // what a test lets go changed, registry trees included.
  std::map<std::string, std::string> tree() const;

 private:
  std::string root_;
  platform::Registry registry_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
};

}  // namespace qor::testkit

#endif
