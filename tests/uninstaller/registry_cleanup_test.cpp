// The registry clean-up after an uninstall: the product's keys in both hives,
// the vendor's key once no product is left in it, and the installed-programs
// entry, without ever reaching keys the names do not name.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/message_recorder.h"
#include "support/scratch_world.h"
#include "support/uninst_writer.h"
#include "support/unprivileged.h"
#include "uninstall_dlg.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using platform::Hive;
using Names = std::vector<std::string>;
// Short names for the two hives and the machine's installed-programs key used throughout.
constexpr Hive kLm = Hive::local_machine;
constexpr Hive kCu = Hive::current_user;
constexpr const char* kUninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// A world with a registry and a dialog whose header names vendor and product.
class RegistryCleanup : public testing::Test {
 protected:
  // Builds a header naming vendor and product and copies its bytes straight into the dialog, so
  // the clean-up can run without a list file being read.
  void use_names(std::string_view vendor, std::string_view product) {
    const std::string header = testkit::uninst_header(vendor, product);
    std::copy(header.begin(), header.end(), dlg.m_header.bytes);
  }
  // The clean-up as the dialog runs it after removing the files.
  void clean_up() {
    // Product keys go first, then the installed-programs entry, the same order as the dialog's own
    // clean-up.
    dlg.DeleteProductKeys();
    dlg.DeleteUninstallEntry();
  }

  // world and messages are declared before dlg and so are constructed first; dlg's initializer
  // depends on both existing.
  testkit::ScratchWorld world;
  testkit::MessageRecorder messages;
  CQorUninstallDlg dlg{messages, world.registry()};
};

// The nested subkeys a\b and the values at two depths must all go with the product's key in each
// hive.
TEST_F(RegistryCleanup, DeletesNestedProductTreeAndEmptiedVendorInBothHives) {
  for (Hive hive : {kLm, kCu}) {
    world.make_key(hive, "SOFTWARE\\Vendor\\Produkt\\a\\b");
    world.set_string(hive, "SOFTWARE\\Vendor\\Produkt\\c", "Wert", "1");
    world.set_string(hive, "SOFTWARE\\Vendor\\Produkt", "Pfad", "/opt/Vendor/Produkt");
    world.make_key(hive, "SOFTWARE\\Other\\Produkt");
  }
  use_names("Vendor", "Produkt");
  dlg.DeleteProductKeys();
  for (Hive hive : {kLm, kCu}) {
    // Vendor goes once it is empty, while the same product name under Other stays untouched.
    EXPECT_EQ(world.subkeys(hive, "SOFTWARE"), Names{"Other"});
    EXPECT_EQ(world.subkeys(hive, "SOFTWARE\\Other"), Names{"Produkt"});
  }
  EXPECT_EQ(messages.messages.size(), 0u);
}

// In the machine hive, Zweites keeps the vendor key. In the user hive, the vendor holds only the
// value Lizenz, which does not keep it, so SOFTWARE is the only key left.
TEST_F(RegistryCleanup, KeepsVendorWithAnotherProductAndDeletesOneWithOnlyValues) {
  world.make_key(kLm, "SOFTWARE\\Vendor\\Produkt\\x");
  world.make_key(kLm, "SOFTWARE\\Vendor\\Zweites");
  world.set_string(kCu, "SOFTWARE\\Vendor", "Lizenz", "4711");
  world.make_key(kCu, "SOFTWARE\\Vendor\\Produkt");
  use_names("Vendor", "Produkt");
  dlg.DeleteProductKeys();
  EXPECT_EQ(world.subkeys(kLm, "SOFTWARE\\Vendor"), Names{"Zweites"});
  EXPECT_FALSE(world.key_exists(kCu, "SOFTWARE\\Vendor"));
  EXPECT_EQ(world.snapshot(kCu), (std::map<std::string, std::string>{{"SOFTWARE", ""}}));
}

// Ä (\xC4) must match ä (\xE4) and G must match g, so folding covers the code page's accented
// capitals as well as ASCII.
TEST_F(RegistryCleanup, MatchesNamesInOtherLetterCases) {
  world.make_key(kCu,
                 "SOFTWARE\\Vendor \xC4"
                 "G\\Produkt\\Daten");
  use_names("VENDOR \xE4g", "pRODUKT");
  dlg.DeleteProductKeys();
  EXPECT_EQ(world.subkeys(kCu, "SOFTWARE"), Names{});
}

