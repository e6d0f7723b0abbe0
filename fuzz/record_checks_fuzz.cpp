// libFuzzer harness of the library's core checks and the DEUEV record checks:
// the first input byte chooses a target from kTargets, the rest of the input
// is the target's. Built without libFuzzer (TVR_FUZZ_REPLAY) it replays the
// input files it is given. Each target hands the bytes to checks the way a
// record check would, so that any read or write outside the given bytes, any
// undefined behaviour and any crash shows up under the sanitizers. A new
// DEUEV export is one more row of its export list; a new procedure has a
// harness of its own (eel_fuzz.cpp) over record_fuzz_kit.h, so that the
// targets and seeds of this one stay as they are.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "core/countries.h"
#include "core/names.h"
#include "core/record_view.h"
#include "core/text.h"
#include "record_fuzz_kit.h"
#include "tvrdtval.h"

namespace {

using tvr::PaddedView;
using tvr::fuzzkit::CallParams;
using tvr::fuzzkit::exact_copy;
using tvr::fuzzkit::ExportRow;
using tvr::fuzzkit::ExportSet;
using tvr::fuzzkit::Input;
using tvr::fuzzkit::make_block;
using tvr::fuzzkit::put;
using tvr::fuzzkit::run_one_of_two;
using tvr::fuzzkit::take_call_params;
using tvr::fuzzkit::Target;
using tvr::fuzzkit::Template;

// The processing dates at which the text rules switch, and values around them.
constexpr int kDates[] = {0,        20100531, 20100600, 20100601, 20131201, 20140601,
                          20141200, 20141201, 20150601, 20180701, 99991231, -1};

// ---- targets ----------------------------------------------------------------

void fuzz_charset_conv(Input in, int) {
  const int from = static_cast<std::int8_t>(in.take());
  const int to = static_cast<std::int8_t>(in.take());
  const int cut = in.take();
  const int size = in.rest_size();
  auto buffer = exact_copy(in.rest(), size);
  auto* bytes = reinterpret_cast<unsigned char*>(buffer.get());
  // The whole buffer, a shorter length, and the edge values of the length.
  tvr_dtval_charset_conv(from, to, bytes, size);
  tvr_dtval_charset_conv(from, to, bytes, size > cut ? size - cut : 0);
  tvr_dtval_charset_conv(from, to, nullptr, size);
  tvr_dtval_charset_conv(from, to, bytes, -cut);
}

struct TextParams {
  int charset;
  int date;
  int mode;
};

// Every text rule and field check on one field of the given width.
void text_rules_on_field(const char* field, int width, const TextParams& p) {
  const int length = tvr::trimmed_length(field, width);
  tvr::has_three_equal_leading_letters(field, length);
  tvr::has_doubled_special_char(field, length, p.date);
  tvr::has_split_digits(field, length);
  tvr::has_digits_without_blank_before(field, length);
  tvr::has_bad_char_after_leading_digits(field, length, p.mode, p.charset, p.date);
  tvr::has_bad_char_before_digits(field, length, p.charset);
  tvr::has_bad_dot(field, length);
  tvr::has_dot_not_after_letter(field, length, p.charset);
  tvr::has_dot_not_after_letter_or_digit(field, length, p.charset);
  tvr::has_blank_next_to_hyphen(field, length);
  tvr::check_reference_chars(field, width);
  tvr::check_email(field, width, p.charset);
  tvr::equal_nocase(p.charset, field, length, field + width / 2, width - width / 2);
  constexpr char kWord[] = "unbekannt";
  const int n = width < 9 ? width : 9;
  tvr::compare_prefix_nocase(field, kWord, n);
  tvr::is_blank(field, width);
  tvr::is_numeric(field, width);
  tvr::is_telephone_number(field, length);
  tvr::only_letters_digits(field, length);
}

// The fields of a record read through a blank-padded view of N bytes.
template <int N>
void text_rules_through_view(const Input& in, int offset_seed, const TextParams& p) {
  const PaddedView<N> view(in.rest(), in.rest_size());
  constexpr int kWidths[] = {1, 2, 3, 4, 9, 10, 20, 30, 33, 34, 40};
  for (int width : kWidths) {
    if (width > N) break;
    const int offset = offset_seed % (N - width + 1);
    auto field = exact_copy(view.at(offset), width);
    text_rules_on_field(field.get(), width, p);
  }
}

void fuzz_text_rules(Input in, int) {
  const std::uint8_t charset_byte = in.take();
  TextParams p{};
  p.charset =
      charset_byte % 3 == 0 ? 1 : (charset_byte % 3 == 1 ? 2 : static_cast<std::int8_t>(charset_byte));
  p.date = kDates[in.take() % std::size(kDates)];
  p.mode = static_cast<std::int8_t>(in.take()) % 4;
  const int offset_seed = in.take();
  // The raw bytes as one field, exactly sized.
  const int size = in.rest_size();
  auto whole = exact_copy(in.rest(), size);
  text_rules_on_field(whole.get(), size, p);
  text_rules_through_view<8>(in, offset_seed, p);
  text_rules_through_view<40>(in, offset_seed, p);
  text_rules_through_view<125>(in, offset_seed, p);
}

// The name, place and street checks on the fields of an address block read
// through a blank-padded view, each field also as an exactly sized copy.
void fuzz_name_checks(Input in, int) {
  const std::uint8_t charset_byte = in.take();
  const int charset = charset_byte % 2 == 0 ? 1 : 2;
  const int date = kDates[in.take() % std::size(kDates)];
  const int mode = in.take() % 3;
  const int flag = in.take() % 2;
  const int kind = static_cast<int>(in.take() % 16);
  const PaddedView<256> block(in.rest(), in.rest_size());
  // Offsets and widths as the name and address blocks lay them out.
  auto at = [&](int offset, int width) { return exact_copy(block.at(offset), width); };
  tvr::check_familienname(at(0, 30).get(), 30, charset, date, kind);
  tvr::check_vorname(at(30, 30).get(), 30, flag, charset, date);
  tvr::check_vorsatzwort(at(60, 20).get(), 20, charset);
  tvr::check_namenszusatz(at(80, 20).get(), 20, charset);
  tvr::check_namenstitel(at(100, 20).get(), 20, charset);
  tvr::check_adrzu(at(120, 40).get(), 40, charset);
  tvr::check_strasse(at(160, 33).get(), 33, mode, charset, date);
  tvr::check_hausnummer(at(193, 9).get(), 9, charset);
  tvr::check_ort(at(202, 34).get(), 34, mode, charset);
  tvr::check_agort(at(202, 34).get(), 34, 0, charset);
  tvr::check_geburtsort(at(202, 34).get(), 34, charset, flag, date);
  // The whole input as one field of each check, at its own width.
  const int size = in.rest_size();
  auto whole = exact_copy(in.rest(), size);
  const char* w = whole.get();
  tvr::check_familienname(w, size, charset, date, kind);
  tvr::check_vorname(w, size, flag, charset, date);
  tvr::check_vorsatzwort(w, size, charset);
  tvr::check_namenszusatz(w, size, charset);
  tvr::check_namenstitel(w, size, charset);
  tvr::check_adrzu(w, size, charset);
  tvr::check_strasse(w, size, mode, charset, date);
  tvr::check_hausnummer(w, size, charset);
  tvr::check_ort(w, size, mode, charset);
  tvr::check_agort(w, size, 0, charset);
  tvr::check_geburtsort(w, size, charset, flag, date);
}

// Country code, state key and postcode of an address: the code field of 3
// bytes, the postcode of 10, the key of 3, each exactly sized.
void fuzz_country_checks(Input in, int) {
  const int charset = in.take() % 2 == 0 ? 1 : 2;
  const int date = kDates[in.take() % std::size(kDates)];
  const int foreign = in.take() % 2;
  const PaddedView<32> block(in.rest(), in.rest_size());
  auto code = exact_copy(block.at(0), 3);
  int length = 3;
  int kind = 0;
  tvr::check_laenderkennzeichen(code.get(), &length, &kind, date);
  auto postcode = exact_copy(block.at(3), 10);
  tvr::check_postleitzahl(postcode.get(), 10, code.get(), length, charset, date);
  tvr::check_postleitzahl_flagged(postcode.get(), 10, foreign, charset, 0);
  tvr::is_sepa_country_code(code.get(), kind);
  auto key_text = exact_copy(block.at(13), 3);
  int key = 0;
  char out[3];
  int out_length = 0;
  tvr::staatsschluessel_to_kennzeichen(key_text.get(), &key, out, &out_length, 0);
  tvr::check_staatsschluessel(key, date);
  tvr::check_staatsschluessel(static_cast<std::int8_t>(block.byte(16)) * 1000 + key, date);
  // The whole input as a country code and as a postcode of its own width.
  const int size = in.rest_size();
  auto whole = exact_copy(in.rest(), size);
  length = size;
  tvr::check_laenderkennzeichen(whole.get(), &length, &kind, date);
  tvr::check_postleitzahl(whole.get(), size, whole.get(), size > 3 ? 3 : size, charset, date);
  tvr::check_postleitzahl_flagged(whole.get(), size, foreign, charset, 0);
}

// ---- DEUEV record checks ----------------------------------------------------

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "insured/dua/exports.def"
#include "export_rows.inc"
};
// Every DEUEV export, the DSME check also with the negated length.
constexpr ExportSet kDua{kExports, tvr_dtval_dua_dsme};

