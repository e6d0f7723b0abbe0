// The registry stand-in: keys as folders, names that cannot navigate, letter
// case, the enumeration order and its failing indexes, values, and deletion
// that never reaches outside the tree or leaves a key without its values.
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_world.h"
#include "support/unprivileged.h"

namespace qor::platform {
namespace {

namespace fs = std::filesystem;
// Short names for the two hives; each hive keeps its keys in its own folder of the scratch world.
constexpr Hive kLm = Hive::local_machine;
constexpr Hive kCu = Hive::current_user;

// Lists the raw entries of a folder on disk, sorted bytewise because directory_iterator gives no
// order, so the test sees the escaped names the registry writes rather than the key names it
// reports.
std::vector<std::string> folder_names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The size counts the NUL that c_str adds, so "y" is stored as 2 bytes; get_string relies on that
// terminator.
long set_string(const Registry& reg, const RegistryKey& key, std::string_view name, const std::string& text) {
  return reg.set_value(key, name, kRegSz, reinterpret_cast<const unsigned char*>(text.c_str()),
                       static_cast<std::uint32_t>(text.size() + 1));
}

std::string get_string(const Registry& reg, const RegistryKey& key, std::string_view name) {
  unsigned char data[1024];
  std::uint32_t size = sizeof data;
  std::uint32_t type = 0;
  if (reg.query_value(key, name, &type, data, &size) != kErrorSuccess || type != kRegSz) return "<none>";
  return std::string(reinterpret_cast<const char*>(data), size - 1);
}

// Each name would mean something to a file system: parent, self, a separator, a percent escape, a
// leading dot, a tab and non-ASCII code-page-1252 bytes.
TEST(Registry, NamesThatWouldNavigateAreOrdinaryKeys) {
  testkit::ScratchWorld world;
  const Registry& reg = world.registry();
  for (const char* name : {"..", ".", "a/b", "%41", ".hidden",
                           "Gr\xFC\xDF"
                           "e\t"}) {
    RegistryKey key;
    ASSERT_EQ(reg.create_key(kLm, std::string("SOFTWARE\\") + name, key), kErrorSuccess) << name;
  }
  // On disk '%' becomes %25, a leading '.' %2E, '/' %2F, the tab %09, and the code-page-1252 bytes
  // their UTF-8 form; so ".." is stored as "%2E." and "%41" as "%2541" rather than being decoded
  // to "A".
  EXPECT_EQ(folder_names(world.hive_folder(kLm) + "/SOFTWARE"),
            (std::vector<std::string>{"%2541", "%2E", "%2E.", "%2Ehidden",
                                      "Gr\xC3\xBC\xC3\x9F"
                                      "e%09",
                                      "a%2Fb"}));
  // Nothing was created above SOFTWARE: the hive folder still holds that one entry.
  EXPECT_EQ(folder_names(world.hive_folder(kLm)), std::vector<std::string>{"SOFTWARE"});
  // Reported names are the unescaped originals in folded order ('%' < '.' < 'a' < 'g'), not the
  // bytewise order of the folders above.
  EXPECT_EQ(world.subkeys(kLm, "SOFTWARE"), (std::vector<std::string>{"%41", ".", "..", ".hidden", "a/b",
                                                                      "Gr\xFC\xDF"
                                                                      "e\t"}));

  // Deleting ".." removes that one subkey; its sibling "." and the parent SOFTWARE are untouched.
  EXPECT_EQ(reg.delete_key(kLm, "SOFTWARE\\.."), kErrorSuccess);
  EXPECT_TRUE(world.key_exists(kLm, "SOFTWARE\\."));
  EXPECT_FALSE(world.key_exists(kLm, "SOFTWARE\\.."));
  EXPECT_TRUE(world.key_exists(kLm, "SOFTWARE"));
}

TEST(Registry, IgnoresLetterCaseAndKeepsTheFirstSpelling) {
  testkit::ScratchWorld world;
  // The second write spells every part differently, including the folded pair \xC4 and \xE4, yet
  // lands in the same key and the same value.
  world.set_string(kCu, "SOFTWARE\\Vendor\\\xC4rger", "Pfad", "eins");
  world.set_string(kCu, "software\\VENDOR\\\xE4RGER", "PFAD", "zwei");
  // One subkey, keeping the spelling of the first write.
  EXPECT_EQ(world.subkeys(kCu, "SOFTWARE\\vendor"), std::vector<std::string>{"\xC4rger"});
  RegistryKey key;
  ASSERT_EQ(world.registry().open_key(kCu, "Software\\vendor\\\xE4rger", kKeyRead, key), kErrorSuccess);
  // The second write replaced the value rather than adding another beside it.
  EXPECT_EQ(get_string(world.registry(), key, "pfad"), "zwei");
  // A third spelling still finds the key to delete.
  EXPECT_EQ(world.registry().delete_key(kCu, "SOFTWARE\\VENDOR\\\xC4RGER"), kErrorSuccess);
  EXPECT_EQ(world.subkeys(kCu, "SOFTWARE\\Vendor"), std::vector<std::string>{});
}

TEST(Registry, EnumeratesInFoldedOrderAndFailsAtNamesThatDoNotFit) {
  testkit::ScratchWorld world;
  // Creation order differs from folded order on purpose.
  for (const char* name : {"b", "\xC4", "A", "abcdef", "c"})
    world.make_key(kLm, std::string("SOFTWARE\\") + name);
  const std::string software = world.hive_folder(kLm) + "/SOFTWARE";
  // Not keys: a folder name without a code-page-1252 form, which fails its index, and a
  // link, a plain file and a leftover name with a leading '.', which do not count at all.
  fs::create_directory(software + "/bb\xE6\x97\xA5");
  fs::create_directory_symlink(world.root(), software + "/link");
  world.write_file("registry/HKEY_LOCAL_MACHINE/SOFTWARE/file", "x");
  fs::create_directory(software + "/.deleted-1");

  const Registry& reg = world.registry();
  RegistryKey key;
  ASSERT_EQ(reg.open_key(kLm, "SOFTWARE", kKeyRead, key), kErrorSuccess);
  // One enum_key call each: the index asked, the buffer size in chars, the expected result and, on
  // success, the name returned.
  struct Step {
    std::uint32_t index;
    std::uint32_t buffer;
    long result;
    std::string name;
  } steps[] = {
      {0, 260, kErrorSuccess, "A"},    {1, 260, kErrorSuccess, "abcdef"}, {1, 6, kErrorMoreData, ""},
      {1, 7, kErrorSuccess, "abcdef"}, {2, 260, kErrorSuccess, "b"},      {3, 260, kErrorInvalidData, ""},
      {4, 260, kErrorSuccess, "c"},    {5, 260, kErrorSuccess, "\xC4"},   {6, 260, kErrorNoMoreItems, ""},
  };
  // Index 3 is the folder with no code-page-1252 form: it fails with kErrorInvalidData but keeps
  // its place, so "c" is 4, "\xC4" 5 and 6 is past the end; the link, the file and ".deleted-1"
  // take no index. For "abcdef" a buffer of 6 gives kErrorMoreData because the terminator needs a
  // seventh char.
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "index " << s.index << " buffer " << s.buffer);
    char name[260] = {};
    std::uint32_t size = s.buffer;
    ASSERT_EQ(reg.enum_key(key, s.index, name, &size), s.result);
    if (s.result == kErrorSuccess) {
      EXPECT_EQ(std::string(name), s.name);
      // On success size is the name's length without the terminator, 6 for "abcdef".
      EXPECT_EQ(size, s.name.size());
    }
  }
  RegistryKey through_link;
  // A symlink and a plain file are not keys, so opening either fails as not found.
  EXPECT_EQ(reg.open_key(kLm, "SOFTWARE\\link", kKeyRead, through_link), kErrorFileNotFound);
  EXPECT_EQ(reg.open_key(kLm, "SOFTWARE\\file", kKeyRead, through_link), kErrorFileNotFound);
  // Deleting through the link is refused too, and the link itself is left on disk.
  EXPECT_EQ(reg.delete_key(kLm, "SOFTWARE\\link"), kErrorFileNotFound);
  EXPECT_TRUE(fs::is_symlink(software + "/link"));
}

