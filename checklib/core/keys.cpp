#include "core/keys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tables/abgabegrund.h"
#include "core/tables/beitragsgruppe.h"
#include "core/tables/beitragsgruppe_personengruppe.h"
#include "core/tables/code_bitmap.h"
#include "core/tables/code_ranges.h"
#include "core/tables/dienststellen_list1.h"
#include "core/tables/dienststellen_list2.h"
#include "core/tables/eb_wert_names.h"
#include "core/tables/former_staatsangehoerigkeit.h"
#include "core/tables/kldb2010_codes.h"
#include "core/tables/personengruppe.h"
#include "core/tables/taetigkeit_old_codes.h"
#include "core/text.h"
#include "core/word_fields.h"

namespace tvr {
namespace {

// ---- value names of an earnings certificate -------------------------------------
// Every value of a certificate month has its name checked, so the names are
// found by a table of slots rather than a search through the list: a name is
// its 15-byte field (blanks behind it) read as two words, the second
// overlapping the first by one byte, so that the field matches a name exactly
// when both words are equal; each name stands in the slot a hash of the words
// gives, or in the next free one after it, and a lookup compares from that
// slot on until a free slot (a first word of zero bytes, which no name has).
constexpr int kEbWertNameWidth = 15;
constexpr int kEbWertTailOffset = kEbWertNameWidth - 8;
constexpr std::size_t kEbWertSlotCount = 256;

struct EbWertKey {
  std::uint64_t head;
  std::uint64_t tail;
};

// Eight bytes of the blank-padded name from `at` as words::load reads them.
constexpr std::uint64_t eb_wert_word(std::string_view name, std::size_t at) noexcept {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto byte =
        static_cast<std::uint64_t>(static_cast<unsigned char>(at + i < name.size() ? name[at + i] : ' '));
    word |= byte << (std::endian::native == std::endian::little ? 8 * i : 8 * (7 - i));
  }
  return word;
}

constexpr std::size_t eb_wert_slot(const EbWertKey& key) noexcept {
  const std::uint64_t mixed = (key.head ^ (key.tail * 0x9E3779B97F4A7C15ULL)) * 0xC2B2AE3D27D4EB4FULL;
  return static_cast<std::size_t>(mixed >> 56) % kEbWertSlotCount;
}

constexpr std::array<EbWertKey, kEbWertSlotCount> eb_wert_slots() noexcept {
  std::array<EbWertKey, kEbWertSlotCount> slots{};
  for (std::string_view name : tables::kEbWertNames) {
    const EbWertKey key{eb_wert_word(name, 0), eb_wert_word(name, kEbWertTailOffset)};
    std::size_t slot = eb_wert_slot(key);
    while (slots[slot].head != 0) slot = (slot + 1) % kEbWertSlotCount;
    slots[slot] = key;
  }
  return slots;
}
constexpr std::array<EbWertKey, kEbWertSlotCount> kEbWertSlots = eb_wert_slots();

// Padding with blanks finds the trimmed name only when no name ends in a blank
// or is longer than the field; a free slot ends every lookup.
constexpr bool eb_wert_names_fit() noexcept {
  for (std::string_view name : tables::kEbWertNames) {
    if (name.empty() || name.size() > static_cast<std::size_t>(kEbWertNameWidth) || name.back() == ' ')
      return false;
  }
  return tables::kEbWertNames.size() < kEbWertSlotCount;
}
static_assert(eb_wert_names_fit());

// ---- period dates that may be missing ----------------------------------------
// A report period date that the caller does not have is passed as -1.
constexpr int kNoDate = -1;

constexpr bool is_no_date(int date) noexcept { return date == kNoDate; }

// True when the period date lies before the cut-off; a missing date counts as
// before every cut-off.
constexpr bool before_cutoff(int date, int cutoff) noexcept { return is_no_date(date) || date < cutoff; }

constexpr unsigned char byte_at(const char* text, int i) noexcept {
  return static_cast<unsigned char>(text[i]);
}

constexpr int digit_at(const char* text, int i) noexcept { return byte_at(text, i) - '0'; }

// The value of n digit characters (the caller has tested them).
int digits_value(const char* text, int n) noexcept {
  int value = 0;
  for (int i = 0; i < n; ++i) value = value * 10 + digit_at(text, i);
  return value;
}

// ---- contribution groups -------------------------------------------------------

// The digits of the four places KV RV AV PV as one set: bit 10 * place + digit.
// A Beitragsgruppe fits a set of allowed digits when its four digits are in it.
using PlaceDigits = std::uint64_t;

constexpr PlaceDigits place_digits(tables::DigitSet kv, tables::DigitSet rv, tables::DigitSet av,
                                   tables::DigitSet pv) noexcept {
  return PlaceDigits{kv} | PlaceDigits{rv} << 10 | PlaceDigits{av} << 20 | PlaceDigits{pv} << 30;
}

// The four digits of the Beitragsgruppe as place digits; 0 when a byte is no digit.
PlaceDigits given_place_digits(const char* beitragsgruppe4) noexcept {
  PlaceDigits given = 0;
  for (int place = 0; place < 4; ++place) {
    const unsigned digit = static_cast<unsigned>(digit_at(beitragsgruppe4, place));
    if (digit > 9) return 0;
    given |= PlaceDigits{1} << (10 * place + static_cast<int>(digit));
  }
  return given;
}

constexpr bool fits(PlaceDigits given, PlaceDigits allowed) noexcept {
  return given != 0 && (given & ~allowed) == 0;
}

// The digits allowed in each place, by date: the table's windows cut the dates
// into stretches on which every place keeps one digit set. Built from the table
// at compile time: each stretch's start and its digits (the first entry of a
// place that holds on that date wins, as in the table's reading).
struct DigitsFrom {
  int from;
  PlaceDigits allowed;
};
constexpr std::size_t kMaxStretches = 2 * tables::kBeitragsgruppeDigits.size() + 1;

consteval PlaceDigits allowed_digits_on(int date) {
  tables::DigitSet sets[4] = {tables::kNoDigits, tables::kNoDigits, tables::kNoDigits, tables::kNoDigits};
  for (const tables::BeitragsgruppeDigits& entry : tables::kBeitragsgruppeDigits) {
    tables::DigitSet& set = sets[entry.place];
    if (set == tables::kNoDigits && tables::in_window(entry.window, date)) set = entry.digits;
  }
  return place_digits(sets[0], sets[1], sets[2], sets[3]);
}

struct DigitStretches {
  std::array<DigitsFrom, kMaxStretches> stretch{};
  std::size_t count = 0;
};

consteval DigitStretches digit_stretches() {
  // The starts: the open start, and every window bound inside the dates.
  std::array<int, kMaxStretches> starts{};
  std::size_t n = 0;
  starts[n++] = tables::kOpenStart;
  for (const tables::BeitragsgruppeDigits& entry : tables::kBeitragsgruppeDigits) {
    if (entry.window.from != tables::kOpenStart) starts[n++] = entry.window.from;
    if (entry.window.before != tables::kOpenEnd) starts[n++] = entry.window.before;
  }
  std::sort(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(n));
  DigitStretches result;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && starts[i] == starts[i - 1]) continue;
    result.stretch[result.count++] = {starts[i], allowed_digits_on(starts[i])};
  }
  return result;
}
constexpr DigitStretches kDigitStretches = digit_stretches();