// The raw bytes as a record of every DEUEV record type.
void fuzz_dua_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kDua); }

// A valid DSME of version 04 with DBME, DBNA, DBGB and DBAN: the fuzzer's
// bytes patch it, so that the checks deep in the fixed part and the chain run.
std::string dsme_template() {
  std::string r(559, ' ');
  put(r, 0, "DSMEDEUEV12345671");
  put(r, 24, "47110002");
  put(r, 39, "0420190601080000000000");
  put(r, 61, "00");
  put(r, 75, "0A12345671");
  put(r, 112, "47110002");
  put(r, 162, "10110000JJJJNNNNNN");
  put(r, 183, "N");
  put(r, 188, "N");
  put(r, 190, "00000000000000000000");
  put(r, 212, "PROD001MOD00001DSID0000000000000000000000000001");
  put(r, 259, "12345671");
  put(r, 359, "N");
  std::string dbme(147, ' ');
  put(dbme, 0, "DBMEN 201906010000000000 0000001111431021111WN0N");
  std::string dbna(125, ' ');
  put(dbna, 0, "DBNAMustermann");
  put(dbna, 34, "Max");
  std::string dbgb(117, ' ');
  put(dbgb, 0, "DBGBMustermann");
  put(dbgb, 74, "19850715MBerlin");
  std::string dban(133, ' ');
  put(dban, 0, "DBAND  10115");
  put(dban, 17, "Berlin");
  put(dban, 51, "Hauptstrasse");
  put(dban, 84, "1");
  return r + dbme + dbna + dbgb + dban;
}

