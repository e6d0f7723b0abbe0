// The shared runners and flag rows of the DSLW suites (dslw_cases.h).
#include "insured/eel/dslw_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "insured/eel/messages.h"

namespace tvr::testkit {
namespace {

// The MessageTable's names, in table order.
constexpr const char* kNames[] = {
#define MSG(code, text) #code,
#include "insured/eel/messages.def"
#undef MSG
};
static_assert(std::size(kNames) == eel::kMsgCount);

// A table text as the copy-out shows it: the character after the code a
// blank.
std::string as_shown(const char* text) {
  // Replaces the character at index 7, the one after a seven-character code, with a blank so that
  // table texts compare equal to the copied-out texts. A text of seven characters or fewer is
  // returned unchanged.
  std::string shown = text;
  if (shown.size() > 7) shown[7] = ' ';
  return shown;
}

}  // namespace

// Compares each reported text against every table text as shown. Only a single match replaces the
// reported code with the table name. With no match or several matches, r.codes[i] stays, so
// r.codes must hold at least as many entries as r.texts.
Codes wordings(const CheckResult& r) {
  Codes names;
  for (std::size_t i = 0; i < r.texts.size(); ++i) {
    std::string name = r.codes[i];
    int matches = 0;
    for (int m = 0; m < eel::kMsgCount; ++m) {
      if (as_shown(eel::kMessageTexts[m]) != r.texts[i]) continue;
      if (++matches == 1) name = kNames[m];
    }
    names.push_back(matches == 1 ? name : r.codes[i]);
  }
  return names;
}

// Compares texts exactly, without as_shown. When no entry matches, the name is the text's first
// seven characters. When several entries match, the last in table order wins.
Codes block_wordings(const CheckResult& r) {
  Codes names;
  for (const std::string& text : r.texts) {
    std::string name = text.substr(0, 7);
    for (int m = 0; m < eel::kMsgCount; ++m)
      if (text == eel::kMessageTexts[m]) name = kNames[m];
    names.push_back(name);
  }
  return names;
}

// The context is taken by value, so whatever the check writes into it never reaches the caller's
// row.
Codes run_dslw_block(DslwBlockCheck check, const Rec& block, eel::DslwContext c, const BlockOptions& options) {
  return block_wordings(run_block(check, block, c, eel::kMessages, options));
}

void expect_block_rows(DslwBlockCheck check, const std::vector<DslwBlockRow>& rows) {
  for (const DslwBlockRow& r : rows) {
    SCOPED_TRACE(std::string(r.what) + " in version " + std::to_string(r.context.version));
    EXPECT_EQ(run_dslw_block(check, r.block, r.context), r.codes);
  }
}

// Under both flag settings, the whole block must pass and a block one byte short must give only
// too_short. A block passing this therefore has the same least length with TVR_FLAG_SHORT as
// without. Byte 3 is then overwritten to break the identifier, with flags 0.
void expect_fixed_length(DslwBlockCheck check, const Rec& block, const eel::DslwContext& c, const char* too_short,
                         const char* wrong_id) {
  SCOPED_TRACE(block.at(0, 4) + " of version " + std::to_string(c.version));
  for (const int flags : {0, static_cast<int>(TVR_FLAG_SHORT)}) {
    EXPECT_EQ(run_dslw_block(check, block, c, {.flags = flags}), Codes());
    EXPECT_EQ(run_dslw_block(check, block, c, {.flags = flags, .remaining = block.size() - 1}), Codes({too_short}));
  }
  EXPECT_EQ(run_dslw_block(check, with(block, 3, "X"), c), Codes({wrong_id}));
}

Codes dslw_wordings(const Rec& rec, int kind, const char* timestamp, int flags, int length) {
  const CheckResult r = check_dslw(rec, kind, timestamp, flags);
  // A negative length means the whole record is expected to be consumed.
  EXPECT_EQ(r.length, length < 0 ? rec.size() : length);
  return wordings(r);
}

CheckResult check_dslw(const Rec& rec, int kind, const char* timestamp, int flags) {
  return run_check(tvr_dtval_eel_dslw, rec, {.flags = flags, .sender_kind = kind, .timestamp = timestamp});
}

// The flag strings are looked up by gd. A gd missing from the map makes at throw
// std::out_of_range.
std::string v07_flags(int gd) {
  static const std::map<int, std::string> kFlags = {
      {1, "JJJJNNNNNNNNNNNNJN"},  {2, "JJJJNJNJNNNNNNNNJN"},  {3, "JJNNNNNNNJNNNNNNJN"},
      {4, "JJNNNNNNNNNNNNNNJN"},  {11, "JJJJNNNNNNNNNJNNJN"}, {12, "JJJJNNNNNNNNNJNNJN"},
      {21, "JJJJNNNNJNNNNNNNJN"}, {22, "JJJJNNNNJNNNNJNNJN"}, {23, "JJJJNJNJJNNNNNNNJN"},
      {31, "JJJJNNNNNNNNNJNNJN"}, {41, "JJNNNNNNNNJNNNNNJN"}, {51, "JJNNNNNNNNNNJNNNJN"},
      {61, "JJNNNNNNNNJNNNNNJN"}, {71, "JJNNNNNNNNNJNNNNJN"},
  };
  return kFlags.at(gd);
}

std::string v08_flags(int gd) {
  static const std::map<int, std::string> kFlags = {
      {1, "JJJJNNNNNNNNNNNNJN"},  {2, "JJNNNNNJNNNNNNNNJN"},  {3, "JJNNNNNNNJNNNNNNJN"},
      {11, "JJJJNNNNNNNNNJNNJN"}, {12, "JJJJNNNNNNNNNJNNJN"}, {21, "JJJJNNNNJNNNNNNNJN"},
      {22, "JJJJNNNNJNNNNJNNJN"}, {23, "JJNNNNNJJNNNNNNNJN"}, {31, "JJJJNNNNNNNNNJNNJN"},
      {41, "JJNNNNNNNNJNNNNNJN"}, {42, "JJNNNJNNNNNNNNNNJN"}, {51, "JJNNNNNNNNNNJNNNJN"},
      {61, "JJNNNNNNNNJNNNNNJN"}, {62, "JJNNNJNNNNNNNNNNJN"}, {71, "JJNNNNNNNNNJNNNNJN"},
      {99, "JJNNNNNNNNNNNNNNJN"},
  };
  return kFlags.at(gd);
}

// Takes flags by value and writes each change at the index of its MmFlag. If a flag is listed
// twice, the later pair wins.
std::string changed(std::string flags, std::initializer_list<std::pair<MmFlag, char>> changes) {
  for (const auto& [flag, value] : changes) flags[static_cast<std::size_t>(flag)] = value;
  return flags;
}

// substr stops at the end of the record, so a length past it copies the whole record.
Rec first_bytes(const Rec& rec, int length) {
  return Rec(0).append(rec.str().substr(0, static_cast<std::size_t>(length)));
}

Codes fixed_part_codes(const Rec& fixed, int kind, const char* timestamp) {
  static const Codes kMissing = {"DSLW212_", "DSLW222_", "DSLW231_", "DSLW241_", "DSLW251_", "DSLW261_",
                                 "DSLW261_dot_", "DSLW271_", "DSLW281_", "DSLW291_", "DSLW301_", "DSLW321_",
                                 "DSLW331_", "DSLW341_", "DSLW351_", "DSLW361", "DSLW371", "DSLW384", "DSLW394",
                                 // version 06's DBAV, and the missing blocks of version 05
                                 "DSLW311_", "DSLW202", "DSLW212", "DSLW221", "DSLW231", "DSLW241", "DSLW251",
                                 "DSLW261", "DSLW271", "DSLW281", "DSLW291", "DSLW301", "DSLW311", "DSLW321",
                                 "DSLW331", "DSLW341", "DSLW351"};
  const CheckResult r = check_dslw(fixed, kind, timestamp);
  Codes names = wordings(r);
  // Only the last name is dropped, and only when fewer than 9 errors were counted and that name is
  // one of kMissing's codes. For example, DSLW384 last among three errors is removed, while the
  // same code among nine is kept.
  if (!names.empty() && r.count < 9 && std::find(kMissing.begin(), kMissing.end(), names.back()) != kMissing.end())
    names.pop_back();
  return names;
}

}  // namespace tvr::testkit
