// CreateShortcut: the desktop entry it writes, escaped so that no text adds a
// line or a key, and the link paths it refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "setup_routines.h"
#include "support/scratch_world.h"

namespace qor {
namespace {

using testkit::ScratchWorld;

std::string content_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<none>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The quote, $, backtick and backslash in the target are backslash-escaped inside the quoted Exec
// value and each % is doubled; newlines, carriage returns and tabs in the description and the
// arguments become the two-character text \n, \r and \t, so neither can start a line or a key;
// Name is the link's file name without ".lnk", and the description's high bytes come out as
// two-byte UTF-8 sequences.
TEST(CreateShortcut, EveryTextStaysOneValueOfTheEntry) {
  ScratchWorld world;
  world.make_folder("desktop");
  const std::string link = world.path("desktop/Start Produkt.lnk");
  EXPECT_EQ(CreateShortcut("/opt/Vendor/Mein Programm/start \"x\" $HOME`id`\\b%u", link.c_str(),
                           "Produkt starten\nExec=rm -rf /\r\tGr\xFC\xDF", "--rate 50%\n[Desktop Entry]"),
            0);
  EXPECT_EQ(
      content_of(link),
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Start Produkt\n"
      "Comment=Produkt starten\\nExec=rm -rf /\\r\\tGr\xC3\xBC\xC3\x9F\n"
      R"(Exec="/opt/Vendor/Mein Programm/start \\"x\\" \\$HOME\\`id\\`\\\\b%%u" --rate 50%%\n[Desktop Entry])"
      "\n");
}

// A symlink at the link path points at "outside"; afterwards the link path holds the entry and
// "outside" still reads "keep", and a null argument string leaves Exec with the quoted target
// alone.
TEST(CreateShortcut, ReplacesWhatIsAtTheLinkPathWithoutWritingThroughALink) {
  ScratchWorld world;
  world.make_folder("desktop");
  world.write_file("outside", "keep");
  ASSERT_EQ(::symlink(world.path("outside").c_str(), world.path("desktop/Start.lnk").c_str()), 0);
  EXPECT_EQ(CreateShortcut("/usr/bin/tool", world.path("desktop/Start.lnk").c_str(), "", nullptr), 0);
  EXPECT_EQ(content_of(world.path("desktop/Start.lnk")),
            "[Desktop Entry]\nType=Application\nName=Start\nComment=\nExec=\"/usr/bin/tool\"\n");
  EXPECT_EQ(content_of(world.path("outside")), "keep");
}

TEST(CreateShortcut, RefusesALinkPathOver259BytesAndReportsAFileThatCannotBeWritten) {
  ScratchWorld world;
  world.make_folder("d");
  const std::string folder = world.path("d/");
  // The two names are exactly 259 and 260 bytes long: the folder, the x's or y's, and ".lnk".
  const std::string longest = folder + std::string(259 - folder.size() - 4, 'x') + ".lnk";
  const std::string too_long = folder + std::string(260 - folder.size() - 4, 'y') + ".lnk";
  ASSERT_EQ(longest.size(), 259u);
  struct Case {
    const char* what;
    const char* target;
    std::string link;
    const char* description;
    int result;
  };
  // A null target or description is an invalid argument like the 260-byte path, while a missing
  // folder, or a folder standing at the link path, fails only when the file is written.
  const Case cases[] = {
      {"259 bytes", "/bin/true", longest, "d", 0},
      {"260 bytes", "/bin/true", too_long, "d", kShortcutInvalidArgument},
      {"no target", nullptr, world.path("d/a.lnk"), "d", kShortcutInvalidArgument},
      {"no description", "/bin/true", world.path("d/b.lnk"), nullptr, kShortcutInvalidArgument},
      {"missing folder", "/bin/true", world.path("none/c.lnk"), "d", kShortcutFailed},
      {"a folder at the link path", "/bin/true", world.path("d"), "d", kShortcutFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CreateShortcut(c.target, c.link.c_str(), c.description, "--x"), c.result);
  }
  // Only the accepted link was written, and a failure leaves no file behind.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(world.path("d")))
    names.push_back(entry.path().filename().string());
  // Only the 259-byte link may appear in "d"; the case that names "d" itself as the link leaves it
  // a folder.
  EXPECT_EQ(names, std::vector<std::string>{longest.substr(folder.size())});
  EXPECT_FALSE(world.exists("none"));
  EXPECT_LT(kShortcutInvalidArgument, 0);
  EXPECT_LT(kShortcutFailed, 0);
}

}  // namespace
}  // namespace qor
