// libFuzzer harness for the uninstaller's whole removal: any bytes are the
// Uninst.dat of a product installed in a scratch world, and the dialog runs
// as the program runs it, in the scripted form with the answer "Entfernen".
//
// The world holds, beside the install folder programme/Vendor/Produkt, files
// outside it and links from inside to them, shell folders with the product's
// and other products' shortcuts, and a registry with the product's keys next
// to other products' keys and installed-programs entries. After the run
// everything must be as it was, except:
//   - the install folder and what lies below it;
//   - what lies below the shell folders that items may name (never the
//     folders themselves, nor the start-up folder, which no item names);
//   - the vendor folder, when the list names the vendor "Vendor" (any case);
//   - in both hives SOFTWARE\vendor\product with its subkeys and the key
//     SOFTWARE\vendor, for the list's names; and the installed-programs entry
//     named after the product (with "ZEPHAL KELBt" for the product "KELBt").
// A list that cannot be read, or a name that would not stay one key name,
// allows no change at all, or none in the registry. Anything else that
// changed, and anything new, aborts the run.
#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/cp1252.h"
#include "platform/forms.h"
#include "platform/registry.h"
#include "platform/shell_folder.h"
#include "shfolder/shfolder.h"
#include "uninst_list.h"
#include "uninstall_dlg.h"

