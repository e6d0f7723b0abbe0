// DBKV, DBBF and DBBM: the length rules, the identifiers and what the walk
// needs of them (DBKV's form and cancellation mark, DBBF's entry count). The
// field rules not built yet stand as one line each, naming their codes.
#include "insured/dua/kv_blocks.h"

#include "core/dates.h"
#include "core/framing.h"
#include "core/text.h"
#include "insured/dua/dsme.h"
#include "insured/dua/messages.h"

namespace tvr::dua {
namespace {

// Before this processing date DBKV has its short form; from it more than 82
// bytes select the long form.
inline constexpr int kDbkvLongFormOffered = 20141201;
// From this processing date DBKV has the long form only.
inline constexpr int kDbkvLongFormOnly = 20150101;

}  // namespace

bool dbkv_long_form(int date, int remaining) noexcept {
  return from(date, kDbkvLongFormOnly) || (from(date, kDbkvLongFormOffered) && remaining > kDbkvShortLength);
}

int check_dua_dbkv(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  c.dbkv_long_form = dbkv_long_form(c.date, remaining) ? 1 : 0;
  const bool ok = c.dbkv_long_form ? check_block_length(st, remaining, kDbkvLongLength, kDbkvLongMinimum, DBKV910)
                                   : check_block_length(st, remaining, kDbkvShortLength, kDbkvShortMinimum, DBKV910);
  if (!ok) return st.count;
  const PaddedView<kDbkvLongLength> b(block, remaining);
  if (!b.field(kDbkvLong.kennung).equals("DBKV")) {
    TVR_RECORD(st, DBKV001);
    return st.count;
  }
  c.cancel = read_cancel_mark(b.field(kDbkvLong.kennz_storno).ch());
  // KENNZ-STORNO: DBKV010. KV-GRUND: DBKV020-024. SV-TAGE: DBKV030-036.
  // ZRBG-KV and ZREN-KV: DBKV040-056. LAUFENDES-ENTGELT: DBKV060-064. EINMALIGES-ENTGELT: DBKV070.
  // Versions 01/02: BBGRU-KUG DBKV080/082, KENNZGLE-SV DBKV090-096, EENW DBKV100/102,
  //   SONDERREGELUNG-PV DBKV110/112, RJEG DBKV120-126, BBGRU-ATG DBKV130-134, BYGR DBKV140-144, DBKV290.
  // Versions 03/04: bytes 41-67 DBKV080.RESERVE, BYGR DBKV142.
  // KENNZ-RECHTSKREIS: DBKV150/152. LFDKV, LFDRV, LFDAV: DBKV160-184. RESERVE: DBKV290_RESERVE.
  return st.count;
}

int check_dua_dbbf(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  c.dbbf_count = 0;
  if (remaining <= kDbbfHeadLength) {
    TVR_RECORD(st, DBBF910);
    return st.count;
  }
  const PaddedView<kDbbfHeadLength> b(block, remaining);
  if (!b.field(kDbbf.kennung).equals("DBBF")) {
    TVR_RECORD(st, DBBF001);
    return st.count;
  }
  const char n = b.field(kDbbf.anzahl).ch();
  if (n >= '1' && n <= '9')
    c.dbbf_count = n - '0';
  else
    TVR_RECORD(st, DBBF010);
  // RESERVE: DBBF020. The entries are not read.
  return st.count;
}

int check_dua_dbbm(CheckState& st, const char* block, int remaining, DsmeContext&) noexcept {
  // From 79 bytes on the fields beyond the end are read as blanks.
  if (remaining < kDbbmMinimum) {
    TVR_RECORD(st, DBBM910);
    return st.count;
  }
  const PaddedView<kDbbmLength> b(block, remaining);
  if (!b.field(kDbbm.kennung).equals("DBBM")) TVR_RECORD(st, DBBM001);
  // KENNZ-STORNO: DBBM010. AVSNR: DBBM020-026. APERSGR: DBBM030. AGD: DBBM040. ASASC: DBBM050.
  // AKENNZGLE: DBBM060/062. AZRBG: DBBM070-074. AZREN: DBBM080-084. AEG: DBBM090/092/092_AEG.
  // ABYGR: DBBM100. AKENNZRK: DBBM120. AKENNZMF: DBBM130. AZRBG-KV: DBBM140-144.
  // AZREN-KV: DBBM150-154. AEZEG, ALFDKV, ALFDRV, ALFDAV: DBBM160-190. RESERVE: DBBM200.
  return st.count;
}

}  // namespace tvr::dua