PlaceDigits allowed_digits(int date) noexcept {
  std::size_t i = kDigitStretches.count - 1;
  while (date < kDigitStretches.stretch[i].from) --i;  // the first stretch opens at the start
  return kDigitStretches.stretch[i].allowed;
}

// The Personengruppen are three-digit codes: the first row of each in the fit
// table and in the list of groups.
constexpr int kPersonengruppeCodes = 1000;
constexpr auto kFirstFitRow =
    tables::first_rows_by_code<kPersonengruppeCodes>(tables::kBeitragsgruppeFits, &tables::BeitragsgruppeFit::personengruppe);
constexpr auto kPersonengruppeRow = tables::first_rows_by_code<kPersonengruppeCodes>(
    tables::kPersonengruppen, &tables::PersonengruppeEntry::personengruppe);

// The allowed digits of each fit row.
consteval std::array<PlaceDigits, tables::kBeitragsgruppeFits.size()> fit_row_digits() {
  std::array<PlaceDigits, tables::kBeitragsgruppeFits.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const tables::BeitragsgruppeFit& row = tables::kBeitragsgruppeFits[i];
    rows[i] = place_digits(row.kv, row.rv, row.av, row.pv);
  }
  return rows;
}
constexpr std::array<PlaceDigits, tables::kBeitragsgruppeFits.size()> kFitRowDigits = fit_row_digits();

