// DSLW, the EEL data record: the head that every version shares (bytes 0-97),
// the versions with their lengths and fixed parts, the state of one record
// check that the blocks share, and the version checkers.
#ifndef TVR_INSURED_EEL_DSLW_H
#define TVR_INSURED_EEL_DSLW_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"
#include "insured/eel/eel.h"

namespace tvr::eel {

// The head of every version: the RecordHead (bytes 0-62), then the common
// part's person and establishment fields. Offsets count from the record's
// first byte in every version.
struct DslwHeadLayout : RecordHeadLayout {
  Field vsnr{63, 12};
  Field geburtsdat{75, 8};
  Field bbnr_vu{83, 15};  // 8 digits and 7 blanks
};
inline constexpr DslwHeadLayout kDslwHead{};
inline constexpr int kDslwHeadLength = 98;
static_assert(fields_chain(kDslwHead, kDslwHeadLength));

// The front reads the head up to VERSIONS-NR; a record must hold it whole.
inline constexpr int kDslwFrontLength = 41;
static_assert(kDslwHead.versions_nr.end() == kDslwFrontLength);

// The fixed part of each version, and the least a record of it may hold with
// RecordFlags 1 (the full length: no shorter record).
struct DslwShape {
  int length;
  int minimum;
};
inline constexpr DslwShape kDslwV05{261, 244};
inline constexpr DslwShape kDslwV06{292, 274};
inline constexpr DslwShape kDslwV07{205, 205};
inline constexpr DslwShape kDslwV08{219, 219};  // versions 08 and 09

// The fixed part of version 05: the contact person in the fixed part,
// sixteen MM flags, each announcing the block beside it.
struct DslwV05Layout : DslwHeadLayout {
  Field no_rule_1{98, 20};
  Field bbnr_kk{118, 15};  // 8 digits and 7 blanks
  Field no_rule_2{133, 20};
  Field bbnr_abrechnungsstelle{153, 15};
  Field anrede{168, 1};    // ANREDE-ANSPRECHPARTNER
  Field name{169, 30};     // NAME-ANSPRECHPARTNER
  Field telefon{199, 20};  // TELEFON-ANSPRECHPARTNER
  Field no_rule_3{219, 20};
  Field rueckmeldung{239, 1};  // RUECKMELDUNGENTGELDERSATZLEISTUNG
  Field reserve{240, 2};
  Field abgabegrund{242, 2};
  Field kennz_storno{244, 1};
  Field mm_name{245, 1};       // DBNA
  Field mm_anschrift{246, 1};  // DBAN
  Field mm_allgemein{247, 1};  // DBAL
  Field mm_entgelt{248, 1};    // DBAE
  Field mm_zeitkg{249, 1};     // DBZA
  Field mm_zeitkind{250, 1};   // DBZE
  Field mm_fehlzeit{251, 1};   // DBFZ
  Field mm_freistell{252, 1};  // DBFR
  Field mm_unfall{253, 1};     // DBUN
  Field mm_entmu{254, 1};      // DBMU
  Field mm_anfoer{255, 1};     // DBAV
  Field mm_voer{256, 1};       // DBVO
  Field mm_hoeet{257, 1};      // DBHE
  Field mm_beiein{258, 1};     // DBBE
  Field mm_ueglta{259, 1};     // DBLT
  Field mm_entsee{260, 1};     // DBSE
};
inline constexpr DslwV05Layout kDslwV05Fixed{};
static_assert(fields_chain(kDslwV05Fixed, kDslwV05.length));

// The fixed part of version 06: the contact person still in the fixed part,
// seventeen MM flags (DBAW in the place of DBFZ, DBSF in the place of DBSE,
// and DBTK).
struct DslwV06Layout : DslwHeadLayout {
  Field no_rule_1{98, 40};
  Field bbnr_kk{138, 15};  // 8 digits and 7 blanks
  Field no_rule_2{153, 20};
  Field bbnr_abrechnungsstelle{173, 15};
  Field reserve_1{188, 11};
  Field anrede{199, 1};    // ANREDE-ANSPRECHPARTNER
  Field name{200, 30};     // NAME-ANSPRECHPARTNER
  Field telefon{230, 20};  // TELEFON-ANSPRECHPARTNER
  Field no_rule_3{250, 20};
  Field rueckmeldung{270, 1};  // RUECKMELDUNGENTGELDERSATZLEISTUNG
  Field reserve_2{271, 1};
  Field abgabegrund{272, 2};
  Field kennz_storno{274, 1};
  Field mm_name{275, 1};       // DBNA
  Field mm_anschrift{276, 1};  // DBAN
  Field mm_allgemein{277, 1};  // DBAL
  Field mm_entgelt{278, 1};    // DBAE
  Field mm_zeitkg{279, 1};     // DBZA
  Field mm_zeitkind{280, 1};   // DBZE
  Field mm_fehlzeit{281, 1};   // DBAW
  Field mm_freistell{282, 1};  // DBFR
  Field mm_unfall{283, 1};     // DBUN
  Field mm_entmu{284, 1};      // DBMU
  Field mm_anfvoer{285, 1};    // DBAV
  Field mm_voer{286, 1};       // DBVO
  Field mm_hoeent{287, 1};     // DBHE
  Field mm_beiein{288, 1};     // DBBE
  Field mm_ueglta{289, 1};     // DBLT
  Field mm_entsee{290, 1};     // DBSF
  Field mm_trakug{291, 1};     // DBTK
};
inline constexpr DslwV06Layout kDslwV06Fixed{};
static_assert(fields_chain(kDslwV06Fixed, kDslwV06.length));

// The fixed part of version 07: no contact-person fields (the contact person
// is the DBAP block), eighteen MM flags, each announcing the block beside it.
struct DslwV07Layout : DslwHeadLayout {
  Field no_rule{98, 55};
  Field bbnr_kk{153, 15};  // 8 digits and 7 blanks
  Field bbnr_abrechnungsstelle{168, 15};
  Field rueckmeldung{183, 1};  // RUECKMELDUNGENTGELDERSATZLEISTUNG
  Field abgabegrund{184, 2};
  Field kennz_storno{186, 1};
  Field mm_name{187, 1};       // DBNA
  Field mm_anschrift{188, 1};  // DBAN
  Field mm_allgemein{189, 1};  // DBAL
  Field mm_entgelt{190, 1};    // DBAE
  Field mm_zeitkg{191, 1};     // DBZA
  Field mm_zeitkind{192, 1};   // DBZE
  Field mm_fehlzeit{193, 1};   // DBAW
  Field mm_freistell{194, 1};  // DBFR
  Field mm_unfall{195, 1};     // DBUN
  Field mm_entmu{196, 1};      // DBMU
  Field mm_voer{197, 1};       // DBVO
  Field mm_hoeent{198, 1};     // DBHE
  Field mm_beiein{199, 1};     // DBBE
  Field mm_ueglta{200, 1};     // DBLT
  Field mm_entsee{201, 1};     // DBSF
  Field mm_trakug{202, 1};     // DBTK
  Field mm_ansprech{203, 1};   // DBAP
  Field mm_id{204, 1};         // DBID
};
inline constexpr DslwV07Layout kDslwV07Fixed{};
static_assert(fields_chain(kDslwV07Fixed, kDslwV07.length));

// The fixed part of versions 08 and 09: the record identification, then the
// fields of version 07 with MM-EELENDE (DBEE) in the place of MM-ZEITKIND.
struct DslwV08Layout : DslwHeadLayout {
  Field datensatz_id{98, 32};
  Field produkt_id{130, 7};
  Field modifikations_id{137, 8};
  Field datum_verarbeitung{145, 20};  // twenty zeros, or date, time and six digits
  Field nebenversions_nr{165, 2};
  Field bbnr_kk{167, 15};  // 8 digits and 7 blanks
  Field bbnr_abrechnungsstelle{182, 15};
  Field rueckmeldung{197, 1};  // RUECKMELDUNGENTGELDERSATZLEISTUNG
  Field abgabegrund{198, 2};
  Field kennz_storno{200, 1};
  Field mm_name{201, 1};       // DBNA
  Field mm_anschrift{202, 1};  // DBAN
  Field mm_allgemein{203, 1};  // DBAL
  Field mm_entgelt{204, 1};    // DBAE
  Field mm_zeitkg{205, 1};     // DBZA
  Field mm_eelende{206, 1};    // DBEE
  Field mm_fehlzeit{207, 1};   // DBAW
  Field mm_freistell{208, 1};  // DBFR
  Field mm_unfall{209, 1};     // DBUN
  Field mm_entmu{210, 1};      // DBMU
  Field mm_voer{211, 1};       // DBVO
  Field mm_hoeent{212, 1};     // DBHE
  Field mm_beiein{213, 1};     // DBBE
  Field mm_ueglta{214, 1};     // DBLT
  Field mm_entsee{215, 1};     // DBSF
  Field mm_trakug{216, 1};     // DBTK
  Field mm_ansprech{217, 1};   // DBAP
  Field mm_id{218, 1};         // DBID
};
inline constexpr DslwV08Layout kDslwV08Fixed{};
static_assert(fields_chain(kDslwV08Fixed, kDslwV08.length));

// The codes of the common part (bytes 41-97) where version 09 records others
// than the versions before it.
struct CommonPartCodes {
  CreationStampCodes creation;  // DATUM-ERSTELLUNG; a later time on the processing day: DSLW052
  int kennz_not_digit;          // FEHLER-KENNZ no digit
  int kennz_employer;           // FEHLER-KENNZ not 0 in an employer's record
  int anzahl_missing;           // FEHLER-KENNZ 1 with FEHLER-ANZAHL 0
  int birth_not_numeric;        // GEBURTSDAT not 8 digits
};

// The data blocks of DSLW, each announced by one MM flag of the fixed part
// (the flags' names change from version to version, their blocks stay).
enum class DslwBlock : unsigned {
  dbna, dban, dbal, dbae, dbza, dbze, dbfz, dbaw, dbee, dbfr, dbun,
  dbmu, dbav, dbvo, dbhe, dbbe, dblt, dbse, dbsf, dbtk, dbap, dbid,
};

// What DBAE hands to the blocks after it, which compare their periods and
// amounts with its settlement periods. The values given here are those of a
// record without DBAE (the present flag and the amounts 0, the six dates -1):
// the record check starts with them, so a DBAE that stops at its length
// leaves none of them unset.
struct DslwEarningsContext {
  int present = 0;          // 1 when the record has a DBAE
  int waehreel_brutto = 0;  // WAEHREEL-BRUTTO (versions 07 to 09), -1 when not digits
  int bruttoae_2 = 0;       // BRUTTOAE-2, NETTOAE-2, BRUTTOAE-3, NETTOAE-3: 0 when not digits
  int nettoae_2 = 0;
  int bruttoae_3 = 0;
  int nettoae_3 = 0;
  int entgart = 0;       // ENTGART 1, 2 or 3; 0 when invalid
  int eaz_beginn1 = -1;  // EAZ-BEGINN1, EAZ-ENDE1: dates, -1 when invalid (zero included)
  int eaz_ende1 = -1;
  int eaz_beginn2 = -1;  // EAZ-BEGINN2 to EAZ-ENDE3: dates, 0 for zero, -1 when invalid
  int eaz_ende2 = -1;
  int eaz_beginn3 = -1;
  int eaz_ende3 = -1;
  // The eight bytes each of these six dates was read from (0 before): the
  // blocks after DBAE repeat its periods, and a field of the same bytes holds
  // the same date (read_date_like).
  std::uint64_t eaz_beginn1_bytes = 0;
  std::uint64_t eaz_ende1_bytes = 0;
  std::uint64_t eaz_beginn2_bytes = 0;
  std::uint64_t eaz_ende2_bytes = 0;
  std::uint64_t eaz_beginn3_bytes = 0;
  std::uint64_t eaz_ende3_bytes = 0;
  int ezkv = 0;  // EZKV, EZRV, EZALV, UMGEWAE: 0 when not digits
  int ezrv = 0;
  int ezalv = 0;
  int umgewae = 0;
  int brutto_1 = 0;  // BRUTTO-1, -1 when not digits
};

// The state of one DSLW check: what the front and the fixed part found, what
// the blocks read of it, and what the blocks hand on to the blocks and rules
// after them. Every block check takes it.
struct DslwContext {
  // Processing date and time, the caller's arguments.
  int date = 0;
  int time = 0;
  int flags = 0;    // RecordFlags
  int charset = 0;  // CharsetId
  int sender_kind = 0;
  const char* summary = nullptr;  // VoszSummary or null

