// The set-up routines: server registration with its test libraries, the
// administrator test, file times and versions, the signature stand-in and the
// screen's scale.
#include "setup_routines.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <optional>
#include <string>

#include "support/scratch_world.h"
#include "support/unprivileged.h"

namespace qor {
namespace {

using testkit::ScratchWorld;

// RTLD_NOLOAD makes dlopen hand back a handle only when the library is already mapped into the
// process, without loading it; that handle raises the library's reference count, so it is closed
// at once to leave the count as it was.
bool is_loaded(const char* path) {
  void* handle = ::dlopen(path, RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  ::dlclose(handle);
  return true;
}

std::string content_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<none>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each case gets a fresh world whose two mark settings point at files inside it, so the marks show
// which export ran and how often; the library must be unmapped both before and after the call,
// which is what shows that the call unloaded it again.
TEST(RegisterServerDll, CallsTheChosenFunctionAndAlwaysUnloadsTheLibrary) {
  struct Case {
    const char* what;
    const char* library;
    int unregister;
    int result;
    const char* register_mark;
    const char* unregister_mark;
  };
  // The flag 0 picks DllRegisterServer and any other value, even -2, picks DllUnregisterServer; a
  // result of 1 means success, while the failing library's 0x80004005 (negative as a 32-bit int)
  // and a missing export both give 0 and leave no mark.
  const Case cases[] = {
      {"registration succeeds", QOR_SERVER_MARKS, 0, 1, "DllRegisterServer\n", "<none>"},
      {"the flag chooses the other function", QOR_SERVER_MARKS, 1, 1, "<none>", "DllUnregisterServer\n"},
      {"any non-zero flag unregisters", QOR_SERVER_MARKS, -2, 1, "<none>", "DllUnregisterServer\n"},
      {"a negative result fails", QOR_SERVER_FAILS, 0, 0, "<none>", "<none>"},
      {"no DllUnregisterServer", QOR_SERVER_FAILS, 1, 0, "<none>", "<none>"},
      {"no DllRegisterServer", QOR_SERVER_NONE, 0, 0, "<none>", "<none>"},
      {"neither function", QOR_SERVER_NONE, 1, 0, "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchWorld world;
    world.set_env("QOR_TEST_REGISTER_MARK", world.path("registered"));
    world.set_env("QOR_TEST_UNREGISTER_MARK", world.path("unregistered"));
    // ASSERT stops the case, because a library still mapped from an earlier case would make the
    // closing unload check prove nothing.
    ASSERT_FALSE(is_loaded(c.library));
    EXPECT_EQ(RegisterServerDll(c.library, c.unregister), c.result);
    EXPECT_EQ(content_of(world.path("registered")), c.register_mark);
    EXPECT_EQ(content_of(world.path("unregistered")), c.unregister_mark);
    EXPECT_FALSE(is_loaded(c.library));
  }
}

// Each path must fail with either flag: a missing file, a text file beginning with "MZ", a folder
// named like a library, the empty string and a null pointer.
TEST(RegisterServerDll, FailsForWhatDoesNotLoadAsALibrary) {
  ScratchWorld world;
  world.write_file("text.dll", "MZ not a library\n");
  world.make_folder("folder.dll");
  const std::string missing = world.path("missing.dll");
  const std::string text = world.path("text.dll");
  const std::string folder = world.path("folder.dll");
  // An empty path would otherwise name the running program itself.
  for (const char* path :
       {missing.c_str(), text.c_str(), folder.c_str(), "", static_cast<const char*>(nullptr)}) {
    // SCOPED_TRACE cannot print a null pointer, so that case is traced as "null".
    SCOPED_TRACE(path != nullptr ? path : "null");
    EXPECT_EQ(RegisterServerDll(path, 0), 0);
    EXPECT_EQ(RegisterServerDll(path, 1), 0);
  }
}

// The loop shows that the argument never changes the answer, which follows the effective user id
// alone; as root the call is repeated in an unprivileged run, whose result comes back as its exit
// status and must be 0 even with 1 as the default.
TEST(IsUserAdmin, IsRootAndNeverTheDefault) {
  for (int default_answer : {0, 1}) EXPECT_EQ(IsUserAdmin(default_answer), ::geteuid() == 0 ? 1 : 0);
  QOR_SKIP_UNLESS_ROOT();
  EXPECT_EQ(IsUserAdmin(0), 1);
  EXPECT_EQ(testkit::run_unprivileged([] { return IsUserAdmin(1); }), 0);
}

// Files "a" and "b" in a world, each missing or with the given modification time.
void lay_files(const ScratchWorld& world, const std::optional<timespec>& a, const std::optional<timespec>& b,
               const char* a_content = "", const char* b_content = "") {
  struct File {
    const char* name;
    const std::optional<timespec>& time;
    const char* content;
  };
  for (const File& file : {File{"a", a, a_content}, File{"b", b, b_content}}) {
    // A file without a time is not written at all, so it stays missing.
    if (!file.time) continue;
    world.write_file(file.name, file.content);
    // utimensat takes the access time and then the modification time; both get the same value.
    const timespec times[2] = {*file.time, *file.time};
    ASSERT_EQ(::utimensat(AT_FDCWD, world.path(file.name).c_str(), times, 0), 0);
  }
}

// kNanoLater is 1 ns after kTime, and kSecondEarlier is 501 ns before it although its nanosecond
// field is larger, so only a comparison of seconds first ranks them right.
constexpr timespec kTime{1700000000, 500};
constexpr timespec kNanoLater{1700000000, 501};
constexpr timespec kSecondEarlier{1699999999, 999999999};

// The result is 1 when A is newer, -1 when it is older and 0 for equal times; a missing file
// counts as older than any file that opens, and two missing files count as equal.
TEST(CompareFileTimes, ComparesAtFullResolutionAndCountsAFileThatDoesNotOpenAsMissing) {
  struct Case {
    const char* what;
    std::optional<timespec> a;
    std::optional<timespec> b;
    int expected;
  };
  const Case cases[] = {
      {"A newer by a nanosecond", kNanoLater, kTime, 1},
      {"A older by a second with more nanoseconds", kSecondEarlier, kTime, -1},
      {"equal times", kTime, kTime, 0},
      {"only A opens", kTime, std::nullopt, 1},
      {"only B opens", std::nullopt, kTime, -1},
      {"neither opens", std::nullopt, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchWorld world;
    lay_files(world, c.a, c.b);
    EXPECT_EQ(CompareFileTimes(world.path("a").c_str(), world.path("b").c_str()), c.expected);
    EXPECT_EQ(world.exists("a"), c.a.has_value()) << "a missing file is never created";
    EXPECT_EQ(world.exists("b"), c.b.has_value()) << "a missing file is never created";
  }
}

TEST(CompareFileTimes, AFileTheUserMayNotWriteCountsAsMissing) {
  QOR_SKIP_UNLESS_ROOT();  // root opens any file for writing
  ScratchWorld world;
  lay_files(world, kNanoLater, kTime);
  // Mode 0444 leaves "a" unwritable for the unprivileged user while "b" becomes theirs; "a" then
  // counts as missing although it is 1 ns newer, so (a, b) gives -1, returned as exit 0, and (b,
  // a) gives 1, returned as exit 2.
  ASSERT_EQ(::chmod(world.path("a").c_str(), 0444), 0);
  world.give_to_unprivileged("b");
  const std::string a = world.path("a");
  const std::string b = world.path("b");
  // The results come back through the exit status, shifted by one: 0 for -1.
  EXPECT_EQ(testkit::run_unprivileged([&] { return CompareFileTimes(a.c_str(), b.c_str()) + 1; }), 0);
  EXPECT_EQ(testkit::run_unprivileged([&] { return CompareFileTimes(b.c_str(), a.c_str()) + 1; }), 2);
}

// A version reader for the tests: the file's content "major.minor.build.revision".
int version_from_content(const char* file, int* major, int* minor, int* build, int* revision) {
  *major = *minor = *build = *revision = 0;
  std::ifstream in(file);
  int words[4];
  char dot = 0;
  // The char between the numbers takes any non-blank character; an empty or malformed file returns
  // 0 with all four words left at zero.
  if (!(in >> words[0] >> dot >> words[1] >> dot >> words[2] >> dot >> words[3])) return 0;
  *major = words[0];
  *minor = words[1];
  *build = words[2];
  *revision = words[3];
  return 1;
}

TEST(CompareFileVersions, TheFirstDifferingWordDecidesAndOnlyUnversionedFilesFallBackToTheTimes) {
  struct Case {
    const char* what;
    const char* a;
    const char* b;
    timespec a_time;
    int expected;
  };
  const Case cases[] = {
      {"equal versions, A newer: times not looked at", "1.2.3.4", "1.2.3.4", kNanoLater, 0},
      {"major decides over the rest and the times", "2.0.0.0", "1.9.9.9", kSecondEarlier, 1},
      {"minor", "1.2.9.9", "1.3.0.0", kNanoLater, -1},
      {"build decides over revision", "1.2.3.9", "1.2.4.0", kNanoLater, -1},
      {"revision", "1.2.3.5", "1.2.3.4", kSecondEarlier, 1},
      {"0.0.0.0 against 0.0.0.1", "0.0.0.0", "0.0.0.1", kNanoLater, -1},
      {"no versions, A newer", "", "", kNanoLater, 1},
      {"no versions, A older", "", "", kSecondEarlier, -1},
      {"written 0.0.0.0 and none, equal times", "0.0.0.0", "", kTime, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchWorld world;
    lay_files(world, c.a_time, kTime, c.a, c.b);
    EXPECT_EQ(CompareFileVersions(world.path("a").c_str(), world.path("b").c_str(), version_from_content),
              c.expected);
  }
}

TEST(CompareFileVersions, LinuxFilesHaveNoVersionSoTheTimesDecide) {
  ScratchWorld world;
  lay_files(world, kNanoLater, kTime, "1.0.0.0", "2.0.0.0");
  int words[4] = {7, 7, 7, 7};
  EXPECT_EQ(GetFileVersionWords(world.path("a").c_str(), &words[0], &words[1], &words[2], &words[3]), 0);
  EXPECT_EQ(std::vector<int>(words, words + 4), std::vector<int>(4, 0));
  EXPECT_EQ(CompareFileVersions(world.path("a").c_str(), world.path("b").c_str()), 1);
  EXPECT_EQ(CompareFileVersions(world.path("b").c_str(), world.path("a").c_str()), -1);
}

// On an existing file the answer is 0 for both values of the second argument.
TEST(VerifyFileSignature, AnswersAsWithoutAVerifier) {
  ScratchWorld world;
  world.write_file("setup.exe", "x");
  EXPECT_EQ(VerifyFileSignature(world.path("setup.exe").c_str(), 0), 0);
  EXPECT_EQ(VerifyFileSignature(world.path("setup.exe").c_str(), 1), 0);
}

// The expected points equal left + (right - left) / 2, worked without overflow and truncated
// toward zero: for example INT_MAX + (INT_MIN - INT_MAX) / 2 = INT_MAX - 2147483647 = 0, and 100 +
// 201 / 2 = 200.
TEST(DpiScale, IsOneWithoutAMonitorAtTheMidpointOfAnyRectangle) {
  struct Case {
    int left, top, right, bottom;
    ScreenPoint middle;
  };
  const Case cases[] = {
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {-1, -1}},
      {INT_MAX, INT_MAX, INT_MIN, INT_MIN, {0, 0}},
      {0, INT_MIN, INT_MAX, INT_MIN + 1, {INT_MAX / 2, INT_MIN}},
      {INT_MAX - 1, 0, INT_MAX, -3, {INT_MAX - 1, -1}},  // halves truncated toward zero
      {100, 200, 301, 400, {200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom);
    EXPECT_EQ(rect_midpoint(c.left, c.top, c.right, c.bottom), c.middle);
    double x = 0.0;
    double y = 0.0;
    // With no monitor the call returns 0 and still sets both scales to exactly 1.0.
    EXPECT_EQ(GetDpiScaleForRect(c.left, c.top, c.right, c.bottom, &x, &y), 0);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 1.0);
  }
}

}  // namespace
}  // namespace qor
