// libFuzzer harness of the ELENA record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Every target runs the five
// ELENA exports on the bytes, the MVDS check also with the negated length.
// Built without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it is
// given (its seeds are fuzz/elena_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "record_fuzz_kit.h"
#include "tvrdtval.h"

namespace {

using tvr::fuzzkit::CallParams;
using tvr::fuzzkit::ExportRow;
using tvr::fuzzkit::ExportSet;
using tvr::fuzzkit::Input;
using tvr::fuzzkit::make_block;
using tvr::fuzzkit::put;
using tvr::fuzzkit::take_call_params;
using tvr::fuzzkit::Target;

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "insured/elena/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kElena{kExports, tvr_dtval_elena_mvds};

// The raw bytes as a record of every ELENA record type.
void fuzz_elena_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kElena); }

// ---- valid records to patch ----------------------------------------------------

constexpr const char* kElenaDate = "20110315120000";

// A header of the marker from the sender to the receiver, created on 20110301.
std::string vosz(const char* vfmm, const char* sender, const char* receiver) {
  return tvr::fuzzkit::header_record(vfmm, sender, receiver, "20110301000001");
}

// The communication record of a file to the receiver.
std::string dsko(const char* receiver) {
  std::string r = tvr::fuzzkit::communication_record("DSKOELENA12345671", "02", "20110301080000000000", "JK");
  put(r, 24, receiver);
  return r;
}

// The fixed part of a report of the version for the month (MONATBEG, MONATEND)
// with the markers of its fourteen blocks.
std::string mvds(const char* version, const char* month, const char* markers) {
  std::string r = make_block(245, {{0, "MVDSELENA12345671"},
                                   {24, "77772222"},
                                   {39, version},
                                   {41, "20110301080000000000"},
                                   {61, "0015070649C103"},
                                   {77, "12345671"},
                                   {112, "47110002"},
                                   {162, "10100"},
                                   {170, "N"},
                                   {171, month},
                                   {216, "N"}});
  put(r, 217, markers);
  return r;
}

// The blocks, in the form of the version.
std::string dben(int version) {
  std::string b = make_block(237, {{0, "DBEN200504011000000078142"}, {29, "W11114000"}});
  for (const int at : {39, 50, 60, 70, 81, 91, 101, 111, 121, 131, 141, 151, 161, 172, 183, 194, 205, 216, 227})
    put(b, static_cast<std::size_t>(at), "0000000000");
  if (version == 2) b += "N";
  return b;
}
std::string person_blocks() {
  return make_block(125, {{0, "DBNAClausen"}, {34, "Carl"}}) +
         make_block(117, {{0, "DBGBClausen"}, {74, "19490715MHamburg"}}) +
         make_block(133, {{0, "DBAND  10115"}, {17, "Berlin"}, {51, "Hauptstrasse"}, {84, "1"}});
}
std::string dbag(int version) {
  return make_block(version == 1 ? 348 : 378, {{0, "DBAGMusterfirma GmbH"},
                                               {94, "D  10115"},
                                               {107, "Berlin"},
                                               {141, "Friedrichstrasse"},
                                               {174, "100"},
                                               {223, "Erika Muster"},
                                               {283, "030 1234567"},
                                               {308, "lohn@musterfirma.de"}});
}
// The counted blocks: DBFZ with two absences in the month (JJJJMM), DBSE
// and DBSB with two payments each.
std::string counted_blocks(const std::string& month) {
  const std::string payment = make_block(43, {{1, "0000010000"}, {11, "01"}});
  return "DBFZ02" + month + "0701" + month + "08" + month + "1501" + month + "16" + "DBSE02" + payment + payment +
         "DBSB02" + payment + payment;
}
// DBKE of the version: notice given by the employer, no benefits.
std::string dbke(int version) {
  std::string b = make_block(85, {{0, "DBKE20110228N"},
                                  {14, "000000000000000000000000"},
                                  {39, "20110115N"},
                                  {48, "0000000000000000201102"},
                                  {70, "2"},
                                  {74, "0"},
                                  {77, "00000000"}});
  if (version == 2) return b + "N000020110115201102280062"
                               "1N NN N00N00000000N00000000N0000000000000NN";
  b.resize(522, ' ');
  put(b, 340, "N0");
  put(b, 372, "2011011520110228");
  put(b, 388, "00621N");
  put(b, 455, "N");
  put(b, 457, "N");
  put(b, 488, "N00000000N00000000N0000000000000NN");
  return b;
}
// DBAB, DBFZ, DBSE, DBSB, DBAS, DBZD, DBNB, DBHA and DBKE of version 01.
// The additional amounts, all 0, from an employer's file.
std::string dbzd() {
  std::string b = make_block(135, {{0, "DBZD"}, {4, "0000000000"}, {130, "00000"}});
  for (const std::size_t at : {15u, 26u, 37u, 47u, 57u, 67u, 77u, 87u, 98u, 109u, 120u}) put(b, at, "0000000000");
  return b;
}

// DBAB, DBAS, DBZD, DBNB and DBHA, valid in a report of February 2011.
std::string employer_further_blocks() {
  return make_block(51, {{0, "DBABD  14467"}, {17, "Potsdam"}}) + "DBAS12009080120120731" + "00000000" + dbzd() +
         make_block(108, {{0, "DBNB100010001000100010001000"}}) + "DBHA0240100000050000" + "1";
}

std::string further_blocks_v01() {
  std::string blocks = make_block(51, {{0, "DBABD  14467"}, {17, "Potsdam"}});
  blocks += counted_blocks("201012");
  blocks +=
      "DBAS12009080120120731"
      "00000000";
  blocks += dbzd();
  blocks += make_block(108, {{0, "DBNB100010001000100010001000"}});
  blocks +=
      "DBHA0240100000050000"
      "1";
  blocks += dbke(1);
  return blocks;
}

// A template with the SenderKind, processing date and RecordFlags it is
// valid with.
struct ElenaTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags;
};

// A reply of the central storage office (ZSELE) with FEKZ 1 and two DBFE blocks.
std::string returned(std::string record, std::size_t fekz_at) {
  const std::string dbfe = make_block(76, {{0, "DBFEMVDS142 BBNRVU ungueltig"}});
  put(record, fekz_at, "12");
  return record + dbfe + dbfe;
}

// A fixed part with GD 69, which takes DBKE in version 02.
std::string put_gd69(std::string fixed) {
  put(fixed, 165, "69");
  return fixed;
}

const ElenaTemplate& elena_template(int which) {
  static const std::string kMvdsV02 =
      mvds("02", "2011020128", "JJJJJNNNNNNNNN") + dben(2) + person_blocks() + dbag(2);
  static const ElenaTemplate kTemplates[] = {
      {vosz("AGELE", "12345671", "77772222"), 50, kElenaDate, 0},
      {vosz("ZSELE", "77772222", "12345671"), 52, kElenaDate, 0},
      {dsko("77772222"), 50, kElenaDate, 0},
      {returned(dsko("12345671"), 61), 52, kElenaDate, TVR_FLAG_LONG},
      {kMvdsV02, 50, kElenaDate, 0},
      {mvds("01", "2010120131", "JJJJJJJJJJJJJJ") + dben(1) + person_blocks() + dbag(1) +
           further_blocks_v01(),
       50, kElenaDate, 0},
      {returned(kMvdsV02, 61), 52, kElenaDate, 0},
      {kMvdsV02, 50, kElenaDate, TVR_FLAG_SHORT},
      {make_block(245, {{0, "DSVVELENA12345671"},
                        {24, "77772222"},
                        {39, "0120110301080000000000"},
                        {61, "00"},
                        {77, "12345671"},
                        {112, "47110002"},
                        {162, "00000000N0000000000"},
                        {216, "NNJJJNNNNNNNNNN"}}) +
           person_blocks(),
       51, kElenaDate, 0},
      {make_block(63,
                  {{0, "NCSZAGELE12345671"}, {24, "77772222"}, {39, "20110301000001"}, {53, "0000000301"}}),
       50, kElenaDate, 0},
      {mvds("02", "2011020128", "JJJJJNJJJNNNNN") + dben(2) + person_blocks() + dbag(2) + counted_blocks("201102"),
       50, kElenaDate, 0},
      {put_gd69(mvds("02", "2011020128", "NJJJNNNNNNNNNJ")) + person_blocks() + dbke(2), 50, kElenaDate, 0},
      {mvds("02", "2011020128", "JJJJJJNNNJJJJN") + dben(2) + person_blocks() + dbag(2) + employer_further_blocks(),
       50, kElenaDate, 0},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the VOSZ of an employer and of the central storage office, a
// DSKO and a returned one with DBFE blocks, the MVDS of version 02 with its
// usual blocks, of version 01 with all fourteen, a returned one and the
// version 02 one with RecordFlags 1, a DSVV of an employer's file without
// earnings, the NCSZ, the MVDS of version 02 with its counted blocks, one of
// GD 69 with DBKE, and one with DBAB, DBAS, DBZD, DBNB and DBHA. On every other
// input the call takes the template's SenderKind, processing date and
// RecordFlags and the employer's header summary, so that the walk reaches
// deep into the chain.
void fuzz_elena_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const ElenaTemplate& t = elena_template(variant);
  static const std::string kSummary = vosz("AGELE", "12345671", "77772222").substr(4, 49);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
    p.charset = 1;
  }
  tvr::fuzzkit::run_patched(in, kElena, p, t.record, p.with_summary ? kSummary.c_str() : nullptr);
}

constexpr Target kTargets[] = {
    {"ELENA record checks", fuzz_elena_records},
    {"ELENA records, patched", fuzz_elena_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