// The index of the fit row of a Personengruppe valid on the date, or -1. The
// rows of one group stand together in the table.
int beitragsgruppe_fit_row(int personengruppe, int date) noexcept {
  if (personengruppe < 0 || personengruppe >= kPersonengruppeCodes) return -1;
  const int first = kFirstFitRow[static_cast<std::size_t>(personengruppe)];
  if (first < 0) return -1;
  for (std::size_t i = static_cast<std::size_t>(first);
       i < tables::kBeitragsgruppeFits.size() &&
       tables::kBeitragsgruppeFits[i].personengruppe == personengruppe;
       ++i) {
    if (tables::in_window(tables::kBeitragsgruppeFits[i].window, date)) return static_cast<int>(i);
  }
  return -1;
}

// ---- occupation key ---------------------------------------------------------------
// Positions are 1-based as the key is described: digits 1-5 the occupation
// (type or code), digits 6-9 the further features of the new form.

using Key = TaetigkeitsschluesselResult;

// From this date the reports carry the new form of the occupation key.
constexpr int kNewFormFrom = 20111201;
// From this date a new-form key of a few Personengruppen may leave digits 1-5
// blank.
constexpr int kBlankOccupationFrom = 20141201;

// The reasons (Abgabegrund) of the reports whose period is judged by its first
// date alone.
constexpr bool in_reason_group(int abgabegrund) noexcept {
  return (abgabegrund >= 10 && abgabegrund <= 13) || abgabegrund == 20 ||
         (abgabegrund >= 60 && abgabegrund <= 63);
}

// The Personengruppen whose new-form key may leave digits 1-5 blank.
constexpr bool may_leave_occupation_blank(int personengruppe) noexcept {
  return personengruppe == 107 || personengruppe == 111 || personengruppe == 204;
}

// The Personengruppen that may carry the fifth digit 0 in the old form.
constexpr bool may_have_fifth_digit_zero(int personengruppe) noexcept {
  return personengruppe == 207 || personengruppe == 208;
}

// Digits 6-9 of the new form: school leaving level 1-4 or 9, vocational
// training 1-6 or 9, temporary agency work 1 or 2, contract form 1-4. The
// caller has tested that they are digits; the four set tests are one AND.
constexpr tables::DigitSet kNewFormFeatures[4] = {tables::digit_set("1-4, 9"), tables::digit_set("1-6, 9"),
                                                  tables::digit_set("1-2"), tables::digit_set("1-4")};

bool has_new_form_features(const char* key) noexcept {
  const auto in_set = [key](int i) noexcept {
    return static_cast<unsigned>(kNewFormFeatures[i]) >> digit_at(key, 5 + i);
  };
  return (in_set(0) & in_set(1) & in_set(2) & in_set(3) & 1u) != 0;
}

// The lists of occupation codes and former nationality keys as bitmaps.
constexpr auto kOldOccupationCodes = tables::bitmap_of<1000>(tables::kTaetigkeitOldCodes);
constexpr auto kKldb2010Codes = tables::bitmap_of<100000>(tables::kKldb2010Codes);
constexpr auto kFormerStaatsangehoerigkeit = tables::bitmap_of<1000>(tables::kFormerStaatsangehoerigkeit);

bool is_old_occupation_code(int code) noexcept {
  return code > 0 && tables::in_bitmap(kOldOccupationCodes, code);
}

// The fifth digit of the old form: 0 only for some Personengruppen, 1-7 always,
// 8 and 9 never. 0 when it passes, else the key's error code.
TaetigkeitsschluesselResult check_old_form_fifth_digit(const char* key, int personengruppe) noexcept {
  const int digit = digit_at(key, 4);
  if (digit == 0 && !may_have_fifth_digit_zero(personengruppe)) return Key::fifth_digit_0;
  if (digit >= 8) return Key::fifth_digit_8_or_9;
  return Key::valid;
}

// A nine-character key read in one word and its ninth byte: whether digits
// 1-5 (the occupation) and 6-9 (the features) are digits, and the value of
// digits 1-5 when they are.
struct KeyDigits {
  bool occupation_digits;
  bool features_digits;
  int occupation;  // -1 when digits 1-5 are not all digits
};

