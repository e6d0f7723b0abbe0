// The built program end to end, in its scripted form, on a scratch
// installation: its command line, both modes, and what goes; everything else
// in the world, files and keys, stays as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/registry.h"
#include "support/installation.h"
#include "support/own_semaphore.h"
#include "support/program_run.h"
#include "support/scratch_world.h"

namespace qor {
namespace {

using testkit::ListFile;
using Parts = std::vector<std::string>;

// The program as built, or a copy of it in a folder without the shell-folder
// library, or beside a library of that name that lacks its function.
enum class Program { built, without_shfolder, shfolder_without_function };

// One end-to-end run. The defaults mean nothing is registered, QOR_UI_ANSWER is unset, a full list
// is laid, the product is not running and the built program is used.
struct ProgramCase {
  const char* what;
  // The arguments; {install}, {root}, {lib} and {long} stand for the install
  // folder, the world's root, the server library that leaves a mark, and 300
  // characters.
  std::vector<std::string> args;
  // What the screen would show, with the same names and {product}.
  std::string transcript = {};
  // The parts of the installation that are gone afterwards; the rest stays.
  Parts gone = {};
  // Whether the marks file must hold exactly "DllRegisterServer\n"; otherwise it must be empty.
  bool registered = false;
  // The value given to QOR_UI_ANSWER; nullptr unsets the variable instead.
  const char* answer = nullptr;
  ListFile list = ListFile::full;
  // When set, the product name comes from an OwnSemaphore that is created before the run.
  bool running = false;
  Program program = Program::built;
};

// Builds the three transcript lines of one message box, with the type in lowercase hex. For
// example, message(0x10, "x") gives "message caption: QorUninstall\nmessage type: 0x10\nmessage
// text: x\n". The 16-byte buffer holds "0x" plus the 8 hex digits of any unsigned 32-bit value
// plus the NUL.
std::string message(unsigned type, const std::string& text) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%x", type);
  return "message caption: QorUninstall\nmessage type: " + std::string(hex) + "\nmessage text: " + text +
         "\n";
}

const std::string kNotDirect = message(0x1040, "Dieses Programm kann nicht direkt ausgeführt werden.");
const std::string kShFolderNotLoaded = message(0x10, "Fehler beim Laden der Datei SHFOLDER.DLL!");
const std::string kShFolderWithoutFunction =
    message(0x10, "Fehler beim Initialisieren der Funktion SHGetFolderPath!");
const std::string kRemoved = message(0x40, "Das Programm wurde erfolgreich entfernt!");
const std::string kRemovedWithFileError = message(0x40,
                                                  "Aufgrund eines Fehlers in der Uninstall-Datei konnte das "
                                                  "Programm nicht vollständig entfernt werden!");
const std::string kReadError = message(0x10, "Fehler beim Lesen der Uninstall-Datei.");

// The doubled backslashes make the expected text hold a literal backslash and n, twice, not line
// breaks; the transcript must show them as those characters.
std::string not_found(const std::string& folder) {
  return message(0x1010, "Das Verzeichnis " + folder +
                             " kann nicht gefunden werden!\\n\\nDas Programm wird abgebrochen.");
}

// Each {product} here is replaced by expand() in the test, with the product's UTF-8 form; the same
// literal \n pairs as in not_found appear in the last text.
const std::string kDialog =
    "dialog caption: {product} Uninstall\n"
    "dialog text: Wenn Sie nur eine neue Version von {product} installieren möchten, sollten Sie jetzt auf "
    "die "
    "Schaltfläche \"Abbrechen\" klicken.\n"
    "dialog text: Das Installationsprogramm der neuen Version erkennt automatisch Ihre alte "
    "Programminstallation und aktualisiert diese auch richtig.\n"
    "dialog text: Nur wenn Sie das Programm auf diesem Computer nicht mehr verwenden möchten, sollten Sie "
    "jetzt "
    "auf die Schaltfläche \"Entfernen\" drücken.\\n\\nWollen Sie das Programm jetzt wirklich entfernen?\n"
    "dialog button: Entfernen\n"
    "dialog button: &Abbrechen\n";

// The numbered start-up shortcuts that the registration mode may remove.
const Parts kStartupShortcuts = {"shell/0x18/Regist03.lnk", "shell/0x18/Regist04.lnk",
                                 "shell/0x18/Regist05.lnk", "shell/0x18/Regist-5.lnk"};

// Keeps the removed parts that name registry keys, which are those starting with "HK" (world_path
// reads them as "HKLM " or "HKCU " plus a key).
Parts product_keys() {
  Parts keys;
  for (const std::string& part : testkit::removed_parts()) {
    if (part.starts_with("HK")) keys.push_back(part);
  }
  return keys;
}

// Takes the parts by value, so the caller's list stays as it was and the result is a copy with one
// more entry.
Parts with(Parts parts, const std::string& more) {
  parts.push_back(more);
  return parts;
}

// The files and folders of the product that its removal takes, without the
// vendor folder, which stays when the list names another vendor.
Parts files_but_vendor_folder() {
  Parts files;
  for (const std::string& part : testkit::removed_parts()) {
    // Keys are dropped as well, because names with a backslash must touch no key at all.
    if (!part.starts_with("HK") && part != testkit::kSampleVendorFolder) files.push_back(part);
  }
  return files;
}

// The search resumes after the inserted value, so a value that contains the name is not replaced
// again. For example, in "a{x}b" with "{x}" replaced by "{x}{x}", the replacement is at 1, the
// next search starts at 1+6=7 and finds nothing.
std::string replace_all(std::string text, const std::string& name, const std::string& value) {
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
    text.replace(at, name.size(), value);
  return text;
}

// Rows run in order in one test. "-u and one blank" passes an empty second argument and still
// counts as no folder. "a folder without Uninst.dat" lists that file as gone because it is never
// laid, so its absence is expected. "-r00" and "-rab" register but remove no shortcut. An
// unloadable library still removes Regist03.lnk but leaves no mark. A too-long library path
// changes nothing and shows nothing.
const std::vector<ProgramCase> kCases = {
    // The command line.
    {.what = "no command line", .args = {}, .transcript = kNotDirect},
    {.what = "-u alone", .args = {"-u"}, .transcript = kNotDirect},
    {.what = "-u and one blank", .args = {"-u", ""}, .transcript = kNotDirect},
    {.what = "a capital mode letter", .args = {"-U", "{install}"}, .transcript = kNotDirect},
    {.what = "another mode letter", .args = {"-x", "{install}"}, .transcript = kNotDirect},
    {.what = "a quoted folder", .args = {"-u", "\"{install}\""}, .transcript = not_found("\"{install}\"")},
    {.what = "a missing folder", .args = {"-u", "{root}/fehlt"}, .transcript = not_found("{root}/fehlt")},
    {.what = "a folder too long for its buffer, shown whole",
     .args = {"-u", "{install}/{long}"},
     .transcript = not_found("{install}/{long}")},
    {.what = "a folder without Uninst.dat",
     .args = {"-u", "{install}"},
     .transcript = message(0x10, "Fehler beim Lesen der Uninstall-Datei."),
     .gone = {std::string(testkit::kSampleInstallFolder) + "/Uninst.dat"},  // never there
     .list = ListFile::none},
    {.what = "Uninst.dat of version 2",
     .args = {"-u", "{install}"},
     .transcript = message(0x10, "Die Versionsnummern stimmen nicht überein!"),
     .list = ListFile::version2},
    // Only a regular file is a list: the program neither waits on a FIFO, nor
    // reads a device, nor follows a link to a list elsewhere.
    {.what = "Uninst.dat is a FIFO",
     .args = {"-u", "{install}"},
     .transcript = kReadError,
     .answer = "Entfernen",
     .list = ListFile::fifo},
    {.what = "Uninst.dat is a device",
     .args = {"-u", "{install}"},
     .transcript = kReadError,
     .answer = "Entfernen",
     .list = ListFile::device},
    {.what = "Uninst.dat is a link to a whole list outside the install folder",
     .args = {"-u", "{install}"},
     .transcript = kReadError,
     .answer = "Entfernen",
     .list = ListFile::link},
    {.what = "outside bytes in the folder are shown, never acted on",
     .args = {"-u", "{root}/\xFF\x1B[2J"},
     .transcript = not_found("{root}/<FF><1B>[2J")},
    // The uninstall mode.
    {.what = "Abbrechen", .args = {"-u", "{install}"}, .transcript = kDialog},
    {.what = "an answer other than Entfernen",
     .args = {"-u", "{install}"},
     .transcript = kDialog,
     .answer = "entfernen"},
    {.what = "Entfernen",
     .args = {"-u", "{install}"},
     .transcript = kDialog + kRemoved,
     .gone = testkit::removed_parts(),
     .answer = "Entfernen"},
    {.what = "-ux works like -u and a blank",
     .args = {"-ux{install}"},
     .transcript = kDialog + kRemoved,
     .gone = testkit::removed_parts(),
     .answer = "Entfernen"},
    {.what = "a running product",
     .args = {"-u", "{install}"},
     .transcript =
         kDialog +
         message(0x40,
                 "{product} wird noch ausgeführt. Vor dem Deinstallieren muß {product} beendet werden."),
     .answer = "Entfernen",
     .running = true},
    {.what = "a short list",
     .args = {"-u", "{install}"},
     .transcript = kDialog + kRemovedWithFileError,
     .gone = testkit::removed_parts(),
     .answer = "Entfernen",
     .list = ListFile::short_list},
    {.what = "names with backslashes: the files go, and no key, neither the product's nor another's",
     .args = {"-u", "{install}"},
     .transcript =
         replace_all(kDialog, "{product}", std::string(testkit::kBackslashProduct)) + kRemovedWithFileError,
     .gone = files_but_vendor_folder(),
     .answer = "Entfernen",
     .list = ListFile::backslash_names},
    {.what = "a list of exactly 512 bytes with no item",
     .args = {"-u", "{install}"},
     .transcript = kDialog + kRemoved,
     .gone = with(product_keys(), std::string(testkit::kSampleInstallFolder) + "/Uninst.dat"),
     .answer = "Entfernen",
     .list = ListFile::header_only},
    // The registration mode.
    {.what = "-reg", .args = {"-reg", "{lib}"}, .registered = true},
    {.what = "-r03", .args = {"-r03", "{lib}"}, .gone = {"shell/0x18/Regist03.lnk"}, .registered = true},
    {.what = "-r00", .args = {"-r00", "{lib}"}, .registered = true},
    {.what = "-rab", .args = {"-rab", "{lib}"}, .registered = true},
    {.what = "a number with a blank",
     .args = {"-r", "5", "{lib}"},
     .gone = {"shell/0x18/Regist05.lnk"},
     .registered = true},
    {.what = "a negative number",
     .args = {"-r-5", "{lib}"},
     .gone = {"shell/0x18/Regist-5.lnk"},
     .registered = true},
    {.what = "-reg without a library", .args = {"-reg"}, .transcript = kNotDirect},
    {.what = "-reg and one blank", .args = {"-reg", ""}, .transcript = kNotDirect},
    {.what = "a library that cannot be loaded",
     .args = {"-r03", "{root}/fehlt.so"},
     .gone = {"shell/0x18/Regist03.lnk"}},
    {.what = "a library path too long for its buffer", .args = {"-r03", "{root}/{long}"}},
    // Without the shell-folder library nothing else happens.
    {.what = "uninstall without the shell-folder library",
     .args = {"-u", "{install}"},
     .transcript = kShFolderNotLoaded,
     .answer = "Entfernen",
     .program = Program::without_shfolder},
    {.what = "registration without the shell-folder library",
     .args = {"-r03", "{lib}"},
     .transcript = kShFolderNotLoaded,
     .program = Program::without_shfolder},
    {.what = "-reg alone without the shell-folder library: the library comes first",
     .args = {"-reg"},
     .transcript = kShFolderNotLoaded,
     .program = Program::without_shfolder},
    {.what = "uninstall with a shell-folder library that lacks its function",
     .args = {"-u", "{install}"},
     .transcript = kShFolderWithoutFunction,
     .answer = "Entfernen",
     .program = Program::shfolder_without_function},
    {.what = "registration with a shell-folder library that lacks its function",
     .args = {"-r03", "{lib}"},
     .transcript = kShFolderWithoutFunction,
     .program = Program::shfolder_without_function},
};

// Where a part lies in the world: a file or folder as named, a key as its
// folder in the hive's tree.
std::string world_path(const std::string& part) {
  // "HKLM " and "HKCU " are both 5 characters, which is where substr(5) starts the key; any other
  // part is a file path taken as is.
  const bool machine = part.starts_with("HKLM ");
  if (!machine && !part.starts_with("HKCU ")) return part;
  std::string key;
  // Key names are held as code-page bytes, so the UTF-8 part is converted first; a part with no
  // code-page form fails the check and names the part.
  EXPECT_TRUE(platform::utf8_to_cp1252(std::string_view(part).substr(5), key)) << part;
  std::string path = machine ? "registry/HKEY_LOCAL_MACHINE" : "registry/HKEY_CURRENT_USER";
  // Splits on backslashes with start <= size, so the last segment is always appended. For "A\B":
  // end=1 gives "A" and start becomes 2; then npos is clamped to 3, giving "B", and start becomes
  // 4, which ends the loop. An empty key appends one empty segment.
  for (std::size_t start = 0; start <= key.size();) {
    const std::size_t end = std::min(key.find('\\', start), key.size());
    path += "/" + platform::registry_folder_name(key.substr(start, end - start));
    start = end + 1;
  }
  return path;
}

// The world after a run against the world before it: the gone parts are gone
// with everything below them, nothing else changed, and nothing is new but
// the run's own output files.
void expect_only_gone(const std::map<std::string, std::string>& before,
                      const std::map<std::string, std::string>& after, const Parts& gone) {
  Parts gone_paths;
  for (const std::string& part : gone) gone_paths.push_back(world_path(part));
  // A path counts as gone if it equals a gone path or lies below it. The '/' check keeps "a/bc"
  // from counting as below "a/b". Equal lengths never reach the index, because == is true first.
  const auto is_gone = [&](const std::string& path) {
    return std::any_of(gone_paths.begin(), gone_paths.end(), [&](const std::string& g) {
      return path == g || (path.starts_with(g) && path[g.size()] == '/');
    });
  };
  for (const auto& [path, entry] : before) {
    const auto it = after.find(path);
    if (is_gone(path)) {
      // A gone part must be absent, and so must everything below it.
      EXPECT_EQ(it, after.end()) << "left: " << path;
    } else if (it == after.end()) {
      ADD_FAILURE() << "gone: " << path;
    } else {
      EXPECT_EQ(it->second, entry) << "changed: " << path;
    }
  }
  for (const auto& entry : after) {
    const std::string& path = entry.first;
    // Only the transcript and the marks file may be new, since the run writes them into the world.
    if (path != "transcript" && path != "marks") {
      EXPECT_TRUE(before.contains(path)) << "new: " << path;
    }
  }
}

TEST(Program, CommandLinesAndBothModesEndToEnd) {
  for (const ProgramCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // A device node is made by root only.
    if (c.list == ListFile::device && ::geteuid() != 0) continue;
    testkit::ScratchWorld world;
    testkit::OwnSemaphore marker;
    // A running product must carry the marker's own product name so the program finds its
    // semaphore; other rows use the sample product.
    const std::string product(c.running ? std::string_view(marker.product()) : testkit::kSampleProduct);
    testkit::lay_installation(world.root(), c.list, product);
    // The startup shortcuts are laid in every world, so the registration rows can show which
    // single one goes and all other rows that none do.
    for (const std::string& shortcut : kStartupShortcuts) world.write_file(shortcut, "[Desktop Entry]\n");
    if (c.running) marker.create(0600);

    std::string program = QOR_UNINSTALL_PROGRAM;
    // The binary is copied alone into kopie, away from the shell-folder library beside the built
    // program; the function-lacking case adds a library under that library's name.
    if (c.program != Program::built) {
      world.make_folder("kopie");
      program = world.path("kopie/QorUninstall");
      testkit::copy_file(QOR_UNINSTALL_PROGRAM, program);
      if (c.program == Program::shfolder_without_function)
        testkit::copy_file(QOR_SERVER_NONE, world.path("kopie/libshfolder.so"));
    }
    // {product} is converted to UTF-8, because the product name is held as code-page bytes while
    // the transcript is UTF-8.
    const auto expand = [&](std::string text) {
      text = replace_all(text, "{install}", world.path(testkit::kSampleInstallFolder));
      text = replace_all(text, "{root}", world.root());
      text = replace_all(text, "{lib}", QOR_SERVER_MARKS);
      text = replace_all(text, "{long}", std::string(300, 'x'));
      return replace_all(text, "{product}", platform::cp1252_to_utf8(product));
    };
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(expand(arg));

    world.set_env("QOR_SHELL_FOLDER_ROOT", world.path("shell"));
    world.set_env("QOR_UI", "script");
    world.set_env("QOR_UI_OUTPUT", world.path("transcript"));
    world.set_env("QOR_TEST_REGISTER_MARK", world.path("marks"));
    // Unsetting keeps an answer given for an earlier row from reaching a row that expects none.
    if (c.answer != nullptr) {
      world.set_env("QOR_UI_ANSWER", c.answer);
    } else {
      ::unsetenv("QOR_UI_ANSWER");
    }

    // The whole tree is taken before the run so that expect_only_gone can compare every file and
    // key, not only the installation's parts.
    const auto before = world.tree();
    const testkit::ProgramRun run = testkit::run_program(program, args, world.root());

    // Every row, including the refused ones, must exit with 0 and print nothing; all output goes
    // to the transcript.
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(testkit::read_file(world.path("transcript")), expand(c.transcript));
    EXPECT_EQ(testkit::read_file(world.path("marks")), c.registered ? "DllRegisterServer\n" : "");
    Parts parts = testkit::installation_parts(product);
    parts.insert(parts.end(), kStartupShortcuts.begin(), kStartupShortcuts.end());
    // Each known part is checked by name first, giving a clear message, before the whole-tree
    // comparison below.
    for (const std::string& part : parts) {
      const bool gone = std::find(c.gone.begin(), c.gone.end(), part) != c.gone.end();
      EXPECT_EQ(testkit::part_exists(world.root(), part), !gone) << part;
    }
    expect_only_gone(before, world.tree(), c.gone);
  }
}

}  // namespace
}  // namespace qor