// Valid DSMEs that carry the further blocks: the accident-insurance block of
// versions 04 (two entries) and 01, DBEU with DBVR, DBKS, DBSV, DBRG, DBSO,
// DBKV (a change of health insurer) and DBKS with DBBM.
std::string dsme_further_template(int which) {
  const std::string base = dsme_template();
  std::string fixed = base.substr(0, 559);
  put(fixed, 63, "65150785M012");
  const std::string dbme = base.substr(559, 147);
  const std::string dbna = base.substr(706, 125);
  const std::string dbgb = base.substr(831, 117);
  const std::string dban = base.substr(948, 133);
  const std::string uv_entry = make_block(71, {{3, "01064065"}, {18, "123456"}, {38, "01064065"}, {53, "01"}, {61, "001000"}});
  switch (which % 9) {
    case 0:
      put(fixed, 162, "00092");
      put(fixed, 170, "JNNNNJNNNN");
      return fixed + make_block(147, {{0, "DBMEN0"}, {6, "2018010120181231"}, {22, "00"}, {25, "0000000000"}, {45, "N0"}}) +
             make_block(20, {{0, "DBUV2"}}) + uv_entry + uv_entry;
    case 1: {
      std::string v01 = fixed.substr(0, 190);
      put(v01, 39, "0120100615080000000000");
      put(v01, 165, "30");
      put(v01, 170, "JNNNNJNNNN");
      put(v01, 188, " ");
      return v01 + make_block(46, {{0, "DBMEN0201001012010053100E0120001111"}, {35, "78113"}, {44, "WN"}}) +
             make_block(41, {{0, "DBUV01064065"}, {19, "123456"}, {39, "01"}}) +
             make_block(33, {{0, "01064065"}, {15, "77777777001000"}, {29, "0040"}});
    }
    case 2:
      put(fixed, 165, "99129");
      put(fixed, 170, "NJJJJNNNJN");
      return fixed + dbna + dbgb + dban + make_block(27, {{0, "DBEU129"}}) + make_block(20, {{0, "DBVR0100"}});
    case 3:
      put(fixed, 170, "JJNJNNJNNN");
      return fixed + dbme + dbna + dban + make_block(220, {{0, "DBKSK"}});
    case 4:
      put(fixed, 165, "90");
      put(fixed, 170, "NJNJNNNJNN");
      return fixed + dbna + dban + make_block(5, {{0, "DBSVJ"}});
    case 5:
      put(fixed, 165, "80");
      put(fixed, 170, "NNNNNNNNNJ");
      return fixed + make_block(208, {{0, "DBRG"}, {206, "01"}});
    case 7:
      put(fixed, 165, "58");
      put(fixed, 170, "NNNNNNNNNN");
      put(fixed, 188, "J");
      return fixed + make_block(150, {{0, "DBKVN00302019060120190630"},
                                      {25, "0000000000000000"},
                                      {68, "1111W003000000030000000300000"}});
    case 8:
      put(fixed, 170, "JJNJNNJNNN");
      put(fixed, 359, "J");
      return fixed + dbme + dbna + dban + make_block(220, {{0, "DBKSK"}}) +
             make_block(611, {{0, "DBBMN"}, {17, "101100000"}, {26, "2019060100000000"}, {61, "WN0000000000000000"}});
    default:
      put(fixed, 63, "            ");
      put(fixed, 24, "66667777");
      put(fixed, 165, "20");
      put(fixed, 170, "NJJJNNNNNN");
      put(fixed, 183, "J");
      return fixed + dbna + dbgb + dban + make_block(13, {{0, "DBSON20190615"}});
  }
}

