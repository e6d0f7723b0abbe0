// The shell-folder library: where each folder lies, with the setting and
// without it, and what it refuses.
#include "platform/shell_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "shfolder/shfolder.h"
#include "support/scratch_world.h"

namespace qor {
namespace {

using namespace platform;

// The folder the library answers, or "failed".
std::string folder_of(int csidl) {
  char path[kShellPathSize];
  std::memset(path, 'x', sizeof path);
  if (SHGetFolderPathA(nullptr, csidl, nullptr, 0, path) != kShellOk) {
    return path[0] == '\0' ? "failed" : "failed, output not emptied";
  }
  return path;
}

TEST(ShellFolders, LieBelowTheSettingsRootOnePerNumber) {
  testkit::ScratchWorld world;
  world.set_env(kShellFolderRootSetting, world.path("shell"));
  for (const char* sub : {"0x02", "0x10", "0x17", "0x18", "0x19"})
    world.make_folder(std::string("shell/") + sub);
  EXPECT_EQ(folder_of(0x02), world.path("shell/0x02"));
  EXPECT_EQ(folder_of(0x10), world.path("shell/0x10"));
  EXPECT_EQ(folder_of(0x17), world.path("shell/0x17"));
  EXPECT_EQ(folder_of(0x18), world.path("shell/0x18"));
  EXPECT_EQ(folder_of(0x19), world.path("shell/0x19"));
  EXPECT_EQ(folder_of(0x05), "failed");  // a number the uninstaller never asks for
  world.write_file("shell/0x1a", "");
  EXPECT_EQ(folder_of(0x1a), "failed");
}

TEST(ShellFolders, FailForMissingFoldersAndPathsThatDoNotFit) {
  testkit::ScratchWorld world;
  world.set_env(kShellFolderRootSetting, world.path("shell"));
  world.make_folder("shell/0x10");
  world.write_file("shell/0x02", "not a folder");
  EXPECT_EQ(folder_of(0x17), "failed");
  EXPECT_EQ(folder_of(0x02), "failed");

  // A root whose folder path is the longest that fits the output with its NUL, and one a byte longer.
  for (std::size_t extra : {std::size_t{0}, std::size_t{1}}) {
    const std::size_t length = kShellPathSize - 1 + extra;
    const std::string root = world.path(std::string(length - world.root().size() - 1 - 5, 'r'));
    std::filesystem::create_directories(root + "/0x10");
    world.set_env(kShellFolderRootSetting, root);
    EXPECT_EQ(folder_of(0x10), extra == 0 ? root + "/0x10" : "failed");
  }
  EXPECT_EQ(SHGetFolderPathA(nullptr, 0x10, nullptr, 0, nullptr), kShellBadNumber);
}

TEST(ShellFolders, WithoutTheSettingFollowTheUsersFolders) {
  testkit::ScratchWorld world;  // HOME and XDG_DATA_HOME lie in the world
  world.set_env(kShellFolderRootSetting, "");
  world.set_env("XDG_CONFIG_HOME", world.path("home/.config"));
  world.make_folder("home/.local/share/applications");
  world.make_folder("home/Desktop");
  world.make_folder("home/Schreibtisch");
  EXPECT_EQ(folder_of(0x02), world.path("home/.local/share/applications"));
  EXPECT_EQ(folder_of(0x10), world.path("home/Desktop"));
  EXPECT_EQ(folder_of(0x19), "failed");

  world.make_folder("home/.config");
  world.write_file("home/.config/user-dirs.dirs",
                   "# written by xdg-user-dirs-update\n"
                   "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                   "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
  EXPECT_EQ(folder_of(0x10), world.path("home/Schreibtisch"));
  world.write_file("home/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + world.path("home/Desktop") + "\"\n");
  EXPECT_EQ(folder_of(0x10), world.path("home/Desktop"));
}

}  // namespace
}  // namespace qor