TEST(Registry, PathWithAnEmptyNameNamesNoKey) {
  testkit::ScratchWorld world;
  world.make_key(kLm, "SOFTWARE\\V\\P");
  // Compared at the end to show no refused call created or removed anything.
  const auto before = world.snapshot(kLm);
  const Registry& reg = world.registry();
  // Each path holds an empty name: empty, only a separator, doubled, trailing or leading.
  for (const char* path : {"", "\\", "SOFTWARE\\\\V", "SOFTWARE\\V\\", "\\SOFTWARE\\V", "SOFTWARE\\V\\\\P"}) {
    SCOPED_TRACE(path);
    RegistryKey key;
    EXPECT_EQ(reg.open_key(kLm, path, kKeyRead, key), kErrorInvalidParameter);
    EXPECT_EQ(reg.create_key(kLm, path, key), kErrorInvalidParameter);
    EXPECT_EQ(reg.delete_key(kLm, path), kErrorInvalidParameter);
  }
  RegistryKey software;
  ASSERT_EQ(reg.open_key(kLm, "SOFTWARE", kKeyRead, software), kErrorSuccess);
  // An empty subkey name below an open key is refused as well, so delete_key cannot remove the key
  // it was handed.
  EXPECT_EQ(reg.delete_key(software, ""), kErrorInvalidParameter);
  EXPECT_EQ(world.snapshot(kLm), before);
}