void run_patched(Input& in, const CallParams& p, const std::string& tmpl) {
  tvr::fuzzkit::run_patched(in, kDua, p, tmpl);
}

void fuzz_dsme_patched(Input in) {
  const CallParams p = take_call_params(in);
  static const std::string kTemplate = dsme_template();
  run_patched(in, p, kTemplate);
}

void fuzz_dsme_further_blocks_patched(Input in) {
  const CallParams p = take_call_params(in);
  static const std::string kTemplates[] = {dsme_further_template(0), dsme_further_template(1),
                                           dsme_further_template(2), dsme_further_template(3),
                                           dsme_further_template(4), dsme_further_template(5),
                                           dsme_further_template(6), dsme_further_template(7),
                                           dsme_further_template(8)};
  run_patched(in, p, kTemplates[in.take() % std::size(kTemplates)]);
}

// Valid DSAEs: the employment agency's (SenderKind 8) with DBAZ, a health
// insurer's (SenderKind 7) with DBEZ. The SenderKind of the call is the
// template's on every other input, so the block rules are reached.
std::string dsae_template(bool benefits) {
  std::string r(190, ' ');
  r.replace(0, 17, benefits ? "DSAEDEUEV12345671" : "DSAEDEUEV76641777");
  r.replace(24, 8, "66667777");
  r.replace(39, 22, "0120190601080000000000");
  r.replace(61, 24, "0065150785M5130A12345671");
  if (!benefits) r.replace(92, 12, "12345678A123");
  r.replace(170, 2, benefits ? "NJ" : "JN");
  if (benefits) return r + "DBEZN0102" "20190101" "20190331" "E" "003000" "0000000" "W" "N";
  return r + "DBAZN41" "20190101" "20190331";
}