  // The head.
  int receiver = -1;                       // EMPFAENGERNUMMER as parse_sender_number read it, -1 unreadable
  int version = 0;                         // VERSIONS-NR, 5 to 9
  const CommonPartCodes* codes = nullptr;  // the version's codes of the common part

  // The common part: DATUM-ERSTELLUNG's date (-1 when it is none), FEHLER-KENNZ
  // as it counts (0 for an employer's record and for a refused value),
  // FEHLER-ANZAHL (0 when no digit) and BBNR-VU's eight digits (-1 when not
  // digits).
  int created = -1;
  int fehler_kennz = 0;
  int fehler_anzahl = 0;
  int bbnr_vu = -1;

  // The version's own fields.
  int gd = 0;              // ABGABEGRUND, 0 when not two digits
  bool gd_listed = false;  // ABGABEGRUND is one of the version's values
  int rueckmeldung = 0;    // RUECKMELDUNGENTGELDERSATZLEISTUNG: 1 for "J", else 0
  int storno = -1;         // KENNZ-STORNO as read: 1 "J", 0 "N", -1 anything else
  bool storno_invalid_is_n = false;  // the version counts an invalid KENNZ-STORNO as "N"
  unsigned announced = 0;            // one bit per DslwBlock: its MM flag counts as "J"

