// What the harnesses of the contribution statements (BNA, BNZ) share: the
// frame records of both generations for a procedure's marker, a returned
// communication record, and the patched target over a procedure's templates,
// each valid with its SenderKind, processing date and RecordFlags.
#ifndef TVR_FUZZ_STATEMENT_FUZZ_KIT_H
#define TVR_FUZZ_STATEMENT_FUZZ_KIT_H

#include <cstddef>
#include <string>
#include <vector>

#include "record_fuzz_kit.h"

namespace tvr::fuzzkit {

// An old header (550 bytes, version 05) of `head` (KENNUNG, VFMM and the
// sender, bytes 0-16) to the acceptance office 66667777, created on
// 01.06.2011; and the old trailer of that file with two records and the
// control sum +123.45.
inline std::string statement_old_vosz(const char* head) {
  std::string r(550, ' ');
  put(r, 0, head);
  put(r, 24, "66667777");
  put(r, 39, "01062011000001");
  put(r, 547, "05");
  return r;
}
inline std::string statement_old_ncsz(const char* head) {
  std::string r = statement_old_vosz(head);
  put(r, 0, "NCSZ");
  put(r, 53, "00000002+0000000012345");
  return r;
}

// A 2012 header of the marker (version 01) and a 2012 trailer of `head`
// (KENNUNG, VFMM and the sender), created on 01.06.2019.
inline std::string statement_vosz_2012(const char* vfmm, const char* sender, const char* receiver) {
  std::string r(105, ' ');
  put(r, 0, "VOSZ");
  put(r, 4, vfmm);
  put(r, 9, sender);
  put(r, 24, receiver);
  put(r, 39, "20190601000001");
  put(r, 103, "01");
  return r;
}
inline std::string statement_ncsz_2012(const char* head) {
  std::string r(63, ' ');
  put(r, 0, head);
  put(r, 24, "66667777");
  put(r, 39, "2019060100000100000002");
  put(r, 61, "01");
  return r;
}

// A returned communication record with two DBFE blocks (RecordFlags 2).
inline std::string returned_communication_record(std::string record) {
  const std::string dbfe = make_block(76, {{0, "DBFEDSKO052 DATUM-ERSTELLUNG Datum ungueltig"}});
  put(record, 61, "12");
  return record + dbfe + dbfe;
}

// A valid 2012 statement of the version for May of `year` (created on the
// first of June): `head` holds KENNUNG, VERFAHREN and the sender (bytes
// 0-16), `employer` the establishment number at 106, `tail` the 30 bytes from
// 628; every amount +0.00 (the procedure sets its own), versions 09 to 11
// with the three social-compensation amounts, version 12 with a DS-ID.
inline std::string statement_2012(const char* head, const char* employer, const char* tail, const char* version,
                                  const char* year) {
  const std::string y(year);
  std::string r(678, ' ');
  put(r, 0, head);
  put(r, 24, "66667777");
  put(r, 39, version);
  put(r, 41, (y + "0601080000000000").c_str());
  put(r, 61, "00");   // FEHLER-KENNZ, FEHLER-ANZAHL
  put(r, 103, "000");  // KENNZEICHEN ART, KORREKTUR and byte 105
  put(r, 106, employer);
  put(r, 121, (y + "0501" + y + "0531").c_str());
  for (std::size_t at = 137; at < 449; at += 12) put(r, at, "+00000000000");
  if (std::string(version) == "12") {
    put(r, 413, std::string(32, ' ').c_str());
    put(r, 413, ("DS-" + y + "-05").c_str());
    put(r, 445, "0000");
  }
  put(r, 449, "Musterfirma GmbH");
  put(r, 539, "D  10115");
  put(r, 552, "Berlin");
  put(r, 628, tail);
  return r;
}

// A template with the SenderKind, processing date and RecordFlags it is valid with.
struct StatementTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags;
};

// What a procedure's templates take: its marker and SenderKind, the 2012
// header's second marker and SenderKind, its statement's identifier, and the
// confirmation fields (DSKO bytes 410-411) that its communication record of
// 2011 passes with.
struct StatementFuzzProcedure {
  const char* marker;
  int sender_kind;
  const char* partner_marker;
  int partner_kind;
  const char* statement_id;
  const char* confirmation;
};