void fuzz_dsae_patched(Input in) {
  CallParams p = take_call_params(in);
  static const std::string kPeriods = dsae_template(false);
  static const std::string kBenefits = dsae_template(true);
  run_one_of_two(in, kDua, p, {kPeriods, 8}, {kBenefits, 7});
}

// Valid DSBDs of a health insurer (SenderKind 6): version 02 of BTRAG with
// DBKA, version 03 of BTRKV with DBPA and DBTN. On every other input the call
// takes the template's SenderKind and a processing date its version allows.
std::string dsbd_template(bool version3) {
  std::string r(541, ' ');
  r.replace(0, 17, version3 ? "DSBDBTRKV12345671" : "DSBDBTRAG12345671");
  r.replace(24, 8, "66667777");
  r.replace(39, 24, version3 ? "032019070108000000000000" : "022019060108000000000000");
  r.replace(63, 8, "12345671");
  if (version3) r.replace(78, 8, "20190701");
  r.replace(104, 2, version3 ? "03" : "11");
  r.replace(111, 15, "Muster Bau GmbH");
  r.replace(201, 5, "10115");
  r.replace(211, 6, "Berlin");
  r.replace(245, 12, "Hauptstrasse");
  r.replace(278, 3, "12a");
  r.replace(323, 1, "M");
  r.replace(394, 18, "info@muster-bau.de");
  std::string address(208, ' ');
  if (version3) {
    r.replace(324, 12, "Erika Muster");
    r.replace(354, 11, "030 1234567");
    r.replace(516, 3, "JNN");
    r.replace(534, 2, "JJ");
    address.replace(0, 19, "DBPAMuster Bau GmbH");
    address.replace(94, 5, "10117");
    address.replace(104, 6, "Berlin");
    address.replace(138, 16, "Friedrichstrasse");
    address.replace(171, 1, "5");
    std::string dbtn(108, ' ');
    dbtn.replace(0, 4, "DBTN");
    for (const std::size_t at : {std::size_t{4}, std::size_t{36}, std::size_t{68}})
      dbtn.replace(at, 25, "J201901012019020112345671");
    return r + address + dbtn;
  }
  r.replace(307, 1, "A");
  r.replace(519, 15, "ABC1234MOD12345");
  r.replace(534, 2, "JN");
  address.replace(0, 20, "DBKAMuster Bau Lager");
  address.replace(94, 5, "20095");
  address.replace(104, 7, "Hamburg");
  address.replace(138, 13, "Jungfernstieg");
  address.replace(171, 1, "7");
  return r + address;
}

void fuzz_dsbd_patched(Input in) {
  CallParams p = take_call_params(in);
  static const std::string kVersion2 = dsbd_template(false);
  static const std::string kVersion3 = dsbd_template(true);
  const std::uint8_t choice = in.take();
  const bool version3 = choice % 2 == 1;
  if (choice % 4 < 2) {
    p.sender_kind = 6;
    p.timestamp = version3 ? "20190715120000" : "20190615120000";
  }
  run_patched(in, p, version3 ? kVersion3 : kVersion2);
}

// Valid DSKKs of a health insurer (SenderKind 4): version 01 with all seven
// blocks (report code 10), version 02 with DBMM, DBBG and DBNA. The processing
// dates of the inputs reach both DBBG layouts.
std::string dskk_template(bool version_02) {
  std::string r(190, ' ');
  r.replace(0, 17, "DSKKDEUEV12345671");
  r.replace(24, 8, "66667777");
  r.replace(39, 22, version_02 ? "0220190601080000000000" : "0120100601080000000000");
  r.replace(61, 16, "0065150785M51310");
  r.replace(112, 8, "12345671");
  r.replace(165, 2, "01");
  r.replace(170, 7, version_02 ? "JNNJJNN" : "JJJJJJJ");
  std::string dbbg(95, ' ');
  dbbg.replace(0, 55, "DBBGN" "0000100" "0000200" "0000300" "0000400" "0000500" "0000600" "20190101");
  if (version_02)
    dbbg.replace(55, 17, "20191231" "W15" "JJJJJJ");
  else
    dbbg.replace(55, 11, "00000000" "W15");
  // The DSME template's person blocks: DBNA, DBGB and DBAN, 375 bytes.
  const std::string dsme = dsme_template();
  const std::string persons = dsme.substr(dsme.size() - 375);
  if (version_02) return r + "DBMMN12019010120191231" + dbbg + persons.substr(0, 125);
  std::string dbgz(95, ' ');
  dbgz.replace(0, 40, "DBGZN1" "000100" "000000" "15" "    " "20190101" "00000000");
  return r + "DBMMN12019010100000000" + "DBMSN12019010100000000" + dbgz + dbbg + persons;
}

void fuzz_dskk_patched(Input in) {
  CallParams p = take_call_params(in);
  static const std::string kVersion01 = dskk_template(false);
  static const std::string kVersion02 = dskk_template(true);
  run_one_of_two(in, kDua, p, {kVersion01, 4}, {kVersion02, 4});
}

// Valid DSQUs of a health insurer to the pension insurance (SenderKind 7):
// with DBQD, and with DBQD, DBQK and DBQV.
std::string dsqu_template(bool all_blocks) {
  std::string r(190, ' ');
  put(r, 0, "DSQU");
  put(r, 9, "12345671");
  put(r, 24, "66667777");
  put(r, 39, "0120190601080000000000" "0001");
  put(r, 170, all_blocks ? "JJJ" : "JNN");
  const char* counts = "20190601" "20190531" "000001" "00000005" "00000004" "00000001" "00000002";
  r += std::string("DBQDDEUEV") + counts;
  if (all_blocks) r += std::string("DBQKKVDR ") + counts + "DBQVKVNR " + counts;
  return r;
}

void fuzz_dsqu_patched(Input in) {
  CallParams p = take_call_params(in);
  static const std::string kDbqd = dsqu_template(false);
  static const std::string kAll = dsqu_template(true);
  run_one_of_two(in, kDua, p, {kDbqd, 7}, {kAll, 7});
}

// A valid DSVV of an employer (SenderKind 15) with the DSME template's person
// blocks DBNA, DBGB and DBAN.
std::string dsvv_template() {
  std::string r(200, ' ');
  put(r, 0, "DSVVDEUEV12345671");
  put(r, 24, "66667777");
  put(r, 39, "012019060108000000000000");
  put(r, 75, "0");
  put(r, 77, "12345671");
  put(r, 92, "AZ-4711/2019");
  put(r, 112, "DS.0815-A");
  put(r, 171, "JJJ");
  const std::string dsme = dsme_template();
  return r + dsme.substr(dsme.size() - 375);
}

void fuzz_dsvv_patched(Input in) {
  CallParams p = take_call_params(in);
  static const std::string kTemplate = dsvv_template();
  if (in.take() % 2 == 0) p.sender_kind = 15;
  run_patched(in, p, kTemplate);
}

// The patched records, by the variant of the first input byte: 5 (and every
// byte that selects this target with a variant of 0) patches the DSME, 12 the
// DSAE, 19 the DSBD, 26 the DSKK, 33 the DSQU, 40 the DSVV.
void fuzz_records_patched(Input in, int variant) {
  switch (variant % 6) {
    case 0: fuzz_dsme_patched(in); break;
    case 1: fuzz_dsae_patched(in); break;
    case 2: fuzz_dsbd_patched(in); break;
    case 3: fuzz_dskk_patched(in); break;
    case 4: fuzz_dsqu_patched(in); break;
    default: fuzz_dsvv_patched(in); break;
  }
}

void fuzz_dsme_further_blocks(Input in, int) { fuzz_dsme_further_blocks_patched(in); }

// The targets in the order of the first input byte (modulo their number); the
// committed seeds depend on this order.
constexpr Target kTargets[] = {
    {"tvr_dtval_charset_conv", fuzz_charset_conv},
    {"text rules", fuzz_text_rules},
    {"name, place and street checks", fuzz_name_checks},
    {"country, state key and postcode checks", fuzz_country_checks},
    {"DEUEV record checks", fuzz_dua_records},
    {"DEUEV records, patched", fuzz_records_patched},
    {"DEUEV DSME with the further blocks, patched", fuzz_dsme_further_blocks},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