  // Handed on by the blocks, -1 until their block sets them.
  int ae_vergleichnetto = -1;  // DBAL: 1 for "J", else 0
  int datum_letztag = -1;      // DBAL of versions 05 and 06
  int mm_kug = -1;             // DBAL
  int datum_ab = -1;           // DBAL from version 06 on
  int azbeginn_2 = -1;         // DBZA
  int azbeginn_3 = -1;
  int bv_gekuend = -1;         // DBMU, for the ABGABEGRUND 03 rule
  DslwEarningsContext earnings;  // DBAE

  // KENNZ-STORNO reaches each block in the encoding its rules state; the
  // encodings differ, so each has a name of its own.
  // DBAL: 1 "J", 0 "N", -1 neither.
  int cancel_mark() const noexcept { return storno < 0 && storno_invalid_is_n ? 0 : storno; }
  // DBAE and DBMU: "without a cancellation" is "N" alone.
  bool without_cancellation() const noexcept { return cancel_mark() == 0; }
  // DBUN, DBVO, DBLT and DBSF: 1 for "J", else 0.
  int cancel_flag() const noexcept { return storno == 1 ? 1 : 0; }
  // DBZE and the rules of the record itself: a cancellation is "J".
  bool cancelled() const noexcept { return storno == 1; }

