// libFuzzer harness of the A1 record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. The raw-bytes target runs
// the seven ordinary A1 exports on the bytes, the DXAA check also with the
// negated length; the patched target runs them on a valid record (among
// them a DXA1 and a DXAV with every group) with the fuzzer's bytes put into
// it; the handle target runs the handle variants on a small handle. Built
// without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it is given
// (its seeds are fuzz/a1_corpus/).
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
using tvr::fuzzkit::put;
using tvr::fuzzkit::take_call_params;
using tvr::fuzzkit::Target;

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "certificates/a1/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kA1{kExports, tvr_dtval_a1_dxaa};

using HandleListCheckFn = int (*)(CheckHandle*, const char*, int*, int*, int*);
constexpr HandleListCheckFn kHandleVariants[] = {
#define HANDLE_LIST_EXPORT(name, id, test, width, check) name,
#define HEADER_EXPORT(...)
#define RECORD_EXPORT(...)
#define TRAILER_EXPORT(...)
#include "certificates/a1/exports.def"
#undef HANDLE_LIST_EXPORT
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
};

// The raw bytes as a record of every A1 record type.
void fuzz_a1_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kA1); }

// ---- valid records to patch ----------------------------------------------------

std::string vosx(const char* marker) {
  std::string r(171, ' ');
  put(r, 0, "VOSX010000");
  put(r, 10, marker);
  put(r, 15, "12345671");
  put(r, 30, "66667777");
  put(r, 45, "20190615103000000000000001");
  return r;
}

std::string dxko() {
  std::string r(442, ' ');
  put(r, 0, "DXKO010000PRD0001MOD00001Musterfirma GmbH");
  put(r, 115, "10115");
  put(r, 125, "Berlin");
  put(r, 201, "MMax Mustermann");
  put(r, 232, "030 123456");
  put(r, 272, "max.mustermann@example.de");
  return r;
}

std::string answer(const char* kennung, int length) {
  std::string r(static_cast<std::size_t>(length), ' ');
  put(r, 0, kennung);
  put(r, 4, "01000012345671");
  put(r, 25, "66667777");
  put(r, 40, "20190615103000000000A1-2019-000123");
  put(r, 92, "NWErika");
  put(r, 124, "Mustermann");
  put(r, 214, "15070649C103ANTRAG-2019-000042");
  put(r, 258, "AZ 4711");
  put(r, 278, "12345671");
  put(r, 293, length == 2357 ? "Hinweis" : "03Fehlertext");
  if (length != 2357) put(r, 1295, "Hinweis");
  return r;
}

// A street address of 129 bytes (STRASSE, HAUSNUMMER, addition, POSTLEITZAHL,
// ORT, LAENDERSCHLUESSEL) at `at`.
void put_address(std::string& r, std::size_t at, const char* strasse, const char* postleitzahl, const char* ort,
                 const char* land) {
  put(r, at, strasse);
  put(r, at + 33, "1");
  put(r, at + 82, postleitzahl);
  put(r, at + 92, ort);
  put(r, at + 126, land);
}

// The head of an application (identifier, version, sender and receiver in
// `start`) with two addresses and a contact address behind it (bytes 0-1087),
// as DXA1 and DXAV carry them.
void put_application_head(std::string& r, const char* start) {
  put(r, 0, start);
  put(r, 40, "20190615103000000000PRD0001MOD00001A1-2019-000123");
  put(r, 107, "AZ 4711");
  put(r, 127, "NWErika");
  put(r, 159, "Mustermann");
  put(r, 249, "Gabler");
  put(r, 279, "19640812Berlin");
  put(r, 321, "15070649C1030002");
  for (std::size_t a = 0; a < 2; ++a) {
    put(r, 337 + 230 * a, a == 0 ? "1" : "2");
    put_address(r, 338 + 230 * a, "Hauptstrasse", "10115", "Berlin", "000");
  }
  put(r, 797, "1MMax");  // ANZAHL-KONTAKTANSCHRIFT and the contact address
  put(r, 829, "Mustermann");
  put_address(r, 859, "Nebenweg", "80331", "Muenchen", "000");
}

// A DXA1 of version 010200 with every group at its maximum (3688 bytes): two
// addresses, a contact address, the ABV, three sites, five periods, a
// replaced person and the employer's contact person.
std::string dxa1() {
  std::string r(3688, ' ');
  put_application_head(r, "DXA101020012345671       66667777");
  put(r, 1088, "2Private Krankenversicherung AG");  // ZUSTAENDIGKEIT-DRV-ABV: the ABV
  for (std::size_t body = 0; body < 3; ++body) {
    const std::size_t at = 1089 + 116 * body;
    if (body > 0) put(r, at, "Traeger");
    put(r, at + 30, "Ruhrstrasse");
    put(r, at + 63, "2");
    put(r, at + 72, "10709");
    put(r, at + 82, "Berlin");
  }
  put(r, 1437, "12345678901230018");  // MITGLIEDSNUMMER
  put(r, 1554, "185J2019070120191231123453");
  for (std::size_t s = 0; s < 3; ++s) {
    put(r, 1580 + 259 * s, "Baustelle London");
    put_address(r, 1610 + 259 * s, "Oxford Street", "W1D 1BS", "London", "185");
  }
  put(r, 2357, "J5");
  for (std::size_t p = 0; p < 5; ++p) put(r, 2359 + 16 * p, "2017010120170630");
  put(r, 2439, "N1MHans");
  put(r, 2472, "Meier");
  put(r, 2562, "19700101201901012019063020190101201906301");
  put(r, 2703, "2010040143210JJNNNNMusterbau GmbH");
  put_address(r, 2762, "Industriestrasse", "50667", "Koeln", "000");
  put(r, 2891, "0221 123456");
  put(r, 2931, "info@musterbau.de");
  put(r, 3001, "166667777");
  put(r, 3017, "1WPetra");
  put(r, 3049, "Schmidt");
  put(r, 3179, "JN05JJJJJ");
  return r;
}