KeyDigits read_key_digits(const char* key9) noexcept {
  const std::uint64_t w = words::load(key9);
  const std::uint64_t others = words::non_digit_bytes(w);
  KeyDigits key{};
  key.occupation_digits = (others & words::first_bytes(5)) == 0;
  key.features_digits = (others & ~words::first_bytes(5)) == 0 && is_digit(key9[8]);
  key.occupation = key.occupation_digits ? words::eight_digits_value(words::digits_to_end(w, 5)) : -1;
  return key;
}

// Whether the period lies before the new form: judged by its first date alone
// for the reasons of in_reason_group, else by both dates. ("The second date
// after 20111200" is the same as "not before 20111201".) A period without
// dates fits either form; the callers test that first.
bool period_before_new_form(int first_date, int second_date, int abgabegrund) noexcept {
  if (in_reason_group(abgabegrund)) return before_cutoff(first_date, kNewFormFrom);
  return before_cutoff(first_date, kNewFormFrom) && before_cutoff(second_date, kNewFormFrom);
}

// The features and the period of a new-form key: valid_new when it fits,
// features_out_of_range or form_not_fit_period.
TaetigkeitsschluesselResult new_form_result(const char* key, int first_date, int second_date,
                                            int abgabegrund) noexcept {
  if (!has_new_form_features(key)) return Key::features_out_of_range;
  if (is_no_date(first_date) && is_no_date(second_date)) return Key::valid_new;
  return period_before_new_form(first_date, second_date, abgabegrund) ? Key::form_not_fit_period
                                                                      : Key::valid_new;
}

// The period of an old-form key: valid when it fits, else form_not_fit_period.
TaetigkeitsschluesselResult old_form_result(int first_date, int second_date, int abgabegrund) noexcept {
  if (is_no_date(first_date) && is_no_date(second_date)) return Key::valid;
  return period_before_new_form(first_date, second_date, abgabegrund) ? Key::valid : Key::form_not_fit_period;
}

}  // namespace

// ---- contribution and person groups -----------------------------------------

BeitragsgruppeReading read_beitragsgruppe(const char* beitragsgruppe4) noexcept {
  BeitragsgruppeReading reading;
  reading.place_digits = given_place_digits(beitragsgruppe4);
  reading.all_nines = std::string_view(beitragsgruppe4, 4) == "9999";
  return reading;
}

BeitragsgruppeReading beitragsgruppe_of_digits(int kv, int rv, int av, int pv) noexcept {
  BeitragsgruppeReading reading;
  reading.place_digits = PlaceDigits{1} << kv | PlaceDigits{1} << (10 + rv) | PlaceDigits{1} << (20 + av) |
                         PlaceDigits{1} << (30 + pv);
  reading.all_nines = kv == 9 && rv == 9 && av == 9 && pv == 9;
  return reading;
}

int check_beitragsgruppe(const BeitragsgruppeReading& beitragsgruppe, int check_date) noexcept {
  if (beitragsgruppe.all_nines) return 0;
  return fits(beitragsgruppe.place_digits, allowed_digits(check_date)) ? 0 : -1;
}

int check_beitragsgruppe_for_personengruppe(const BeitragsgruppeReading& beitragsgruppe, int personengruppe,
                                            int check_date) noexcept {
  const int row = beitragsgruppe_fit_row(personengruppe, check_date);
  if (row < 0) return 0;
  return fits(beitragsgruppe.place_digits, kFitRowDigits[static_cast<std::size_t>(row)]) ? 0 : -1;
}

int check_beitragsgruppe(const char* beitragsgruppe4, int check_date) noexcept {
  if (beitragsgruppe4 == nullptr) return -1;
  return check_beitragsgruppe(read_beitragsgruppe(beitragsgruppe4), check_date);
}

int check_beitragsgruppe_for_personengruppe(const char* beitragsgruppe4, int personengruppe,
                                            int check_date) noexcept {
  if (beitragsgruppe4 == nullptr) return beitragsgruppe_fit_row(personengruppe, check_date) < 0 ? 0 : -1;
  return check_beitragsgruppe_for_personengruppe(read_beitragsgruppe(beitragsgruppe4), personengruppe,
                                                 check_date);
}