  // The MM flags: whether the flag of a block counts as "J".
  bool announces(DslwBlock b) const noexcept { return ((announced >> static_cast<unsigned>(b)) & 1u) != 0; }
  void announce(DslwBlock b) noexcept { announced |= 1u << static_cast<unsigned>(b); }
  // The flags that blocks and the rules between them read, 1 for "J", else 0.
  int mm_zeitkg() const noexcept { return announces(DslwBlock::dbza) ? 1 : 0; }
  int mm_trakug() const noexcept { return announces(DslwBlock::dbtk) ? 1 : 0; }
  int mm_entgelt() const noexcept { return announces(DslwBlock::dbae) ? 1 : 0; }
  int mm_fehlzeit() const noexcept { return announces(DslwBlock::dbaw) ? 1 : 0; }
};

// A number that differs by DSLW version (a block's length), given for the
// versions 05 to 09 in their order.
struct PerVersion {
  int v05, v06, v07, v08, v09;
  constexpr int operator()(int version) const noexcept {
    switch (version) {
      case 5: return v05;
      case 6: return v06;
      case 7: return v07;
      case 8: return v08;
      default: return v09;
    }
  }
};

// The dates of the blocks (8 digits, JJJJMMTT) as the rules compare them: a
// date, 0 for eight zeros (read_date_or_zero only), -1 when not digits or no
// valid date.
[[gnu::always_inline]] inline int read_date_or_zero(const FieldBytes& f) noexcept {
  if (f.width == 8) return ymd_digits_date_or_zero(f);
  return f.numeric() ? parse_date_or_zero(f, kDateYmd) : -1;
}
[[gnu::always_inline]] inline int read_date(const FieldBytes& f) noexcept {
  if (f.width == 8) return ymd_digits_date(f);
  return f.numeric() ? parse_date(f, kDateYmd) : -1;
}
// A JJJJMMTT field that has no digit test of its own, read exactly as
// parse_date_or_zero reads it (KUG-BEGINN, KUG-ENDE): zeros and a field of
// digits are told from one word; only another field is parsed byte by byte.
[[gnu::always_inline]] inline int read_unchecked_date_or_zero(const FieldBytes& f) noexcept {
  const std::uint64_t w = words::load(f.data);
  if (w == words::kDigitHigh) return 0;
  if (words::all_digits(w)) return ymd_word_date(w);
  return parse_date_or_zero(f, kDateYmd);
}
// A date field that repeats a date read before from `known_bytes` (a
// settlement period of DBAE): the same eight bytes are that date at once when
// it is one (`known` above 0); any other field is read as read_date_or_zero
// (OrZero) or read_date reads it.
template <bool OrZero>
[[gnu::always_inline]] inline int read_date_like(const FieldBytes& f, int known, std::uint64_t known_bytes) noexcept {
  if (f.width == 8 && known > 0 && words::load(f.data) == known_bytes) return known;
  return OrZero ? read_date_or_zero(f) : read_date(f);
}
// A mark of the blocks that must be "J" or "N".
constexpr bool is_j_or_n(char mark) noexcept { return read_cancel_mark(mark) >= 0; }
// A date further than five years from the processing date, either way
// (DATUM-AE-BIS of DBAE, EEL-ENDE of DBEE), and the value that stands for an
// end not known yet.
inline bool beyond_five_years(int date, int today) noexcept {
  return date < date_minus_5_years(today) || date > date_plus_5_years(today);
}
inline constexpr int kOpenEnd = 99999999;
// Two values of the rules above that are both dates (neither zero nor -1):
// order and month are compared only then.
constexpr bool both_dates(int a, int b) noexcept { return a > 0 && b > 0; }
// An institution code field of the blocks (IKUV of DBUN, KENN-BG of DBLT):
// nine digits, then six blanks.
struct IkFieldLayout {
  Field number{0, 9};
  Field tail{9, 6};
};
inline constexpr IkFieldLayout kIkField{};
static_assert(fields_chain(kIkField, 15));
// A block whose layout changes by version is read through a table of its
// fields per version; a field the version does not have stays {0, 0}.
constexpr bool in_version(Field f) noexcept { return f.width > 0; }

// The common part (bytes 41-97) of a version's fixed part read through its
// view: DATUM-ERSTELLUNG, FEHLER-KENNZ, FEHLER-ANZAHL, VSNR, GEBURTSDAT and
// BBNR-VU with the version's codes. Fills c.created, c.fehler_kennz,
// c.fehler_anzahl and c.bbnr_vu; answers the count, 9 at the ninth error.
int check_common_part(CheckState& st, const char* fixed, DslwContext& c) noexcept;

// ---- the fields every version has at its own offsets -------------------------------------
// Each answers the count, 9 at the ninth error.

// BBNR-KK (15 bytes): 8 digits forming a valid establishment number (the
// prefixes 100-109 refused), else DSLW110; an employer may not name the
// numbers of kRefusedBbnrKk (DSLW111); with `against_receiver` (version 05)
// an employer's valid number must be the value of EMPFAENGERNUMMER (DSLW112);
// 7 blanks behind, else DSLW110.
int check_bbnr_kk(CheckState& st, const FieldBytes& field, const DslwContext& c,
                  bool against_receiver = false) noexcept;
// BBNR-ABRECHNUNGSSTELLE (15 bytes): blank, or a valid establishment number
// and 7 blanks; else DSLW120.
int check_billing_office(CheckState& st, const FieldBytes& field) noexcept;
// RUECKMELDUNGENTGELDERSATZLEISTUNG from version 06 on: "J" from an insurance
// body (SenderKind 2) DSLW171, neither "J" nor "N" from an employer DSLW170.
// Sets c.rueckmeldung.
int check_rueckmeldung(CheckState& st, const FieldBytes& field, DslwContext& c) noexcept;
// The receivers that a listed ABGABEGRUND asks for (an EMPFAENGERNUMMER value
// other than 0): 11 and 12 go to 66667777 (DSLW031), 22 to 22672327 or
// 47056789 (DSLW032), 31 to 76641777 (DSLW033).
int check_receiver_for_gd(CheckState& st, const DslwContext& c) noexcept;

// The frame every version checker runs around its own rules:
//   1. the length of the version's fixed part (a longer record's tail is its
//      blocks, its DBFE blocks or blanks; a shorter one needs RecordFlags 1
//      and the version's minimum), the fixed length written back;
//   2. the common part, then the version's own fields and MM flags
//      (FixedPart, from byte 98 on, reading the fixed part padded with blanks);
//   3. a shortened record ends there, with DSLW910 when it announces blocks;
//   4. the version's DataBlockChain (Walk; false when the check ended);
//   5. and 6. the DBFE blocks and the tail.
template <DslwShape Shape, auto FixedPart, auto Walk>
int check_version_frame(CheckState& st, RecordArg& arg, DslwContext& c) noexcept {
  if (!check_record_length(st, arg, Shape.length, Shape.minimum, false, DSLW910,
                           NegativeLength::writes_full_length))
    return st.count;
  const PaddedView<Shape.length> rec(arg.data, arg.given);
  TVR_STOP_AT_NINE(check_common_part(st, rec.at(0), c));
  TVR_STOP_AT_NINE(FixedPart(st, rec.at(0), c));
  if (ends_as_shortened_record(st, arg, Shape.length, c.announced != 0, DSLW910)) return st.count;
  ChainCursor chain(arg.data, arg.given, Shape.length);
  if (!Walk(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kennz, c.fehler_anzahl, kDbfeCodes, DSLW910);
}

// The version checkers: each tests the record's length for its version, the
// common part and its own fields, and walks its blocks and DBFE blocks. The
// record and the length argument are the caller's whole record; the version
// checker of 08 checks version 09 as well (c.version).
int check_eel_dslw_v05(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;
int check_eel_dslw_v06(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;
int check_eel_dslw_v07(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;
int check_eel_dslw_v08(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif
