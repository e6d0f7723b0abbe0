// The removal after "Entfernen": the listed files below the install folder and
// the shell folders, the folders they emptied, Uninst.dat, the install and
// vendor folders and the registry keys, and never anything outside the folder
// an item is relative to.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/shell_folder.h"
#include "support/removal_world.h"
#include "support/unprivileged.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using platform::Hive;
using testkit::kInstall;
using testkit::Message;
using testkit::RemovalWorld;
using testkit::UninstWriter;
using Names = std::vector<std::string>;

// The test expects the Produkt entry below this key removed along with the vendor's own key.
constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const Message kRemoved{"Das Programm wurde erfolgreich entfernt!", 0x40};
// Shown in place of kRemoved when the item list in Uninst.dat ends early, as in the short-list
// case.
const Message kRemovedWithFileError{
    "Aufgrund eines Fehlers in der Uninstall-Datei konnte das Programm nicht vollständig entfernt werden!",
    0x40};

// Base folders end in '/' so item paths append directly; kCommonDesktop has none because that
// folder itself is removed.
const std::string kInstallDir = std::string(kInstall) + "/";
const std::string kPrograms = RemovalWorld::shell(platform::kCsidlPrograms) + "/";
const std::string kDesktop = RemovalWorld::shell(platform::kCsidlDesktopDirectory) + "/";
const std::string kCommonPrograms = RemovalWorld::shell(platform::kCsidlCommonPrograms) + "/";
const std::string kCommonDesktop = RemovalWorld::shell(platform::kCsidlCommonDesktopDirectory);

// Items handled during a run leave m_items, so this lists the kinds of those that stayed.
std::vector<int> kinds_left(const CQorUninstallDlg& dlg) {
  std::vector<int> kinds;
  for (const auto& item : dlg.m_items) kinds.push_back(item->kind());
  return kinds;
}

// w is declared before world, so the reference binds to a member that is already built.
class Removal : public testing::Test {
 protected:
  RemovalWorld w;
  testkit::ScratchWorld& world = w.world;
};

TEST_F(Removal, RemovesListedFilesShortcutsEmptiedFoldersAndKeys) {
  world.write_file(kInstallDir + "tool", "x");
  world.make_folder(kInstallDir + "bin");
  world.write_file(kInstallDir + "bin/libtvrdtval.so", "x");
  world.make_folder(kCommonPrograms + "Vendor/Produkt");
  world.write_file(kCommonPrograms + "Vendor/Produkt/Start.lnk", "x");
  world.write_file(kDesktop + "Produkt.desktop", "x");
  world.make_folder(kPrograms + "Vendor");
  world.write_file(kPrograms + "Vendor/Produkt.desktop", "x");
  world.write_file(kPrograms + "Vendor/Zweites.desktop", "x");
  for (Hive hive : {Hive::local_machine, Hive::current_user}) {
    world.set_string(hive, "SOFTWARE\\Vendor\\Produkt\\Einstellungen", "Pfad", "x");
  }
  world.make_key(Hive::local_machine, std::string(kUninstallKey) + "\\Produkt");
  // The header's count 5 matches the five items; the kind picks the base: 0 the install folder, 3
  // the common programs, 4 the desktop, 5 the user's programs. Paths may use '\\' or '/'.
  w.load(UninstWriter()
             .header("Vendor", "Produkt", 5)
             .item(0, "tool")
             .item(0, "bin\\libtvrdtval.so")
             .item(3, "Vendor\\Produkt\\Start.lnk")
             .item(4, "Produkt.desktop")
             .item(5, "Vendor/Produkt.desktop"));

  w.dlg.OnOK();

  EXPECT_EQ(w.messages.messages, std::vector<Message>{kRemoved});
  // The buttons and the window are disabled and a wait cursor shown for the work, then all
  // restored before the dialog ends with 1.
  EXPECT_EQ(w.window.events, (Names{"disable 1", "disable 2", "disable window", "wait cursor",
                                    "normal cursor", "enable window", "end 1"}));
  EXPECT_TRUE(w.dlg.m_items.empty());
  // The vendor folder above the install folder goes too; "programme" above it stays.
  EXPECT_FALSE(world.exists("programme/Vendor"));
  EXPECT_TRUE(world.exists("programme"));
  // The shortcut's folders went up to the programs folder, which stays although empty.
  EXPECT_FALSE(world.exists(kCommonPrograms + "Vendor"));
  EXPECT_TRUE(world.exists(kCommonPrograms));
  EXPECT_FALSE(world.exists(kDesktop + "Produkt.desktop"));
  EXPECT_FALSE(world.exists(kPrograms + "Vendor/Produkt.desktop"));
  // The user's programs folder Vendor stays because another shortcut is still in it.
  EXPECT_TRUE(world.exists(kPrograms + "Vendor/Zweites.desktop"));
  for (Hive hive : {Hive::local_machine, Hive::current_user}) {
    // The vendor's key goes in both hives; the machine tree keeps only Microsoft, whose Uninstall
    // key lost its Produkt entry.
    EXPECT_EQ(world.subkeys(hive, "SOFTWARE"), (hive == Hive::local_machine ? Names{"Microsoft"} : Names{}));
  }
  EXPECT_EQ(world.subkeys(Hive::local_machine, kUninstallKey), Names{});
}

TEST(RemovalOfVendorFolder, RemovesItOnlyWhenEmptyAndNamedLikeTheVendor) {
  struct Case {
    const char* what;
    const char* vendor;  // in the header, code page 1252
    const char* folder;  // the vendor folder, relative to the world
    const char* given;   // the install folder as given, relative to the world
    bool folder_goes;
  };
  const Case cases[] = {
      {"same name", "Vendor", "programme/Vendor", "programme/Vendor/Produkt", true},
      {"other letter case", "vENDOR", "programme/Vendor", "programme/Vendor/Produkt", true},
      {"umlaut converted, ASCII case ignored", "M\xFCller", "programme/MüLLER", "programme/MüLLER/Produkt",
       true},
      {"case of an umlaut counts", "M\xFCller", "programme/MÜLLER", "programme/MÜLLER/Produkt", false},
      {"another name", "Other", "programme/Vendor", "programme/Vendor/Produkt", false},
      // A trailing '/' makes the install folder's own name the one compared.
      {"trailing slash", "Vendor", "programme/Vendor", "programme/Vendor/Produkt/", false},
      {"empty vendor name", "", "leer", "leer//Produkt", false},
  };
  // Letter case is ignored for ASCII only: the header's code-page-1252 name is converted to UTF-8,
  // so "M\xFCller" matches "MüLLER" but not "MÜLLER"; an empty vendor never matches, not even the
  // empty name in "leer//Produkt".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemovalWorld r;
    const std::string install = std::string(c.folder) + "/Produkt";
    r.world.make_folder(install);
    r.world.write_file(install + "/datei", "x");
    // This load takes the folder made on disk and, separately, the install folder as the dialog is
    // given it.
    r.load(UninstWriter().header(c.vendor, "Produkt", 1).item(0, "datei"), install, c.given);
    r.dlg.OnOK();
    EXPECT_FALSE(r.world.exists(install));
    // The vendor folder goes exactly when its name matched.
    EXPECT_EQ(r.world.exists(c.folder), !c.folder_goes);
    EXPECT_EQ(r.messages.messages, std::vector<Message>{kRemoved});
  }
  // A vendor folder that is not empty stays.
  RemovalWorld r;
  r.world.write_file("programme/Vendor/Anderes", "x");
  // No items: the install folder still goes, but "Anderes" keeps the vendor folder.
  r.load(UninstWriter().header("Vendor", "Produkt", 0));
  r.dlg.OnOK();
  EXPECT_FALSE(r.world.exists(kInstall));
  EXPECT_TRUE(r.world.exists("programme/Vendor/Anderes"));
}

TEST_F(Removal, KeepsHiddenFoldersAndWhatLinksPointTo) {
  const fs::path current = fs::current_path();
  world.make_folder(kInstallDir + ".einstellungen");
  world.make_folder(kInstallDir + "leer");
  world.make_folder("draussen");
  // A link inside the install folder to a folder outside it.
  fs::create_directory_symlink(world.path("draussen"), world.path(kInstallDir + "verweis"));
  w.load(UninstWriter().header("Vendor", "Produkt", 0));
  w.dlg.OnOK();
  // The empty folder and Uninst.dat go, while the hidden folder keeps the install folder, and the
  // link is kept without being followed.
  EXPECT_FALSE(world.exists(kInstallDir + "leer"));
  EXPECT_FALSE(world.exists(kInstallDir + "Uninst.dat"));
  EXPECT_TRUE(world.exists(kInstallDir + ".einstellungen"));
  EXPECT_TRUE(world.exists(kInstallDir + "verweis"));
  EXPECT_TRUE(world.exists("draussen"));
  EXPECT_EQ(w.messages.messages, std::vector<Message>{kRemoved});
  // The run leaves the current folder as it found it.
  EXPECT_EQ(fs::current_path(), current);
}

TEST_F(Removal, KindZeroLeavesTheFoldersItEmptied) {
  world.make_folder(kInstallDir + "a/b");
  world.write_file(kInstallDir + "a/b/f.txt", "x");
  w.load(UninstWriter().header("Vendor", "Produkt", 1).item(0, "a\\b\\f.txt"));
  w.dlg.OnOK();
  EXPECT_FALSE(world.exists(kInstallDir + "a/b/f.txt"));
  // Unlike the shortcut kinds, a kind-0 item removes none of the folders it emptied.
  EXPECT_TRUE(world.exists(kInstallDir + "a/b"));
}

TEST_F(Removal, RemovesNoFolderWhileTheCurrentFolderCannotBeTold) {
  world.make_folder(kInstallDir + "leer");
  // Two names of 200 chars make the current folder's path too long to be told.
  const std::string deep = std::string(200, 'd') + "/" + std::string(200, 'd');
  world.make_folder(deep);
  const fs::path current = fs::current_path();
  fs::current_path(world.path(deep));
  const int removed = w.dlg.RemoveInstallFolder(world.path(kInstall).c_str());
  // The old folder is restored before the checks, so a failure does not leave the process inside
  // the scratch tree.
  fs::current_path(current);
  // Nothing removed and 0 returned, even for the empty folder "leer".
  EXPECT_EQ(removed, 0);
  EXPECT_TRUE(world.exists(kInstallDir + "leer"));
}

TEST(RemovalOfVendorFolder, TakesTheParentOfTheInstallFolderBelowTheTopLevelOnly) {
  struct Case {
    std::string install;
    int result;
  };
  RemovalWorld r;
  const std::string header = testkit::uninst_header("QorVendorUnbekannt", "Produkt");
  // No Uninst.dat is loaded; the header bytes are copied straight into the dialog.
  std::copy(header.begin(), header.end(), r.dlg.m_header.bytes);
  // Only an absolute path below the top level whose parent matches the vendor in any ASCII case
  // gives 1; a top-level, relative, trailing-slash or parentless path gives 0.
  const Case cases[] = {
      {r.world.path("QorVendorUnbekannt/Produkt"), 1},
      {r.world.path("QORVENDORUNBEKANNT/Produkt"), 1},
      {"/QorVendorUnbekannt/Produkt", 0},  // a folder at the top stays
      {"x/QorVendorUnbekannt/Produkt", 0},
      {r.world.path("QorVendorUnbekannt/Produkt/"), 0},
      {"Produkt", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.install);
    // A NUL-terminated char copy of the path for the call.
    std::vector<char> path(c.install.begin(), c.install.end());
    path.push_back('\0');
    EXPECT_EQ(r.dlg.RemoveVendorFolder(path.data()), c.result);
  }
}

// A path is never cut to fit: cut, it would name another file.
TEST(RemovalOfLongPaths, ActsOnlyOnPathsThatFitWhole) {
  for (std::size_t length : {std::size_t{259}, std::size_t{260}}) {
    SCOPED_TRACE(length);
    RemovalWorld r;
    // Names of 200 characters up to the last one, which makes up the rest.
    std::string relative;
    // Builds the part after the install folder so the full path is exactly length: 200-char 'd'
    // folders while more than 201 remain, then one 'f' name; with 450 left that is 200 d, '/', 200
    // d, '/', then 48 f.
    for (std::size_t left = length - r.world.path(kInstall).size() - 1; left > 0;) {
      const std::size_t n = left > 201 ? 200 : left;
      relative += std::string(n, left > 201 ? 'd' : 'f') + (left > 201 ? "/" : "");
      left -= left > 201 ? 201 : n;
    }
    const std::string file = kInstallDir + relative;
    // The same path minus its last char; acting on a cut path would hit this file.
    const std::string cut = file.substr(0, file.size() - 1);
    r.world.make_folder(fs::path(file).parent_path().string());
    r.world.write_file(file, "x");
    r.world.write_file(cut, "x");
    std::string item = relative;
    std::replace(item.begin(), item.end(), '/', '\\');
    r.load(UninstWriter().header("Vendor", "Produkt", 1).item(0, item));
    // Confirms the built absolute path has the intended length.
    ASSERT_EQ(r.world.path(file).size(), length);
    r.dlg.OnOK();
    // A 259-char path is removed, a 260-char one left alone; the cut file always stays, and the
    // path left alone is no file error.
    EXPECT_EQ(r.world.exists(file), length == 260);
    EXPECT_TRUE(r.world.exists(cut));
    EXPECT_EQ(r.messages.messages, std::vector<Message>{kRemoved});
  }
}

TEST_F(Removal, ItemsWithoutBaseStayAndOnlyShortListChangesTheMessage) {
  struct Case {
    const char* what;
    UninstWriter list;
    std::vector<int> kinds_left;
    Message message;
  };
  // Kinds 1, 7 and -1 have no base and stay listed while kind 0 is handled; in the short list the
  // header promises 3 items but stray text follows the second, which brings the file-error
  // message.
  const Case cases[] = {
      {"kinds 1 and 7 stay",
       UninstWriter()
           .header("Vendor", "Produkt", 4)
           .item(1, "eins")
           .item(0, "datei")
           .item(7, "sieben")
           .item(-1, "x"),
       {1, 7, -1},
       kRemoved},
      {"short list",
       UninstWriter().header("Vendor", "Produkt", 3).item(0, "datei").item(1, "eins").append("kurz"),
       {1},
       kRemovedWithFileError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemovalWorld r;
    r.world.write_file(kInstallDir + "datei", "x");
    r.world.write_file(kInstallDir + "eins", "x");
    r.load(c.list);
    r.dlg.OnOK();
    EXPECT_EQ(kinds_left(r.dlg), c.kinds_left);
    EXPECT_FALSE(r.world.exists(kInstallDir + "datei"));
    // "eins" is never touched, since kind 1 has no base.
    EXPECT_TRUE(r.world.exists(kInstallDir + "eins"));
    EXPECT_EQ(r.messages.messages, std::vector<Message>{c.message});
  }
}

TEST_F(Removal, ShellFolderThatFailsPassesItsItemOver) {
  // With the common desktop folder gone, the kind-2 item still leaves the list and the run goes on
  // to the kind-0 file and the install folder.
  fs::remove(world.path(kCommonDesktop));
  world.write_file(kInstallDir + "datei", "x");
  w.load(UninstWriter().header("Vendor", "Produkt", 2).item(2, "Produkt.desktop").item(0, "datei"));
  w.dlg.OnOK();
  EXPECT_TRUE(w.dlg.m_items.empty());
  EXPECT_FALSE(world.exists(kInstall));
  EXPECT_EQ(w.messages.messages, std::vector<Message>{kRemoved});
}

// Hostile entries, each below the install folder (kind 0) and below the
// user's desktop (kind 4). Every file planted outside the base must survive.
TEST(RemovalBelowBase, NeverReachesOutsideTheBaseFolder) {
  struct Case {
    const char* what;
    std::string path;                  // the item's path; {root} stands for the world's folder
    std::vector<std::string> planted;  // relative to the base; must survive
    bool file_error;
    std::string link;         // a link below the base, when given ...
    std::string link_target;  // ... to this path relative to the world
  };
  // Paths that leave the base are refused and set the file error; a link below the base is never
  // followed, only removed itself when it points to a file.
  const std::vector<Case> cases = {
      {"parent", "..\\outside", {"../outside"}, true, "", ""},
      {"parent after a folder", "a/../../outside", {"a/keep", "../outside"}, true, "", ""},
      {"the parent itself", "..", {"../outside"}, true, "", ""},
      {"a parent that stays inside", "a\\..\\b", {"a/keep", "b"}, true, "", ""},
      {"absolute", "{root}/victim", {}, true, "", ""},
      {"absolute with a backslash", "\\victim", {"victim"}, true, "", ""},
      {"drive letter", "C:\\x", {"C:/x", "C:\\x"}, true, "", ""},
      {"mixed separators", "a/..\\..\\outside", {"a/keep", "../outside"}, true, "", ""},
      {"through a link to an outside folder", "link\\victim", {}, false, "link", "draussen"},
      {"a link to an outside file goes, its target stays", "link", {}, false, "link", "draussen/victim"},
  };
  // Each case runs once against the install folder (kind 0) and once against the user's desktop
  // (kind 4).
  for (const auto& [kind, base_folder] : {std::pair{0, kInstallDir}, std::pair{4, kDesktop}}) {
    const std::string& base = base_folder;  // a lambda below cannot capture a structured binding
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(kind));
      RemovalWorld r;
      // The world root's "victim" and "draussen/victim" lie outside every base.
      r.world.write_file("victim", "x");
      r.world.make_folder("draussen");
      r.world.write_file("draussen/victim", "x");
      // Planted files by their paths without "..", since the base may go.
      const auto planted_at = [&](const std::string& file) {
        return fs::path(base + file).lexically_normal().string();
      };
      for (const std::string& file : c.planted) {
        r.world.make_folder(fs::path(planted_at(file)).parent_path().string());
        r.world.write_file(planted_at(file), "x");
      }
      if (!c.link.empty()) fs::create_symlink(r.world.path(c.link_target), r.world.path(base + c.link));
      std::string path = c.path;
      // "{root}" becomes the world's absolute folder, making the item an absolute path.
      if (path.starts_with("{root}")) path.replace(0, 6, r.world.root());

      r.load(UninstWriter().header("Vendor", "Produkt", 1).item(kind, path));
      // Only the file step runs, so m_bFileError and the list can be checked directly.
      r.dlg.DeleteFiles();

      EXPECT_EQ(r.dlg.m_bFileError, c.file_error ? 1 : 0);
      EXPECT_TRUE(r.dlg.m_items.empty());
      for (const std::string& file : c.planted) EXPECT_TRUE(r.world.exists(planted_at(file))) << file;
      EXPECT_TRUE(r.world.exists("victim"));
      EXPECT_TRUE(r.world.exists("draussen/victim"));
      if (!c.link.empty()) {
        // A link to a folder stays and a link to a file goes; both targets stay.
        EXPECT_EQ(r.world.exists(base + c.link), c.link_target == "draussen");
      }
    }
  }
}

