/*
 * Lays the sample installation below a root and answers questions about it for the tests.
 * lay_installation writes the install folder's files, creates every shell folder and the product's
 * two shortcuts through CreateShortcut, writes Uninst.dat through UninstWriter in the form the
 * ListFile value picks, and then fills both registry hives with the product's keys and with
 * neighbours that must survive a removal. removed_parts and installation_parts name the same
 * files, folders and keys as strings, and part_exists checks one such string against the disk or
 * the registry from sample_registry, so a test can compare the state before and after a removal.
 */
#include "support/installation.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/shell_folder.h"
#include "setup_routines.h"
#include "support/uninst_writer.h"

namespace qor::testkit {
namespace {

namespace fs = std::filesystem;
using platform::Hive;

constexpr const char* kUninstallList = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

void make_folder(const std::string& path) {
  // permissions sets mode 0755 on the last folder only, whatever the umask; parent folders that
  // create_directories makes keep the umask's mode.
  fs::create_directories(path);
  fs::permissions(path, fs::perms(0755));
}

void write_file(const std::string& path, std::string_view content) {
  // trunc lets a second laying overwrite the file, and a failed open or write shows up in the
  // stream state and is thrown.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

void set_string(const platform::Registry& registry, Hive hive, const std::string& key, std::string_view name,
                const std::string& value) {
  // The key is created even when no value follows, so an empty name with an empty value makes just
  // the key, as for "SOFTWARE\\Andere"; the size counts the NUL, so "1" is stored as 2 bytes.
  platform::RegistryKey k;
  if (registry.create_key(hive, key, k) != platform::kErrorSuccess)
    throw std::runtime_error("cannot create " + key);
  if (name.empty() && value.empty()) return;
  if (registry.set_value(k, name, platform::kRegSz, reinterpret_cast<const unsigned char*>(value.c_str()),
                         static_cast<std::uint32_t>(value.size() + 1)) != platform::kErrorSuccess) {
    throw std::runtime_error("cannot set a value of " + key);
  }
}

// "shell/" plus the subfolder for the folder number, the layout the shell-folder setting reads.
std::string shell(int csidl) { return std::string("shell/") + platform::shell_folder_subfolder(csidl); }

// The product's shortcut, relative to its shell folder, in the list's form
// and on disk.
std::string programs_shortcut(std::string_view product) {
  const std::string name(product);
  // The backslash form that Uninst.dat lists, in code page 1252: for a product X this gives
  // "Firma\X\X.lnk".
  return std::string(kSampleVendor) + "\\" + name + "\\" + name + ".lnk";
}

}  // namespace

platform::Registry sample_registry(const std::string& root) {
  return platform::Registry(root + "/registry/HKEY_LOCAL_MACHINE", root + "/registry/HKEY_CURRENT_USER");
}

void lay_installation(const std::string& root, ListFile list, std::string_view product) {
  const std::string install = root + "/" + std::string(kSampleInstallFolder);
  // The product name is converted for names on disk, while Uninst.dat and the registry keep its
  // code-page bytes.
  const std::string utf8_product = platform::cp1252_to_utf8(product);
  make_folder(install + "/bin");
  write_file(install + "/bin/lohn", "#!/bin/sh\necho Lohn\n");
  write_file(install + "/liesmich.txt", "Lohnbuero: Liesmich\n");

  for (int csidl :
       {platform::kCsidlPrograms, platform::kCsidlDesktopDirectory, platform::kCsidlCommonPrograms,
        platform::kCsidlCommonStartup, platform::kCsidlCommonDesktopDirectory}) {
    make_folder(root + "/" + shell(csidl));
  }
  const std::string programs = root + "/" + shell(platform::kCsidlCommonPrograms) + "/" +
                               std::string(kSampleVendor) + "/" + utf8_product;
  make_folder(programs);
  const std::string target = install + "/bin/lohn";
  for (const std::string& link :
       {programs + "/" + utf8_product + ".lnk",
        root + "/" + shell(platform::kCsidlDesktopDirectory) + "/" + utf8_product + ".lnk"}) {
    if (CreateShortcut(target.c_str(), link.c_str(), "Lohnb\xFCro", nullptr) != 0)
      throw std::runtime_error("cannot create " + link);
  }

  UninstWriter writer;
  // Two items of kind 0, one of kind 3 and one of kind 4: short_list announces 5 items but writes
  // these 4, and version2 marks the header as version 2 instead of 1.
  const int items = 4;
  const bool backslash = list == ListFile::backslash_names;
  writer.header(backslash ? kBackslashVendor : kSampleVendor, backslash ? kBackslashProduct : product,
                list == ListFile::short_list ? items + 1 : items, list == ListFile::version2 ? 2 : 1);
  writer.item(0, "bin\\lohn").item(0, "liesmich.txt");
  writer.item(3, programs_shortcut(product)).item(4, std::string(product) + ".lnk");
  if (list == ListFile::header_only) writer.header(kSampleVendor, product, 0);
  const std::string list_file = install + "/Uninst.dat";
  // none writes nothing, fifo and device put a special file at the list's path, link writes the
  // list into fremd/ and points a symlink at it, and every other form is written into the install
  // folder.
  switch (list) {
    case ListFile::none:
      break;
    case ListFile::fifo:
      if (::mkfifo(list_file.c_str(), 0644) != 0) throw std::runtime_error("cannot make " + list_file);
      break;
    case ListFile::device:
      if (::mknod(list_file.c_str(), S_IFCHR | 0644, ::makedev(1, 5)) != 0)
        throw std::runtime_error("cannot make " + list_file);
      break;
    case ListFile::link:
      make_folder(root + "/fremd");
      writer.write_to(root + "/fremd");
      fs::create_symlink(root + "/fremd/Uninst.dat", list_file);
      break;
    default:
      writer.write_to(install);
  }

  // HKLM gets the product's Einstellungen key with its Pfad value, HKCU gets the product key with
  // Mandant; "SOFTWARE\\Andere" and the "Andere" uninstall entry stand beside them.
  const platform::Registry registry = sample_registry(root);
  const std::string vendor_key = "SOFTWARE\\" + std::string(kSampleVendor);
  const std::string product_key = vendor_key + "\\" + std::string(product);
  set_string(registry, Hive::local_machine, product_key + "\\Einstellungen", "Pfad", install);
  set_string(registry, Hive::current_user, product_key, "Mandant", "1");
  set_string(registry, Hive::local_machine, "SOFTWARE\\Andere", "", "");
  set_string(registry, Hive::local_machine, std::string(kUninstallList) + "\\" + std::string(product),
             "DisplayName", std::string(product));
  set_string(registry, Hive::local_machine, std::string(kUninstallList) + "\\Andere", "DisplayName",
             "Andere");
}

std::vector<std::string> removed_parts(std::string_view product_name) {
  // Files come before the folders that hold them, and keys before their parents; the registry
  // names are converted to UTF-8 like the folder names, while the install folder keeps its fixed
  // name whatever the product is called.
  const std::string install(kSampleInstallFolder);
  const std::string product = platform::cp1252_to_utf8(product_name);
  const std::string vendor(kSampleVendor);
  return {
      install + "/Uninst.dat",
      install + "/bin/lohn",
      install + "/bin",
      install + "/liesmich.txt",
      install,
      std::string(kSampleVendorFolder),
      shell(platform::kCsidlCommonPrograms) + "/" + vendor + "/" + product + "/" + product + ".lnk",
      shell(platform::kCsidlCommonPrograms) + "/" + vendor + "/" + product,
      shell(platform::kCsidlCommonPrograms) + "/" + vendor,
      shell(platform::kCsidlDesktopDirectory) + "/" + product + ".lnk",
      "HKLM SOFTWARE\\" + vendor + "\\" + product + "\\Einstellungen",
      "HKLM SOFTWARE\\" + vendor + "\\" + product,
      "HKLM SOFTWARE\\" + vendor,
      "HKCU SOFTWARE\\" + vendor + "\\" + product,
      "HKCU SOFTWARE\\" + vendor,
      "HKLM " + std::string(kUninstallList) + "\\" + product,
  };
}

std::vector<std::string> installation_parts(std::string_view product) {
  // The surroundings are the shared parents: programme/, each shell folder, both SOFTWARE keys,
  // the installed-programs list and the neighbours laid beside the product.
  std::vector<std::string> parts = removed_parts(product);
  for (const char* kept : {"programme", "shell/0x02", "shell/0x10", "shell/0x17", "shell/0x18", "shell/0x19",
                           "HKLM SOFTWARE", "HKCU SOFTWARE", "HKLM SOFTWARE\\Andere"}) {
    parts.emplace_back(kept);
  }
  parts.push_back("HKLM " + std::string(kUninstallList));
  parts.push_back("HKLM " + std::string(kUninstallList) + "\\Andere");
  return parts;
}

bool part_exists(const std::string& root, const std::string& part) {
  const bool machine = part.starts_with("HKLM ");
  if (machine || part.starts_with("HKCU ")) {
    std::string key;
    // The 5-byte "HKLM " or "HKCU " prefix picks the hive; the rest is converted back to code page
    // 1252, and a name without such a form counts as absent.
    if (!platform::utf8_to_cp1252(std::string_view(part).substr(5), key)) return false;
    platform::RegistryKey k;
    return sample_registry(root).open_key(machine ? Hive::local_machine : Hive::current_user, key,
                                          platform::kKeyRead, k) == platform::kErrorSuccess;
  }
  struct stat st {};
  // lstat looks at the entry itself, so a symlink at the path counts as existing even when its
  // target is gone.
  return ::lstat((root + "/" + part).c_str(), &st) == 0;
}

}  // namespace qor::testkit