TEST(Registry, RefusesToCreateNamesOver255Characters) {
  testkit::ScratchWorld world;
  RegistryKey key;
  // The limit counts one key's name, not the path: 255 'k' after "SOFTWARE\\" makes 264 chars in
  // all and is still accepted.
  EXPECT_EQ(world.registry().create_key(kCu, "SOFTWARE\\" + std::string(256, 'k'), key),
            kErrorInvalidParameter);
  EXPECT_EQ(world.registry().create_key(kCu, "SOFTWARE\\" + std::string(255, 'k'), key), kErrorSuccess);
  EXPECT_EQ(world.subkeys(kCu, "SOFTWARE"), std::vector<std::string>{std::string(255, 'k')});
}

TEST(Registry, ValuesKeepEveryByteAndTheirType) {
  testkit::ScratchWorld world;
  const Registry& reg = world.registry();
  RegistryKey key;
  ASSERT_EQ(reg.create_key(kCu, "SOFTWARE\\V", key), kErrorSuccess);
  std::string all;
  // Every byte value but 0, which would end the string early.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  ASSERT_EQ(set_string(reg, key, "Alle Bytes \xE4", all), kErrorSuccess);
  const unsigned char dword[4] = {0x78, 0x56, 0x34, 0x12};
  // The empty name is the key's default value; the bytes are little-endian, so it reads as
  // 0x12345678, that is 305419896.
  ASSERT_EQ(reg.set_value(key, "", kRegDword, dword, 4), kErrorSuccess);
  // A DWORD needs exactly 4 bytes, so 3 is refused; the unknown type 3 is refused as well.
  EXPECT_EQ(reg.set_value(key, "kurz", kRegDword, dword, 3), kErrorInvalidParameter);
  EXPECT_EQ(reg.set_value(key, "binär", 3, dword, 4), kErrorInvalidParameter);

  RegistryKey reader;
  // A second handle opened with other letter case reads what the first one wrote.
  ASSERT_EQ(reg.open_key(kCu, "software\\v", kKeyRead, reader), kErrorSuccess);
  // Value names fold case across the code-page-1252 pair too.
  EXPECT_EQ(get_string(reg, reader, "ALLE BYTES \xC4"), all);
  std::uint32_t type = 0;
  unsigned char data[8] = {};
  std::uint32_t size = sizeof data;
  ASSERT_EQ(reg.query_value(reader, "", &type, data, &size), kErrorSuccess);
  EXPECT_EQ(type, kRegDword);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 4), "\x78\x56\x34\x12");
  // A 10-byte buffer is too small: kErrorMoreData, and size is set to the 256 needed, 255 bytes
  // plus the terminator.
  size = 10;
  EXPECT_EQ(reg.query_value(reader, "alle bytes \xE4", &type, data, &size), kErrorMoreData);
  EXPECT_EQ(size, 256u);
  EXPECT_EQ(reg.query_value(reader, "fehlt", &type, data, &size), kErrorFileNotFound);
  // Setting a value needs write access, which kKeyRead does not give.
  EXPECT_EQ(set_string(reg, reader, "x", "y"), kErrorAccessDenied);  // opened for reading only

  // On disk: UTF-8, one file, replaced whole.
  EXPECT_EQ(folder_names(world.hive_folder(kCu) + "/SOFTWARE/V"), std::vector<std::string>{".values"});
  // Reads the whole values file as raw bytes.
  std::ifstream in(world.hive_folder(kCu) + "/SOFTWARE/V/.values", std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), {});
  // A line holds the type, the name escaped and in UTF-8 (spaces as %20), then the data with its
  // bytes escaped, here %01%02 for the first two.
  EXPECT_NE(content.find("sz Alle%20Bytes%20\xC3\xA4 %01%02"), std::string::npos) << content;
  // The empty name leaves two spaces between type and data; the DWORD is written in decimal,
  // 305419896 for the bytes above.
  EXPECT_NE(content.find("dword  305419896\n"), std::string::npos) << content;
}