TEST_F(Removal, ProtectedFileStaysAndTheRunEndsInSuccess) {
  // Skipped unless run as root, since ownership changes and a run as another user follow.
  QOR_SKIP_UNLESS_ROOT();
  world.write_file(kInstallDir + "frei.txt", "x");
  world.make_folder(kInstallDir + "geschuetzt");
  world.write_file(kInstallDir + "geschuetzt/datei.txt", "x");
  w.load(UninstWriter().header("Vendor", "Produkt", 2).item(0, "geschuetzt\\datei.txt").item(0, "frei.txt"));
  world.give_to_unprivileged("programme");
  // The folder is handed back to root after the rest went to the unprivileged user, so that user
  // cannot remove the file inside it.
  ASSERT_EQ(::lchown(world.path(kInstallDir + "geschuetzt").c_str(), 0, 0), 0);

  // Run as the unprivileged user, the dialog still reports plain success.
  EXPECT_EQ(testkit::run_unprivileged([&] {
              w.dlg.OnOK();
              return w.messages.messages == std::vector<Message>{kRemoved} ? 0 : 1;
            }),
            0);
  // The free file goes and the protected one stays.
  EXPECT_FALSE(world.exists(kInstallDir + "frei.txt"));
  EXPECT_TRUE(world.exists(kInstallDir + "geschuetzt/datei.txt"));
}

}  // namespace
}  // namespace qor