// A DXAV of version 010100 with every group at its maximum (5081 bytes): two
// addresses, a contact address, four earlier employments abroad, three
// places of work and the authorised body's contact person.
std::string dxav() {
  std::string r(5081, ' ');
  put_application_head(r, "DXAV01010012345671       93121302");
  put(r, 1088, "Musterbau GmbH");  // the firm and the employment
  put_address(r, 1118, "Industriestrasse", "50667", "Koeln", "000");
  put(r, 1247, "0221 123456");
  put(r, 1287, "info@musterbau.de");
  put(r, 1357, "166667777");
  put(r, 1373, "JN052010040143210J1JJJ00000000201907012021063012345JJDas Projekt dauert 24 Monate.");
  put(r, 2426, "4");
  for (std::size_t e = 0; e < 4; ++e) {
    put(r, 2427 + 183 * e, "2015010120151231Baustelle Wien");
    put(r, 2473 + 183 * e, "Wien");
    put(r, 2507 + 183 * e, "151");
  }
  put(r, 3159, "3");
  for (std::size_t p = 0; p < 3; ++p) {
    put(r, 3160 + 259 * p, "Baustelle Paris");
    put_address(r, 3190 + 259 * p, "Rue de Rivoli", "75001", "Paris", "129");
  }
  put(r, 3937, "N1Steuerbuero Meier");  // the authorised body
  put(r, 3969, "Marktplatz");
  put(r, 4002, "5");
  put(r, 4051, "20095");
  put(r, 4061, "Hamburg");
  put(r, 4095, "1MKlaus");  // ANZAHL-ANSPRECHPARTNER and the contact person
  put(r, 4127, "Becker");
  put(r, 4217, "040 987654");
  put(r, 4257, "k.becker@steuerbuero-meier.de");
  put(r, 4327, "AZ-2019-17");
  put(r, 4459, "DRV Bund");  // the insurance body and the declarations
  put(r, 4489, "Ruhrstrasse");
  put(r, 4522, "2");
  put(r, 4531, "10709");
  put(r, 4541, "Berlin");
  put(r, 4575, "JJJJJJ");
  return r;
}

const std::string& a1_template(int which) {
  static const std::string kTemplates[] = {
      vosx("A1A"), vosx("A1S"), dxko(), answer("DXAB", 2357), answer("DXAA", 3295),
      std::string("NCSX010000000003") + std::string(100, ' '), dxa1(), dxav(),
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind.
void fuzz_a1_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  if (in.take() % 2 == 0) p.timestamp = "20190615120000";
  tvr::fuzzkit::run_patched(in, kA1, p, a1_template(variant), nullptr);
}

// The handle variants: a handle of small capacity with CharsetId and
// RecordFlags from the input, cleared, a few calls on the bytes cut at
// different lengths, freed.
void fuzz_a1_handle(Input in, int) {
  const std::uint8_t c = in.take();
  const int charset = c % 8 == 7 ? static_cast<std::int8_t>(c) : (c % 2 == 0 ? 1 : 2);
  const int flags = in.take() & 0x7F;
  const int capacity = in.take() % 4;
  const int calls = 1 + in.take() % 4;
  const char* timestamp = tvr::fuzzkit::kTimestamps[in.take() % std::size(tvr::fuzzkit::kTimestamps)];
  char message[TVR_INIT_MESSAGE_LEN];
  CheckHandle* handle = tvr_dtval_init(charset, flags, timestamp, capacity, 0, message);
  if (!handle) return;
  tvr_dtval_clear(handle, charset, flags, timestamp);
  const int size = in.rest_size();
  auto record = tvr::fuzzkit::exact_copy(in.rest(), size);
  for (int i = 0; i < calls; ++i) {
    int length = size - i * 7;
    int errors = 0;
    int hints = 0;
    kHandleVariants[static_cast<std::size_t>(i) % std::size(kHandleVariants)](handle, record.get(), &length,
                                                                             &errors, i % 2 ? nullptr : &hints);
  }
  char out[TVR_HANDLE_BLOCK_LEN];
  tvr_dtval_get_error(handle, 1, out, nullptr, nullptr);
  tvr_dtval_cleanup(handle);
}

constexpr Target kTargets[] = {
    {"A1 record checks", fuzz_a1_records},
    {"A1 records, patched", fuzz_a1_patched},
    {"A1 handle variants", fuzz_a1_handle},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