// The procedure's templates, each with the SenderKind, processing date and
// RecordFlags it is valid with: the old and 2012 headers (of both markers),
// the communication record of versions 02 and 04 and a returned one, the old
// statement given and a 2012 statement (its length and identifier are all
// that is checked so far), the old and 2012 trailers.
inline std::vector<StatementTemplate> statement_templates(const StatementFuzzProcedure& p,
                                                          const std::string& old_statement) {
  const std::string sender = std::string(p.marker) + "12345671";
  const int kind = p.sender_kind;
  const std::string dsko_head = "DSKO" + sender;
  const std::string dsko_2011 = communication_record(dsko_head.c_str(), "02", "20110601080000000000", p.confirmation);
  const std::string dsko_2019 = communication_record(dsko_head.c_str(), "04", "20190601080000000000", p.confirmation);
  std::string statement_2012(678, ' ');
  put(statement_2012, 0, (p.statement_id + sender).c_str());
  put(statement_2012, 24, "66667777");
  return {
      {statement_old_vosz(("VOSZ" + sender).c_str()), kind, "20110615120000", 0},
      {statement_vosz_2012(p.marker, "12345671", "66667777"), kind, "20190615120000", 0},
      {statement_vosz_2012(p.partner_marker, "66667777", "12345671"), p.partner_kind, "20190615120000", 0},
      {dsko_2011, kind, "20110615120000", 0},
      {dsko_2019, kind, "20190615120000", 0},
      {returned_communication_record(dsko_2011), kind, "20110615120000", TVR_FLAG_LONG},
      {old_statement, kind, "20110615120000", TVR_FLAG_SHORT},
      {statement_2012, kind, "20190615120000", TVR_FLAG_SHORT},
      {statement_old_ncsz(("NCSZ" + sender).c_str()), kind, "20110615120000", 0},
      {statement_ncsz_2012(("NCSZ" + sender).c_str()), kind, "20190615120000", 0},
  };
}

// Appends the valid 2012 statements of a procedure, checked with RecordFlags
// 0x40: version 12 for May 2019 and version 10 for May 2014, `amounts`
// (offset, sign and digits) adding up; version 10's KVBEITR1SA equals
// KV-BEITRAG ALLGEMEIN.
inline void add_statement_2012_templates(std::vector<StatementTemplate>& templates, const char* head,
                                         const char* employer, const char* tail, int sender_kind,
                                         std::initializer_list<std::pair<std::size_t, const char*>> amounts) {
  for (const char* version : {"12", "10"}) {
    const bool v12 = version[1] == '2';
    std::string r = statement_2012(head, employer, tail, version, v12 ? "2019" : "2014");
    for (const auto& [at, value] : amounts) put(r, at, value);
    if (!v12) r.replace(413, 12, r, 137, 12);
    templates.push_back({r, sender_kind, v12 ? "20190615120000" : "20140615120000",
                         v12 ? TVR_FLAG_BNW_SUMS : TVR_FLAG_BNW_SUMS | TVR_FLAG_SHORT});
  }
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`). On every other input the call takes the template's
// SenderKind, processing date, RecordFlags and the header summary of its
// form (that of the first template for a processing date in 2011, of the
// second for one of 2019), so that the checks behind the head are reached.
inline void run_statement_patched(Input in, int variant, const ExportSet& exports,
                                  const std::vector<StatementTemplate>& templates) {
  CallParams p = take_call_params(in);
  const StatementTemplate& t = templates[static_cast<std::size_t>(variant) % templates.size()];
  const std::string old_summary = templates[0].record.substr(4, 49);
  const std::string summary_2012 = templates[1].record.substr(4, 49);
  const std::string& summary = t.timestamp[3] == '1' ? old_summary : summary_2012;
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  run_patched(in, exports, p, t.record, p.with_summary ? summary.c_str() : nullptr);
}

}  // namespace tvr::fuzzkit

#endif
