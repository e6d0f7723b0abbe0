// Reading Uninst.dat into the dialog: the header, the items, and the files
// that are missing, short, of another version or longer than announced.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/message_recorder.h"
#include "support/scratch_world.h"
#include "support/uninst_writer.h"
#include "uninstall_dlg.h"

namespace qor {
namespace {

using testkit::Message;
using testkit::UninstWriter;

const Message kReadError{"Fehler beim Lesen der Uninstall-Datei.", 0x10};
// The version text is written in UTF-8 and split after \xC3\xBC because a following 'b' is a hex
// digit and would otherwise be read as part of that escape; the type 0x10 is the one both failed
// reads expect.
const Message kVersionError{
    "Die Versionsnummern stimmen nicht \xC3\xBC"
    "berein!",
    0x10};

// One list item cut down to its kind and path, so whole item lists can be compared with ==; the
// defaulted operator compares kind first, then path.
struct Item {
  int kind;
  std::string path;
  bool operator==(const Item&) const = default;
};

// One table row: the file's bytes (nullopt means nothing is written), what LoadUninstallData
// should return, the messages it should leave, the items it should keep and the m_bFileError it
// should set.
struct Case {
  const char* what;
  std::optional<std::string> file;  // none: no Uninst.dat
  bool read;
  std::vector<Message> messages;
  std::vector<Item> items;
  int file_error;
};

// The rows bound the header's size. A header alone of 512 bytes reads with no item, and cut to 511
// bytes it is a read error. A count of -1 reads as zero, so the item written after it is ignored.
// Three announced items followed by two whole ones and 300 stray bytes keep the two and set
// m_bFileError to 1.
TEST(UninstallList, ReadsHeaderAndItems) {
  // Vendor and product names of 50 and 20 characters leave no room for a NUL, as
  // TakesNamesUpToTheirFieldsEnd also uses; the 510-character path is expected back whole.
  const std::string vendor50(50, 'V');
  const std::string product20(20, 'P');
  const std::string path510(510, 'p');
  // clang-format off
  const Case cases[] = {
      {"count 0 in a file of exactly 512 bytes", UninstWriter().header("Vendor", "Produkt", 0).bytes(), true, {}, {}, 0},
      {"count -1 reads as no items", UninstWriter().header("Vendor", "Produkt", -1).item(0, "a").bytes(), true, {}, {}, 0},
      {"two whole items of three",
       UninstWriter().header("Vendor", "Produkt", 3).item(0, "a.exe").item(3, "Vendor\\Start.lnk").append(std::string(300, 'x')).bytes(),
       true, {}, {{0, "a.exe"}, {3, "Vendor\\Start.lnk"}}, 1},
      {"version 2", UninstWriter().header("Vendor", "Produkt", 1, 2).item(0, "a").bytes(), false, {kVersionError}, {}, 0},
      {"shorter than a header", UninstWriter().header("Vendor", "Produkt", 0).cut(511).bytes(), false, {kReadError}, {}, 0},
      {"empty file", std::string(), false, {kReadError}, {}, 0},
      {"missing file", std::nullopt, false, {kReadError}, {}, 0},
      {"data after the items",
       UninstWriter().header("Vendor", "Produkt", 1).item(-2, "x").item(0, "not announced").append("tail").bytes(), true, {},
       {{-2, "x"}}, 0},
      {"texts that fill their fields", UninstWriter().header(vendor50, product20, 1).item(5, path510).bytes(), true, {},
       {{5, path510}}, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets a fresh world, so no file or key from an earlier row is seen.
    testkit::ScratchWorld world;
    world.make_folder("install");
    // The "missing file" row writes nothing, leaving install/ empty.
    if (c.file) world.write_file("install/Uninst.dat", *c.file);
    testkit::MessageRecorder messages;
    // The dialog reports through the recorder and reads the scratch world's registry rather than a
    // real one.
    CQorUninstallDlg dlg(messages, world.registry());
    dlg.m_strInstallDir = world.path("install");
    // A stale item from an earlier read: since no row expects it, every read, failed or not, must
    // start by clearing m_items.
    dlg.m_items.push_back(std::make_unique<tagQorUninstallItem>());  // left from an earlier read

    EXPECT_EQ(dlg.LoadUninstallData(), c.read);
    EXPECT_EQ(messages.messages, c.messages);
    std::vector<Item> items;
    // Items are copied out through kind() and path() so they compare with the expected Items.
    for (const auto& item : dlg.m_items) items.push_back({item->kind(), std::string(item->path())});
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(dlg.m_bFileError, c.file_error);
    // The version is only checked after a successful read; a header with version 2 is refused with
    // kVersionError.
    if (c.read) {
      EXPECT_EQ(dlg.m_header.version(), 1);
    }
  }
}

// Only a regular file is read, and a link is not followed, not even to a
// list beside it. (A FIFO and a device: see the program's end-to-end table.)
TEST(UninstallList, ReadsOnlyARegularFileThatIsNoLink) {
  // Both cases expect the same read error and no items, whether Uninst.dat is a folder or a link.
  for (const char* what : {"a folder", "a link to a list beside it"}) {
    SCOPED_TRACE(what);
    testkit::ScratchWorld world;
    world.make_folder("install");
    if (std::string_view(what) == "a folder") {
      world.make_folder("install/Uninst.dat");
    } else {
      world.make_folder("install/liste");
      UninstWriter().header("Vendor", "Produkt", 1).item(0, "a").write_to(world.path("install/liste"));
      // The link target is relative, so it resolves inside install/ to liste/Uninst.dat, a whole
      // list with one item; the read must still refuse it.
      std::filesystem::create_symlink("liste/Uninst.dat", world.path("install/Uninst.dat"));
    }
    testkit::MessageRecorder messages;
    CQorUninstallDlg dlg(messages, world.registry());
    dlg.m_strInstallDir = world.path("install");
    EXPECT_FALSE(dlg.LoadUninstallData());
    EXPECT_EQ(messages.messages, std::vector<Message>{kReadError});
    EXPECT_TRUE(dlg.m_items.empty());
  }
}

// Names that fill their fields without a NUL must be read to the field's end and no further, not
// run into the next field's bytes.
TEST(UninstallList, TakesNamesUpToTheirFieldsEnd) {
  testkit::ScratchWorld world;
  world.make_folder("install");
  // Names without a NUL, followed by bytes that belong to the next field.
  UninstWriter().header(std::string(50, 'V'), std::string(20, 'P'), 0).write_to(world.path("install"));
  testkit::MessageRecorder messages;
  CQorUninstallDlg dlg(messages, world.registry());
  dlg.m_strInstallDir = world.path("install");
  // ReadUninstallFile is called directly, so only the header parse is tested here, without the
  // item handling of LoadUninstallData.
  ASSERT_TRUE(dlg.ReadUninstallFile());
  EXPECT_EQ(dlg.m_header.vendor_name(), std::string(50, 'V'));
  EXPECT_EQ(dlg.m_header.product_name(), std::string(20, 'P'));

  // The same dialog reads again after the file is overwritten with short names; the expected
  // results show the earlier 50 and 20 characters are not left in the header.
  UninstWriter().header("Vendor", "Produkt", 0).write_to(world.path("install"));
  ASSERT_TRUE(dlg.ReadUninstallFile());
  EXPECT_EQ(dlg.m_header.vendor_name(), "Vendor");
  EXPECT_EQ(dlg.m_header.product_name(), "Produkt");
}

}  // namespace
}  // namespace qor