int check_personengruppe(int personengruppe, int check_date) noexcept {
  if (personengruppe < 0 || personengruppe >= kPersonengruppeCodes) return 1;
  const int row = kPersonengruppeRow[static_cast<std::size_t>(personengruppe)];
  if (row < 0) return 1;
  return tables::in_window(tables::kPersonengruppen[static_cast<std::size_t>(row)].window, check_date) ? 0 : 1;
}

int is_valid_abgabegrund(int abgabegrund) noexcept {
  return tables::in_index(tables::kAbgabegrundIndex, abgabegrund) ? 1 : 0;
}

// ---- occupation key -----------------------------------------------------------

TaetigkeitsschluesselResult check_taetigkeitsschluessel(const char* key9, int first_date, int second_date,
                                                        int abgabegrund, int personengruppe) noexcept {
  if (key9 == nullptr) return Key::not_a_key;
  const KeyDigits digits = read_key_digits(key9);
  const bool features_are_digits = digits.features_digits;

  if (!digits.occupation_digits) {
    // Only the new-form key of a few Personengruppen may leave digits 1-5
    // blank, and only for a period that reaches the date from which that is
    // allowed.
    if (is_blank(key9, 5) == 0 || !may_leave_occupation_blank(personengruppe)) return Key::not_a_key;
    if (!is_no_date(first_date) && before_cutoff(first_date, kBlankOccupationFrom) &&
        before_cutoff(second_date, kBlankOccupationFrom))
      return Key::not_a_key;
    if (!features_are_digits) return Key::not_a_key;
    return new_form_result(key9, first_date, second_date, abgabegrund);
  }

  if (features_are_digits) {
    if (is_kldb_code(digits.occupation) == 0) return Key::unknown_occupation;
    return new_form_result(key9, first_date, second_date, abgabegrund);
  }

  // Old form: positions 6-9 are not tested here.
  if (!is_old_occupation_code(digits_value(key9, 3))) return Key::unknown_occupation;
  if (const auto fifth = check_old_form_fifth_digit(key9, personengruppe); fifth != Key::valid) return fifth;
  return old_form_result(first_date, second_date, abgabegrund);
}

TaetigkeitsschluesselResult check_taetigkeitsschluessel_old(const char* key9, int personengruppe) noexcept {
  if (key9 == nullptr || is_numeric(key9, 5) == 0) return Key::unknown_occupation;
  if (!is_old_occupation_code(digits_value(key9, 3))) return Key::unknown_occupation;
  if (is_blank(key9 + 5, 4) == 0) return Key::features_not_blank;
  return check_old_form_fifth_digit(key9, personengruppe);
}

TaetigkeitsschluesselResult check_taetigkeitsschluessel_new(const char* key9) noexcept {
  if (key9 == nullptr || is_numeric(key9, 9) == 0) return Key::not_a_key;
  if (is_kldb_code(digits_value(key9, 5)) == 0) return Key::unknown_occupation;
  return has_new_form_features(key9) ? Key::valid : Key::features_out_of_range;
}

int is_kldb_code(int code) noexcept { return code > 0 && tables::in_bitmap(kKldb2010Codes, code) ? 1 : 0; }

// ---- office keys, nationality keys, value names -------------------------------

int is_dienststellenschluessel(int key) noexcept {
  return std::ranges::binary_search(tables::kDienststellenList1, key) ? 1 : 0;
}

int is_dienststellenschluessel_text(const char* key3) noexcept {
  if (key3 == nullptr || is_numeric(key3, 3) == 0) return 0;
  return std::ranges::binary_search(tables::kDienststellenList2, digits_value(key3, 3)) ? 1 : 0;
}

int is_former_staatsangehoerigkeit(int key, int /*unused*/) noexcept {
  return tables::in_bitmap(kFormerStaatsangehoerigkeit, key) ? 1 : 0;
}

int is_eb_wert_name(const char* field15) noexcept {
  if (field15 == nullptr) return 0;
  const EbWertKey key{words::load(field15), words::load(field15 + kEbWertTailOffset)};
  for (std::size_t slot = eb_wert_slot(key); kEbWertSlots[slot].head != 0;
       slot = (slot + 1) % kEbWertSlotCount) {
    if (kEbWertSlots[slot].head == key.head && kEbWertSlots[slot].tail == key.tail) return 1;
  }
  return 0;
}

}  // namespace tvr