// All three entries are laid again before each row, so each row starts from the full list. The
// expected leftovers show that "KELBt" takes "KELBt" and "ZEPHAL KELBt", "kelbt" takes only
// "KELBt", and "Produkt" takes none, while the call returns 1 each time.
TEST_F(RegistryCleanup, DeletesInstalledProgramsEntry) {
  struct Case {
    const char* product;
    Names left;
  } cases[] = {
      {"KELBt", {"Other"}},
      {"kelbt", {"Other", "ZEPHAL KELBt"}},
      {"Produkt", {"KELBt", "Other", "ZEPHAL KELBt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    for (const char* entry : {"ZEPHAL KELBt", "KELBt", "Other"}) {
      world.set_string(kLm, std::string(kUninstall) + "\\" + entry, "DisplayName", entry);
    }
    use_names("Vendor", c.product);
    EXPECT_EQ(dlg.DeleteUninstallEntry(), 1);
    EXPECT_EQ(world.subkeys(kLm, kUninstall), c.left);
  }
  // A user-hive entry of the same name is not touched; only the machine's installed-programs list
  // is searched.
  world.make_key(kCu, kUninstall + std::string("\\KELBt"));  // only the machine's list counts
  use_names("Vendor", "KELBt");
  dlg.DeleteUninstallEntry();
  EXPECT_EQ(world.subkeys(kCu, kUninstall), Names{"KELBt"});
}

// With no installed-programs key at all, the call returns 0.
TEST_F(RegistryCleanup, WithoutUninstallKeyReportsIt) {
  use_names("Vendor", "Produkt");
  EXPECT_EQ(dlg.DeleteUninstallEntry(), 0);
}

// Root is needed to run the clean-up as another user. Given only the user hive, that user clears
// their own product keys, leaves the machine hive byte for byte as it was, and gets 0 back from
// DeleteUninstallEntry.
TEST_F(RegistryCleanup, UnprivilegedUserCleansOnlyTheirOwnHive) {
  QOR_SKIP_UNLESS_ROOT();
  for (Hive hive : {kLm, kCu}) world.set_string(hive, "SOFTWARE\\Vendor\\Produkt\\a", "Wert", "1");
  world.make_key(kLm, std::string(kUninstall) + "\\Produkt");
  world.give_to_unprivileged("registry/HKEY_CURRENT_USER");
  const auto machine = world.snapshot(kLm);
  use_names("Vendor", "Produkt");
  EXPECT_EQ(testkit::run_unprivileged([&] {
              dlg.DeleteProductKeys();
              return dlg.DeleteUninstallEntry();
            }),
            0);
  EXPECT_EQ(world.snapshot(kLm), machine);
  EXPECT_EQ(world.subkeys(kCu, "SOFTWARE"), Names{});
}

TEST_F(RegistryCleanup, EmptyVendorOrProductNameChangesNothing) {
  for (Hive hive : {kLm, kCu}) {
    world.make_key(hive, "SOFTWARE\\Vendor\\Produkt\\a");
    world.make_key(hive, "SOFTWARE\\Vendor\\Zweites");
    world.make_key(hive, "SOFTWARE\\Produkt\\b");
    world.make_key(hive, "SOFTWARE\\Leer");
  }
  // An installed-programs entry named Zweites is there so that the empty-product rows could reach
  // it; the snapshots show none do.
  world.make_key(kLm, std::string(kUninstall) + "\\Zweites");
  const auto machine = world.snapshot(kLm);
  const auto user = world.snapshot(kCu);
  for (auto [vendor, product] :
       {std::pair{"", "Produkt"}, std::pair{"Vendor", ""}, std::pair{"", ""}, std::pair{"Leer", ""}}) {
    SCOPED_TRACE(testing::Message() << "vendor '" << vendor << "' product '" << product << "'");
    use_names(vendor, product);
    clean_up();
    EXPECT_EQ(world.snapshot(kLm), machine);
    EXPECT_EQ(world.snapshot(kCu), user);
  }
}

// A '\' in a name would join other keys into the path: the list is faulty and
// no key goes, neither the product's nor another product's beside it.
TEST_F(RegistryCleanup, NamesWithABackslashAreAFaultOfTheListAndTouchNoKey) {
  for (Hive hive : {kLm, kCu}) {
    world.set_string(hive, "SOFTWARE\\Vendor\\Produkt\\a", "Wert", "1");
    world.make_key(hive, "SOFTWARE\\Vendor\\Zweites\\b");
  }
  // "Andere\Teil" lays a key Andere with a subkey Teil, so a product with that name would reach a
  // key nested in another entry.
  for (const char* entry : {"Produkt", "Andere\\Teil", "Andere"})
    world.set_string(kLm, std::string(kUninstall) + "\\" + entry, "DisplayName", entry);
  const auto machine = world.snapshot(kLm);
  const auto user = world.snapshot(kCu);
  for (auto [vendor, product] :
       {std::pair{"Microsoft\\Windows\\CurrentVersion", "Uninstall"}, std::pair{"Vendor", "Zweites\\b"},
        std::pair{"Vendor\\Zweites", "b"}, std::pair{"Vendor", "Andere\\Teil"}, std::pair{"\\", "Produkt"}}) {
    SCOPED_TRACE(testing::Message() << "vendor '" << vendor << "' product '" << product << "'");
    // m_bFileError is reset before each call, so each of the two calls must set it on its own.
    dlg.m_bFileError = 0;
    use_names(vendor, product);
    dlg.DeleteProductKeys();
    EXPECT_EQ(dlg.m_bFileError, 1);
    dlg.m_bFileError = 0;
    EXPECT_EQ(dlg.DeleteUninstallEntry(), 0);
    EXPECT_EQ(dlg.m_bFileError, 1);
    EXPECT_EQ(world.snapshot(kLm), machine);
    EXPECT_EQ(world.snapshot(kCu), user);
  }
  // The same keys with names that are sound: the product's keys go, the others stay.
  dlg.m_bFileError = 0;
  // With sound names the product's keys and its entry go, but Andere keeps its subkey Teil, which
  // no sound name reaches.
  use_names("Vendor", "Produkt");
  clean_up();
  EXPECT_EQ(dlg.m_bFileError, 0);
  for (Hive hive : {kLm, kCu}) EXPECT_EQ(world.subkeys(hive, "SOFTWARE\\Vendor"), Names{"Zweites"});
  EXPECT_EQ(world.subkeys(kLm, kUninstall), Names{"Andere"});
  EXPECT_EQ(world.subkeys(kLm, std::string(kUninstall) + "\\Andere"), Names{"Teil"});
}

// ".." must name a key called ".." below SOFTWARE, not the key above; the Produkt key beside
// SOFTWARE must survive.
TEST_F(RegistryCleanup, VendorNamedDotDotIsAnOrdinaryKey) {
  world.make_key(kCu, "SOFTWARE\\..\\Produkt\\a");
  world.make_key(kCu, "SOFTWARE\\Behalten");
  world.make_key(kCu, "Produkt");  // beside SOFTWARE, where ".." would lead
  use_names("..", "Produkt");
  dlg.DeleteProductKeys();
  EXPECT_EQ(world.subkeys(kCu, "SOFTWARE"), Names{"Behalten"});
  EXPECT_TRUE(world.key_exists(kCu, "Produkt"));
}

TEST_F(RegistryCleanup, FollowsNoLinkInTheTree) {
  // A tree outside the registry that looks like keys.
  world.make_folder("outside/Produkt/a/b");
  world.write_file("outside/Produkt/.values", "sz Pfad x\n");
  const std::string software = world.hive_folder(kCu) + "/SOFTWARE";
  world.make_key(kCu, "SOFTWARE\\Vendor\\Produkt");
  // One link lies inside the product's tree, and the vendor Other is itself a link. Deleting must
  // remove the first link without entering it, and must not follow the second at all.
  fs::create_directory_symlink(world.path("outside/Produkt"), software + "/Vendor/Produkt/Unterordner");
  fs::create_directory_symlink(world.path("outside"), software + "/Other");
  use_names("Vendor", "Produkt");
  dlg.DeleteProductKeys();
  use_names("Other", "Produkt");
  dlg.DeleteProductKeys();
  EXPECT_TRUE(world.exists("outside/Produkt/a/b"));
  EXPECT_TRUE(world.exists("outside/Produkt/.values"));
  EXPECT_FALSE(world.exists("registry/HKEY_CURRENT_USER/SOFTWARE/Vendor"));
  EXPECT_TRUE(fs::is_symlink(software + "/Other"));
}

TEST_F(RegistryCleanup, KeyPathThatDoesNotFitKeepsItsSubtree) {
  const std::string deep = "SOFTWARE\\Vendor\\Produkt\\" + std::string(200, 'a');
  world.make_key(kCu, deep + "\\" + std::string(60, 'b'));  // its path needs more than 259 characters
  world.make_key(kCu, "SOFTWARE\\Vendor\\Produkt\\kurz");
  use_names("Vendor", "Produkt");
  dlg.DeleteProductKeys();
  EXPECT_EQ(world.subkeys(kCu, "SOFTWARE\\Vendor\\Produkt"), Names{std::string(200, 'a')});
  EXPECT_EQ(world.subkeys(kCu, deep), Names{std::string(60, 'b')});
}

}  // namespace
}  // namespace qor