TEST(Registry, DeletesAKeyWithItsValuesOrNotAtAll) {
  testkit::ScratchWorld world;
  const Registry& reg = world.registry();
  world.set_string(kLm, "SOFTWARE\\V\\P", "Pfad", "/opt/v");
  world.set_string(kLm, "SOFTWARE\\V", "Pfad", "/opt");
  // A link inside the key is removed itself; its target stays.
  world.make_folder("outside/victim");
  // The link points from inside key P to a folder outside the hive.
  fs::create_directory_symlink(world.path("outside"), world.hive_folder(kLm) + "/SOFTWARE/V/P/link");

  EXPECT_EQ(reg.delete_key(kLm, "SOFTWARE\\V"), kErrorAccessDenied);  // it has a subkey
  RegistryKey v;
  ASSERT_EQ(reg.open_key(kLm, "SOFTWARE\\V", kKeyRead, v), kErrorSuccess);
  // The refused delete left V's value in place.
  EXPECT_EQ(get_string(reg, v, "Pfad"), "/opt");

  // A name relative to the open handle; the repeated delete then finds nothing.
  EXPECT_EQ(reg.delete_key(v, "P"), kErrorSuccess);
  EXPECT_EQ(reg.delete_key(v, "P"), kErrorFileNotFound);
  // Deleting P removed the link itself without following it into the outside folder.
  EXPECT_TRUE(world.exists("outside/victim"));
  EXPECT_EQ(reg.delete_key(kLm, "SOFTWARE\\V"), kErrorSuccess);
  // With no subkey left V goes, values included, leaving SOFTWARE empty.
  EXPECT_EQ(folder_names(world.hive_folder(kLm) + "/SOFTWARE"), std::vector<std::string>{});
}

TEST(Registry, UnprivilegedUserCannotChangeTheMachineTree) {
  // Skipped unless run as root, since the test hands folders to another user and runs as that
  // user.
  QOR_SKIP_UNLESS_ROOT();
  testkit::ScratchWorld world;
  world.set_string(kLm, "SOFTWARE\\V\\P", "Pfad", "/opt/v");
  world.make_key(kCu, "SOFTWARE\\V\\P");
  // Only the user hive changes owner; the machine hive stays with root.
  world.give_to_unprivileged("registry/HKEY_CURRENT_USER");
  const auto before = world.snapshot(kLm);
  const Registry& reg = world.registry();
  // Each failing check returns its own number, so a nonzero result tells which step went wrong.
  const int result = testkit::run_unprivileged([&] {
    RegistryKey key;
    if (reg.open_key(kLm, "SOFTWARE\\V\\P", kKeyRead, key) != kErrorSuccess) return 1;
    if (get_string(reg, key, "Pfad") != "/opt/v") return 2;
    // Reading the machine tree is allowed, but opening it for writing, creating and deleting are
    // all denied.
    if (reg.open_key(kLm, "SOFTWARE\\V\\P", kKeyReadWrite, key) != kErrorAccessDenied) return 3;
    if (reg.create_key(kLm, "SOFTWARE\\V\\Q", key) != kErrorAccessDenied) return 4;
    if (reg.delete_key(kLm, "SOFTWARE\\V\\P") != kErrorAccessDenied) return 5;
    if (reg.delete_key(kCu, "SOFTWARE\\V\\P") != kErrorSuccess) return 6;
    return 0;
  });
  EXPECT_EQ(result, 0);
  // The machine hive is exactly as it was.
  EXPECT_EQ(world.snapshot(kLm), before);
  // The user's own delete in its hive took effect.
  EXPECT_EQ(world.subkeys(kCu, "SOFTWARE\\V"), std::vector<std::string>{});
}

}  // namespace
}  // namespace qor::platform