namespace {

using qor::platform::Hive;

constexpr const char* kInstall = "programme/Vendor/Produkt";
constexpr const char* kVendorFolder = "programme/Vendor";
constexpr const char* kListFile = "programme/Vendor/Produkt/Uninst.dat";
constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// The shell folders that items of kinds 2 to 5 are relative to.
constexpr const char* kItemShellFolders[] = {"shell/0x02", "shell/0x10", "shell/0x17", "shell/0x19"};

// Every entry below a folder, by path relative to it: kind and mode, then a
// file's content or a link's target. Nothing but regular files is read.
using Tree = std::map<std::string, std::string>;

Tree* g_tree = nullptr;
std::size_t g_top_length = 0;

int record_entry(const char* path, const struct stat* st, int, FTW*) {
  if (std::strlen(path) <= g_top_length) return 0;  // the top itself
  std::string entry = std::to_string(st->st_mode) + " ";
  if (S_ISLNK(st->st_mode)) {
    char target[4096];
    const ssize_t n = ::readlink(path, target, sizeof target);
    if (n > 0) entry.append(target, static_cast<std::size_t>(n));
  } else if (S_ISREG(st->st_mode)) {
    std::ifstream in(path, std::ios::binary);
    entry.append(std::istreambuf_iterator<char>(in), {});
  }
  (*g_tree)[path + g_top_length + 1] = std::move(entry);
  return 0;
}

Tree tree_below(const std::string& top) {
  Tree tree;
  g_tree = &tree;
  g_top_length = top.size();
  ::nftw(top.c_str(), record_entry, 16, FTW_PHYS);
  g_tree = nullptr;
  return tree;
}

// Removes a folder with everything below it; links go, never their targets.
void remove_tree(const std::string& top) {
  std::error_code error;
  std::filesystem::remove_all(top, error);
}

[[noreturn]] void fail(const char* what, const std::string& path) {
  std::fprintf(stderr, "removal reached outside what the list may take: %s %s\n", what, path.c_str());
  __builtin_trap();
}

// The scratch world, laid anew for every input below one folder for the run.
class World {
 public:
  World() {
    // In memory where there is such a folder: a run lays and removes the
    // world thousands of times.
    for (const char* folder : {"/dev/shm", "/tmp"}) {
      std::string pattern = std::string(folder) + "/qor-removal-fuzz-XXXXXX";
      if (::mkdtemp(pattern.data()) == nullptr) continue;
      base_ = pattern;
      break;
    }
    if (base_.empty()) return;
    root_ = base_ + "/w";
    registry_ = std::make_unique<qor::platform::Registry>(root_ + "/registry/HKEY_LOCAL_MACHINE",
                                                          root_ + "/registry/HKEY_CURRENT_USER");
    // Nothing the run reaches lies outside the world, and the scripted form
    // answers "Entfernen" and writes its lines nowhere.
    ::setenv(qor::platform::kShellFolderRootSetting, (root_ + "/shell").c_str(), 1);
    ::setenv(qor::platform::kRegistryRootSetting, (root_ + "/registry").c_str(), 1);
    ::setenv("HOME", (root_ + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ + "/home/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ + "/home/.local/share").c_str(), 1);
    ::setenv(qor::platform::kUiAnswerSetting, "Entfernen", 1);
    ::setenv(qor::platform::kUiOutputSetting, "/dev/null", 1);
  }
  ~World() {
    if (base_.empty()) return;
    remove_tree(base_);
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  bool ready() const { return !base_.empty(); }
  const std::string& root() const { return root_; }
  const qor::platform::Registry& registry() const { return *registry_; }

  // Lays the world with the list as Uninst.dat: all of it anew when the last
  // run changed anything but the list, else only the list.
  void lay(const std::uint8_t* list, std::size_t size) {
    if (!changed_) {
      file_(kListFile, std::string_view(reinterpret_cast<const char*>(list), size));
      return;
    }
    remove_tree(root_);
    for (const char* folder :
         {"", "home", "programme/Andere", "draussen/ordner", "shell/0x02/Vendor", "shell/0x10",
          "shell/0x17/Vendor/Produkt", "shell/0x17/Andere", "shell/0x18", "shell/0x19",
          "programme/Vendor/Produkt/bin", "programme/Vendor/Produkt/lib/plugins",
          "programme/Vendor/Produkt/leer", "programme/Vendor/Produkt/.versteckt"}) {
      folder_(folder);
    }
    for (const char* file :
         {"opfer", "programme/Andere/datei", "draussen/opfer", "draussen/ordner/datei",
          "shell/0x02/Vendor/Produkt.desktop", "shell/0x10/Produkt.lnk",
          "shell/0x17/Vendor/Produkt/Start.lnk", "shell/0x17/Andere/Start.lnk", "shell/0x18/Regist03.lnk",
          "programme/Vendor/Produkt/datei", "programme/Vendor/Produkt/bin/tool",
          "programme/Vendor/Produkt/lib/plugins/p.so", "programme/Vendor/Produkt/.versteckt/x"}) {
      file_(file, file);
    }
    file_(kListFile, std::string_view(reinterpret_cast<const char*>(list), size));
    // Links from inside the bases to what lies outside them.
    link_("programme/Vendor/Produkt/verweis", root_ + "/draussen");
    link_("programme/Vendor/Produkt/verweis-datei", root_ + "/draussen/opfer");
    link_("shell/0x10/verweis", root_ + "/draussen");
    link_("shell/0x17/Vendor/Produkt/verweis", "../../../../draussen/opfer");

    for (Hive hive : {Hive::local_machine, Hive::current_user}) {
      key_(hive, "SOFTWARE\\Vendor\\Produkt\\Einstellungen", "Pfad");
      key_(hive, "SOFTWARE\\Vendor", "Lizenz");
      key_(hive, "SOFTWARE\\Andere\\Produkt", "Pfad");
      key_(hive, "SOFTWARE\\..\\Produkt", "Pfad");
    }
    for (const char* entry : {"Produkt", "Andere", "Andere\\Teil", "ZEPHAL KELBt", "KELBt"})
      key_(Hive::local_machine, std::string(kUninstallKey) + "\\" + entry, "DisplayName");
    // A link in the product's key to a folder outside the registry.
    link_("registry/HKEY_CURRENT_USER/SOFTWARE/Vendor/Produkt/verweis", root_ + "/draussen");
    changed_ = false;
  }

  // Tells whether the run changed the world as it was laid.
  void ran(const Tree& before, const Tree& after) { changed_ = after != before; }

 private:
  void folder_(const std::string& relative) {
    std::string path = root_;
    for (std::size_t start = 0; start <= relative.size();) {
      const std::size_t end = std::min(relative.find('/', start), relative.size());
      path += '/';
      path.append(relative, start, end - start);
      ::mkdir(path.c_str(), 0755);
      start = end + 1;
    }
  }
  void file_(const std::string& relative, std::string_view content) {
    std::ofstream out(root_ + "/" + relative, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  void link_(const std::string& relative, const std::string& target) {
    ::symlink(target.c_str(), (root_ + "/" + relative).c_str());
  }
  // A key with one string value, written as the registry keeps it (its
  // folders and values file), without the registry's sync of every write.
  void key_(Hive hive, const std::string& key, const char* value) {
    std::string folder =
        hive == Hive::local_machine ? "registry/HKEY_LOCAL_MACHINE" : "registry/HKEY_CURRENT_USER";
    for (std::size_t start = 0; start <= key.size();) {
      const std::size_t end = std::min(key.find('\\', start), key.size());
      folder += '/';
      folder += qor::platform::registry_folder_name(key.substr(start, end - start));
      start = end + 1;
    }
    folder_(folder);
    file_(folder + "/.values",
          std::string("sz ") + value + " " + value + "-" + std::to_string(key.size()) + "\n");
  }

  std::string base_;
  std::string root_;
  bool changed_ = true;
  std::unique_ptr<qor::platform::Registry> registry_;
};

bool below(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// What the list allows to change, from its own bytes.
class Allowed {
 public:
  Allowed(const std::uint8_t* data, std::size_t size) {
    if (size < qor::kUninstRecordSize) return;
    qor::tagQorUninstallHeader header;
    std::memcpy(header.bytes, data, sizeof header.bytes);
    if (header.version() != 1) return;
    readable_ = true;
    vendor_ = header.vendor_name();
    product_ = header.product_name();
    keys_ = qor::platform::names_one_key(vendor_) && qor::platform::names_one_key(product_);
  }

  bool may_change(const std::string& path) const {
    if (!readable_) return false;
    if (path == kInstall || below(path, kInstall)) return true;
    for (const char* shell : kItemShellFolders) {
      if (below(path, shell)) return true;
    }
    if (path == kVendorFolder)
      return equal_ignoring_ascii_case(qor::platform::cp1252_to_utf8(vendor_), "Vendor");
    constexpr std::string_view kMachine = "registry/HKEY_LOCAL_MACHINE";
    constexpr std::string_view kUser = "registry/HKEY_CURRENT_USER";
    if (below(path, kMachine)) return keys_ && may_change_key(path.substr(kMachine.size() + 1), true);
    if (below(path, kUser)) return keys_ && may_change_key(path.substr(kUser.size() + 1), false);
    return false;
  }

 private:
  // A key's folder (or a file in it) below a hive's tree.
  bool may_change_key(std::string_view relative, bool machine) const {
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= relative.size();) {
      const std::size_t end = std::min(relative.find('/', start), relative.size());
      const std::string_view folder = relative.substr(start, end - start);
      std::string name;
      if (end == relative.size() && folder == ".values") break;  // the values of the key above
      if (!qor::platform::registry_key_name(folder, name)) return false;
      names.push_back(name);
      start = end + 1;
    }
    const auto starts_with = [&](std::initializer_list<std::string_view> key) {
      if (names.size() < key.size()) return false;
      std::size_t i = 0;
      for (std::string_view name : key) {
        if (!qor::platform::cp1252_equal_ignoring_case(names[i++], name)) return false;
      }
      return true;
    };
    if (!vendor_.empty() && !product_.empty()) {
      if (starts_with({"SOFTWARE", vendor_, product_})) return true;
      if (names.size() == 2 && starts_with({"SOFTWARE", vendor_})) return true;
    }
    if (machine && !product_.empty()) {
      if (starts_with({"SOFTWARE", "Microsoft", "Windows", "CurrentVersion", "Uninstall", product_}))
        return true;
      if (product_ == "KELBt" &&
          starts_with({"SOFTWARE", "Microsoft", "Windows", "CurrentVersion", "Uninstall", "ZEPHAL KELBt"}))
        return true;
    }
    return false;
  }

  bool readable_ = false;
  bool keys_ = false;
  std::string vendor_;
  std::string product_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  if (!world.ready()) return 0;
  world.lay(data, size);
  const Tree before = tree_below(world.root());

  {
    // What the program does once the shell-folder library is loaded: its
    // scripted form, the dialog on the install folder, "Entfernen".
    qor::platform::g_pfnSHGetFolderPathA = &SHGetFolderPathA;
    const auto ui = qor::platform::make_script_interface("QorUninstall");
    qor::CQorUninstallDlg dlg(ui->messages(), world.registry());
    dlg.m_strInstallDir = world.root() + "/" + kInstall;
    if (dlg.LoadUninstallData()) dlg.DoModal(ui->dialogs());
    qor::platform::g_pfnSHGetFolderPathA = nullptr;
  }

  const Tree after = tree_below(world.root());
  world.ran(before, after);
  const Allowed allowed(data, size);
  for (const auto& [path, entry] : before) {
    if (allowed.may_change(path)) continue;
    const auto it = after.find(path);
    if (it == after.end()) fail("removed", path);
    if (it->second != entry) fail("changed", path);
  }
  for (const auto& entry : after) {
    if (!before.contains(entry.first)) fail("new", entry.first);
  }
  return 0;
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus.
#include "corpus_replay.h"
#endif
