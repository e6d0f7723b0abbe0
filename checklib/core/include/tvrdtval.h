/*
 * tvrdtval: record checks of the German social-insurance reporting procedures.
 *
 * A calling program hands the library one fixed-width record per call, in file
 * order, and receives the number of errors (0 to 9) and, when there is at least
 * one, nine error blocks (DbfeBlocks: "DBFE", the error code and a German
 * message text) in its own buffer. Every rule is decided against the
 * processing date that the caller passes with each record (CheckTimestamp).
 *
 * Linking: pkg-config --cflags --libs tvrdtval, or in CMake
 * find_package(tvrdtval) and target_link_libraries(app PRIVATE tvrdtval::tvrdtval).
 * The header is plain C (C89 and later) and C++ (C++98 and later).
 *
 * ---- a record file, step by step --------------------------------------------
 *
 *   1. Header record (VOSZ): tvr_dtval_dua_vosz hands back the file's SenderKind
 *      and its 49-byte VoszSummary through its sixth and seventh arguments.
 *   2. Every later record of the same file (DSKO, DSME, ... ): pass that
 *      SenderKind and VoszSummary. A data record needs the ones that its own
 *      file's header check handed back; another file's give wrong results.
 *   3. Trailer (NCSZ): pass the VoszSummary and the number of records that the
 *      caller counted between the header and the trailer (the communication
 *      record and the data records, without header and trailer), which is
 *      what senders write into the trailer's ANZAHL-SAETZE.
 *   The library keeps nothing between calls: the SenderKind, the VoszSummary
 *   and the record count live in the caller's storage.
 *
 * ---- the record checks (RecordCheckFn) ---------------------------------------
 *
 *   int check(int charset, int flags, const char *record, int *length,
 *             char *errors, <SenderKind>, <VoszSummary>, const char *timestamp);
 *
 *   charset    CharsetId of the record: TVR_CHARSET_LATIN1 or TVR_CHARSET_CP850.
 *              Any other value is refused (see "result") except by the DSQU check.
 *   flags      RecordFlags: TVR_FLAG_* bits or-ed together, 0 for none.
 *   record     the record's bytes: not NUL-terminated, never changed, never read
 *              beyond *length bytes. A null record is a record of no bytes.
 *   length     in:  the number of bytes that record holds.
 *              out: the length that the record should have: the full length of
 *                   its record type (and version), plus the full length of every
 *                   data block walked, plus 76 for every DBFE block walked. As a
 *                   rule it is written whenever it differs from the given
 *                   length, and never when the charset is refused, when *length is negative
 *                   (that is the record's length error; the EEL checks
 *                   write their full length back even then) or when length
 *                   is null (then the record counts as one of no bytes).
 *   errors     the caller's buffer of TVR_DBFE_ENTRIES (9) DbfeBlocks:
 *              9 * TVR_DBFE_WIDTH = 684 bytes (9 * TVR_DBFE_WIDTH_AAG = 3186
 *              for the AAG checks), or null to count errors only.
 *              With at least one error all nine entries are written (those
 *              without an error blank); without errors the buffer is left
 *              untouched.
 *   SenderKind header check: int * through which the SenderKind is handed back
 *              (may be null); every other check: the SenderKind value that the
 *              file's header check handed back.
 *   VoszSummary header check: a buffer of TVR_VOSZ_SUMMARY_LEN (49) bytes that
 *              the check fills (may be null); every other check: that filled
 *              summary, or null to skip every comparison with the header.
 *   timestamp  CheckTimestamp: the processing date and time, the first 14
 *              characters as digits YYYYMMDDhhmmss (a NUL-terminated text;
 *              characters after the fourteenth are ignored). A null timestamp,
 *              or one that is shorter, holds a non-digit among its first 14
 *              characters, or names no real date (year from 1850) or time, is
 *              no error: the check then takes both date and time from the local
 *              clock at the moment of the call.
 *   result     the number of errors, 0 to 9 (the ninth error ends the check). A
 *              refused charset gives 1, with entry 1 reading "DBFE", the first
 *              four bytes of the record's identifier, "P01 Zeichensatz ungueltig";
 *              nothing else is checked or written then.
 *
 * When the header check fills its outputs: after its charset and length tests,
 * before any other field: it writes the SenderKind and the VoszSummary (a plain
 * copy of the header's bytes 4-52) even when the identifier or the procedure
 * marker VFMM are wrong. A refused charset or the header's length error
 * ("VOSZv99": fewer than 105 bytes, or more without TVR_FLAG_LONG) writes
 * neither; a caller that sets its SenderKind to -1 before the call can tell.
 *
 * SenderKind: the number that the header check gives to the file's procedure
 * marker (VFMM, header bytes 4-8). The numbering is the same for every
 * procedure. The DEUEV header check gives:
 *    3 AGDEU   4 KVDEU   5 WLTKV   6 KVTWL   7 KVTRV   8 BATRV   9 KTTRV
 *   10 BWTRV  11 BZTRV  12 PVTRV  13 KSTRV  14 ZFTRV  15 AGTRV  16 KSTKV
 *   17 KVTKS  18 BFTDS  19 DSTBF  20 SOTBF  21 BFTSO  22 UETBF  23 BFTUE
 *   24 WLTRV  25 BDTKV  36 KVTBD  37 RVTAG  38 RVTKV  39 RVTBA  40 RVTKT
 *   41 RVTBW  42 RVTBZ  44 RVTKS  45 RVTZF  46 RVTWL  47 RVTBV  54 AGBVB
 *   55 AGBVD  59 BVAGD  73 ZSTRV  74 RVTZS
 * (each number stands for the marker beside it). 0: the marker is not one
 * that the procedure lists.
 * Each record type accepts only some SenderKinds; a record checked with one it
 * does not accept, 0 included, gets its "004" error (DSKO004, DSME004 ...;
 * DSQU: DSQUv02) and the check goes on with its other fields.
 *
 * Thread safety: the record checks, the version query and the charset
 * conversion are reentrant. They need no handle and keep no state, so any
 * number of threads may check records at once, each with its own buffers. A
 * CheckHandle serves one caller at a time; the library takes no locks.
 *
 * Messages are German, 7-bit ASCII, umlauts written as ae, oe, ue and ss.
 */
#ifndef TVRDTVAL_H
#define TVRDTVAL_H

/* TVR_API marks the exports: on Windows dllexport while the library itself is
 * built (TVR_BUILDING_LIBRARY) and dllimport for its callers; elsewhere the
 * exports keep default visibility in a library built with hidden visibility. */
#if defined(_WIN32)
#if defined(TVR_BUILDING_LIBRARY)
#define TVR_API __declspec(dllexport)
#else
#define TVR_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define TVR_API __attribute__((visibility("default")))
#else
#define TVR_API
#endif

/* TVR_NOEXCEPT: the exports throw nothing; noexcept from C++11, the empty
 * exception specification before it, nothing in C. */
#ifdef __cplusplus
#if __cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L)
#define TVR_NOEXCEPT noexcept
#else
#define TVR_NOEXCEPT throw()
#endif
extern "C" {
#else
#define TVR_NOEXCEPT
#endif

/* ---- shared types ------------------------------------------------------- */

/* CharsetId: the character set of a record. The record checks accept 1 and 2
 * (the DSQU check reads every value but 1 as code page 850); 3 to 6 serve only
 * the character-set conversion (tvr_dtval_charset_conv). */
typedef int CharsetId;
enum {
  TVR_CHARSET_LATIN1 = 1,     /* ISO 8859-1 */
  TVR_CHARSET_CP850 = 2,      /* code page 850 */
  TVR_CHARSET_EBCDIC037 = 3,  /* EBCDIC code page 037 */
  TVR_CHARSET_EBCDIC500 = 4,  /* EBCDIC code page 500 */
  TVR_CHARSET_EBCDIC_VAR = 5, /* EBCDIC variant of code page 037 */
  TVR_CHARSET_EBCDIC273 = 6   /* EBCDIC code page 273 */
};

/* RecordFlags: option bits of the record checks, or-ed together; 0 for none.
 * Bits that a procedure does not use are ignored by its checks. */
typedef int RecordFlags;
enum {
  TVR_FLAG_SHORT = 0x01,        /* accept a shorter record down to its minimum, its
                                   missing tail read as blanks */
  TVR_FLAG_LONG = 0x02,         /* accept blank bytes after the record (and DBFE blocks
                                   after a communication record) */
  TVR_FLAG_TEST = 0x04,         /* test mode: test establishment numbers stand for the
                                   real senders and receivers */
  TVR_FLAG_GEFAHRTARIF = 0x08,  /* DEUEV: test the hazard-tariff position */
  TVR_FLAG_SOKA_APPROVAL = 0x10,/* SOKA-BAU: the approval receiver */
  TVR_FLAG_SOKA_NO_TOTALS = 0x20,/* SOKA-BAU: records with errors stay out of the totals */
  TVR_FLAG_BNW_SUMS = 0x40      /* BNA/BNZ 2012 form: add up and compare the amounts */
};

/* DbfeBlock: one error as handed to the caller, TVR_DBFE_WIDTH (76) bytes
 * (TVR_DBFE_WIDTH_AAG, 354, in the AAG procedure), no terminator:
 *   bytes 0-3    "DBFE"
 *   bytes 4-10   the 7-character error code, e.g. "DSME080": the record or block
 *                identifier and three characters
 *   byte  11     a blank
 *   bytes 12-    the German message text, cut or blank-padded to the width
 *                (some errors have no text: the code and blanks)
 * The caller's buffer holds TVR_DBFE_ENTRIES (9) of them in a row; entries that
 * no error fills are all blanks. */
enum {
  TVR_DBFE_WIDTH = 76,
  TVR_DBFE_WIDTH_AAG = 354,
  TVR_DBFE_ENTRIES = 9,
  TVR_VOSZ_SUMMARY_LEN = 49,  /* VoszSummary: bytes 4-52 of the VOSZ header */
  TVR_HANDLE_BLOCK_LEN = 77,  /* ErrorEntry block: 76 bytes and a NUL */
  TVR_HANDLE_HINT_LEN = 513,  /* HintEntry text: 512 characters and a NUL */
  TVR_INIT_MESSAGE_LEN = 33,  /* message buffer of tvr_dtval_init: at least 33 bytes */
  TVR_XML_MESSAGE_LEN = 142,  /* message buffer of the XML check: its longest message and a NUL */
  TVR_XML_RECORD_ID_LEN = 33  /* record identification of an XML entry: 32 characters and a NUL */
};

/* The shapes of the record checks (see the top of this header). Every export
 * of a record check has one of them. */
typedef int (*RecordCheckFn)(int charset, int flags, const char *record, int *length, char *errors,
                             int sender_kind, const char *summary, const char *timestamp);
typedef int (*HeaderCheckFn)(int charset, int flags, const char *record, int *length, char *errors,
                             int *sender_kind, char *summary, const char *timestamp);
typedef int (*TrailerCheckFn)(int charset, int flags, const char *record, int *length, char *errors,
                              int sender_kind, const char *summary, const char *timestamp,
                              int record_count);
/* Trailers that also compare a control sum, and records that hand back their total. */
typedef int (*TrailerCheckWithSumFn)(int charset, int flags, const char *record, int *length,
                                     char *errors, int sender_kind, const char *summary,
                                     const char *timestamp, int record_count,
                                     const double *control_sum);
typedef int (*SumRecordCheckFn)(int charset, int flags, const char *record, int *length, char *errors,
                                int sender_kind, const char *summary, const char *timestamp,
                                double *total);

/* CheckHandle: the state that a few procedures keep across the records of a
 * file, with an error list and a hint list. Created by tvr_dtval_init, reset
 * per file by tvr_dtval_clear, freed by tvr_dtval_cleanup; the caller owns it
 * in between. A handle serves one caller at a time (no locks are taken); the
 * ordinary record checks need none. */
typedef struct CheckHandle CheckHandle;

/* The checks that run on a handle (SOKA-BAU): CharsetId, RecordFlags and the
 * CheckTimestamp come from the handle (tvr_dtval_init, tvr_dtval_clear), or
 * without one (null) CharsetId 1, RecordFlags 0 and the local clock; record,
 * length, errors and the result as described at the top of this file. */
typedef int (*HandleRecordCheckFn)(CheckHandle *handle, const char *record, int *length, char *errors);

/* ---- version ------------------------------------------------------------ */

/* The library's version: writes 1, 70 and 86 through the pointers that are not
 * null; writes an empty text (one NUL) into special_build when it is given and
 * size is at least 3, and nothing there otherwise. No result. */
TVR_API void tvr_dtval_get_version(short *major, short *minor, short *build,
                                   char *special_build, short size) TVR_NOEXCEPT;

/* ---- check handle ------------------------------------------------------- */

/* Creates a handle for checks run with CharsetId charset, RecordFlags flags and
 * the CheckTimestamp timestamp (at most its first 16 characters are kept; null:
 * the local clock), with room for error_capacity ErrorEntries and hint_capacity
 * HintEntries. message (at least TVR_INIT_MESSAGE_LEN bytes) receives an empty
 * text, or "Nicht genuegend Arbeitsspeicher." when memory runs out (then the
 * result is null and nothing stays allocated). A null message returns null at
 * once. An error capacity of 0 is taken as 1; a negative one is refused like
 * exhausted memory. A negative hint capacity counts as 0. */
TVR_API CheckHandle *tvr_dtval_init(int charset, int flags, const char *timestamp,
                                    int error_capacity, int hint_capacity,
                                    char *message) TVR_NOEXCEPT;

/* Resets the handle for the next file: stores the file's charset, flags and
 * timestamp (null: the local clock), empties both lists and the file state;
 * the capacities stay. A null handle is ignored. */
TVR_API void tvr_dtval_clear(CheckHandle *handle, int charset, int flags,
                             const char *timestamp) TVR_NOEXCEPT;

/* Frees the handle and its lists; the handle must not be used afterwards. A
 * null handle is ignored. */
TVR_API void tvr_dtval_cleanup(CheckHandle *handle) TVR_NOEXCEPT;

/* Copies error entry index (1-based) into out (TVR_HANDLE_BLOCK_LEN, 77 bytes:
 * a 76-byte DbfeBlock and a NUL) and its value and record number through the
 * pointers that are not null. Returns 0, 6 (handle or out null) or 10 (index 0
 * or above the error capacity), writing nothing in the last two cases. An
 * index within the capacity but above the entries used gives zeros. */
TVR_API int tvr_dtval_get_error(CheckHandle *handle, unsigned index, char *out,
                                int *value, int *record_number) TVR_NOEXCEPT;

/* The same for hint entry index: out receives TVR_HANDLE_HINT_LEN (513) bytes,
 * first and second the entry's two numbers; 10 above the hint capacity. */
TVR_API int tvr_dtval_get_hint(CheckHandle *handle, unsigned index, char *out,
                               int *first, int *second) TVR_NOEXCEPT;

/* ---- character-set conversion ------------------------------------------ */

/* Translates the first length bytes of buffer in place from CharsetId from to
 * CharsetId to. Pairs: 3, 4, 5 and 6 (EBCDIC 037, 500, the variant, 273) to 1
 * (ISO 8859-1), and 1 to 5. Returns 0 when done (also for a length of 0, even
 * with a null buffer); 1 for any other pair, for a negative length and for a
 * null buffer with a positive length, with nothing written. */
TVR_API int tvr_dtval_charset_conv(int from, int to, unsigned char *buffer, int length) TVR_NOEXCEPT;

/* ---- DEUEV ---------------------------------------------------------------- */

/* The DEUEV record checks, each of the RecordCheckFn shape described at the top
 * of this file, with 76-byte DbfeBlocks. Full lengths (minimum with
 * TVR_FLAG_SHORT): VOSZ 105 (no shorter), DSKO 415 (341), DSME 190 (184) in
 * versions 01-02 and 559 (360) in versions 03-04, DSAE 190 (63), DSBD 541
 * (105), DSKK 190 (177), DSQU 190 (65), DSVV 200 (174), NCSZ 63 (no shorter);
 * the data blocks that a record announces and its DBFE blocks come on top. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null), as described
 * at the top of this file. */
TVR_API int tvr_dtval_dua_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO; data records DSME, DSAE, DSBD, DSKK: each takes the
 * SenderKind and VoszSummary that its file's header check handed back. */
TVR_API int tvr_dtval_dua_dsko(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_dua_dsme(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_dua_dsae(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_dua_dsbd(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_dua_dskk(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Acknowledgement record DSQU. No charset test: any CharsetId but 1 is read as
 * code page 850. */
TVR_API int tvr_dtval_dua_dsqu(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* DSVV: any record of at least 174 bytes is read, its missing tail as blanks,
 * whatever the flags; a shorter one is its length error. */
TVR_API int tvr_dtval_dua_dsvv(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (null: none of them), and its
 * record count with record_count, the number of records that the caller
 * counted between the header and the trailer (0: not compared). sender_kind
 * and timestamp are ignored. */
TVR_API int tvr_dtval_dua_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- EEL ------------------------------------------------------------------ */

/* The EEL record checks (wage data for wage-replacement benefits), each of the
 * RecordCheckFn shape described at the top of this file, with 76-byte
 * DbfeBlocks. Full lengths (minimum with TVR_FLAG_SHORT): VOSZ 105 (no
 * shorter), DSKO 415 (341), NCSZ 63 (no shorter); DSLW by its version
 * (VERSIONS-NR, each accepted in its window of processing dates): 05 261
 * (244), 06 292 (274), 07 205, 08 and 09 219 (no shorter); the DBFE blocks
 * (and the data blocks of a DSLW) come on top. Unlike the other procedures'
 * checks, an EEL check given a negative *length writes the full length back
 * (a DSLW: that of the version of the processing date) before its length
 * error. The EEL header check gives these SenderKinds:
 *    1 AGEEL (employer)   2 SVEEL (insurance body)   5 WLTKV   6 KVTWL
 *   24 WLTRV   28 WLTUV and RVTBA   31 UVTWL   46 RVTWL
 * and 0 for any other marker. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null), as described
 * at the top of this file. */
TVR_API int tvr_dtval_eel_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO: takes the SenderKind and VoszSummary that its
 * file's header check handed back. */
TVR_API int tvr_dtval_eel_dsko(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Data record DSLW: the same arguments; its ABSENDERNUMMER is compared with
 * the summary's only in an employer's file (SenderKind 1). */
TVR_API int tvr_dtval_eel_dslw(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (null: none of them), and its
 * record count with record_count, the number of records that the caller
 * counted in the file (0: not compared). sender_kind and timestamp are
 * ignored. */
TVR_API int tvr_dtval_eel_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- DGUV ----------------------------------------------------------------- */

/* The DGUV record checks (employers' reports to the statutory accident
 * insurance: the wage statement DSLN, procedure "UVELN", the master-data
 * request DSAS, procedure "UVSDD", and the data centre's answer DSSD; every
 * report goes to the data centre 95783331), each of the RecordCheckFn shape
 * described at the top of this file, with 76-byte DbfeBlocks. Full lengths
 * (shortest with TVR_FLAG_SHORT): VOSZ 105 (no shorter), DSKO 415 (341),
 * NCSZ 63 (no shorter); DSLN 494 plus 59 for each of its ANZAHL-UV groups,
 * DSAS 463 (neither shorter), each with its blocks DBAP (321 bytes), DBFU (20
 * plus 73 for each entry) and DBFE (76 each) on top: *length comes back as
 * that sum over the groups and blocks walked. DSSD: 570 (no shorter), followed
 * by 89 bytes for each entry that bytes 568-569 count; *length always comes
 * back as 570, and a record holding fewer entries than counted is accepted.
 * Given a negative *length, every DGUV check but the NCSZ check writes its
 * full length back before its length error. The DGUV header check gives these
 * SenderKinds:
 *   75 UNUVS (employer, master-data request)   76 UVTUN (data centre)
 *   77 UNUVL (employer, wage statement)
 * and 0 for any other marker. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null), as described
 * at the top of this file. */
TVR_API int tvr_dtval_dguv_vosz(int charset, int flags, const char *record, int *length,
                                char *errors, int *sender_kind, char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO: takes the SenderKind and VoszSummary that its
 * file's header check handed back; the SenderKind decides which procedure
 * (VERFAHREN) it may name. */
TVR_API int tvr_dtval_dguv_dsko(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* Data records DSLN, DSAS and DSSD: the same arguments; sender_kind and
 * summary are not used. */
TVR_API int tvr_dtval_dguv_dsln(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_dguv_dsas(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_dguv_dssd(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (null: none of them), and its
 * record count with record_count, the number of records that the caller
 * counted between the header and the trailer (0: not compared). sender_kind
 * and timestamp are ignored. */
TVR_API int tvr_dtval_dguv_ncsz(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- ZAV ------------------------------------------------------------------ */

/* The ZAV record checks (reports of the paying agents of pensions and the
 * health insurers' answers), each of the RecordCheckFn shape described at the
 * top of this file, with 76-byte DbfeBlocks. Unlike the checks of most other
 * procedures they take any CharsetId: 1 reads letters as ISO 8859-1, every
 * other value as code page 850, and none is refused. Full lengths (minimum
 * with TVR_FLAG_SHORT): VOSZ 105 (no shorter), DSKO 415 (341; versions below
 * 04 at least 412), DSVZ 190 (175 before the processing date 20180101), NCSZ
 * 63 (no shorter); the DBFE blocks (and the data blocks of a DSVZ) come on
 * top. Given a negative *length, the VOSZ, DSKO and DSVZ checks write their
 * full length back before their length error; the NCSZ check writes nothing.
 * The ZAV header check gives these SenderKinds:
 *    5 WLTKV   6 KVTWL   32 AGDAZ (paying agent)   33 KVDAZ (health insurer)
 * and 0 for any other marker; it sets *sender_kind to 0 first, so that a
 * header refused for its length hands back 0. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null), as described
 * at the top of this file. */
TVR_API int tvr_dtval_zav_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO (a paying agent's file only): takes the SenderKind
 * and VoszSummary that its file's header check handed back. */
TVR_API int tvr_dtval_zav_dsko(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Data record DSVZ: the same arguments. */
TVR_API int tvr_dtval_zav_dsvz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (null: none of them), and its
 * record count with record_count, the number of records that the caller
 * counted in the file (0: not compared). sender_kind and timestamp are
 * ignored. */
TVR_API int tvr_dtval_zav_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- ALG ------------------------------------------------------------------ */

/* The ALG record checks (the certificates employers issue for the federal
 * employment agency, every file going to the agency's number 76665732), each
 * of the RecordCheckFn shape described at the top of this file, with 76-byte
 * DbfeBlocks. Full lengths (minimum with TVR_FLAG_SHORT): VOSZ 105 (no
 * shorter), DSKO 415 (341; versions below 04 at least 412), NCSZ 63 (no
 * shorter); the certificates by the processing date, before 20150101 / from
 * 20150101: DSAB 174 / 177, DSEU 171 / 176, DSNE 167 / 168 (no shorter), the
 * DBFE blocks (and a certificate's data blocks) on top. A certificate given
 * another length gets its full length written back; given a negative
 * *length, DSAB and DSEU write their full length back before their length
 * error, DSNE and the frame records write nothing. The ALG header check gives
 * these SenderKinds:
 *    67 AGTBA (employer to the agency)   72 BATAG (the agency to an employer,
 *    from the processing date 20160101)
 * and 0 for any other marker. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null), as described
 * at the top of this file. */
TVR_API int tvr_dtval_alg_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO: takes the SenderKind and VoszSummary (or null)
 * that its file's header check handed back. */
TVR_API int tvr_dtval_alg_dsko(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Employment certificate DSAB: takes the SenderKind; summary is ignored. */
TVR_API int tvr_dtval_alg_dsab(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Employment certificate DSEU: the same arguments. */
TVR_API int tvr_dtval_alg_dseu(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Certificate of secondary income DSNE: the same arguments. */
TVR_API int tvr_dtval_alg_dsne(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (without one, creation date and
 * file number are only tested for digits), and its record count with
 * record_count, the number of records that the caller counted in the file (0:
 * not compared; a count that is not numeric is not compared). sender_kind and
 * timestamp are ignored. */
TVR_API int tvr_dtval_alg_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- BEA ------------------------------------------------------------------ */

/* The BEA record checks (employers' contribution notifications to the
 * professional pension schemes, exchanged through their data collection
 * point DASBV, number 17625773), each of the RecordCheckFn shape described at
 * the top of this file, with 76-byte DbfeBlocks, except that no CharsetId is
 * refused: the CharsetId is stored as given, and every value but 1 reads as
 * code page 850. Full lengths (minimum with TVR_FLAG_SHORT): VOSZ 105 (no
 * shorter), DSKO 415 (341; version 02 at least 412), NCSZ 63 (no shorter);
 * DSBE 447 from the processing date 20160101 (a record with "BVBEI" at bytes
 * 4-8: 377), 377 before (no shorter), its data blocks and DBFE blocks on top.
 * A DSKO or DSBE given another length, a negative one included, gets its full
 * length written back (a DSBE: plus its walked blocks); the header and the
 * trailer write nothing for a negative length. The BEA header check gives
 * these SenderKinds (and 0 on entry and for any other marker):
 *    54 AGBVD, AGDEU (until the processing date 20151231), AGBVB
 *       (employers to the DASBV)
 *    56 BVAGB (the DASBV to employers) */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null), as described
 * at the top of this file. */
TVR_API int tvr_dtval_bea_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO: takes the SenderKind and VoszSummary (or null)
 * that its file's header check handed back; sender, receiver and ABSNER are
 * only compared with the summary. */
TVR_API int tvr_dtval_bea_dsko(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Contribution notification DSBE: the same arguments. */
TVR_API int tvr_dtval_bea_dsbe(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (without one, these fields are
 * not tested), and its record count with record_count, the number of records
 * that the caller counted in the file (0: not compared). sender_kind and
 * timestamp are ignored. */
TVR_API int tvr_dtval_bea_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- SOKA-BAU --------------------------------------------------------------- */

/* The SOKA-BAU report checks (the construction industry's holiday and pension
 * fund), each of the HandleRecordCheckFn shape, with 76-byte DbfeBlocks. No
 * header or trailer frames the reports; each begins with a 70-byte head
 * (report name, RZEP, RZAB, BKN, ED, VERNR, FINA). Full lengths (minimum with
 * TVR_FLAG_SHORT): ANMEL 504 (459), BEMEL 150, BGMEL 387, GEMEL 100, RAMEL
 * 177 (117), SIMEL 195, SUMEL 220 (180), URMEL 290. A check given another
 * length writes the full length back, a negative one included; a shorter
 * record is its length error ("ANME910" ...), a longer one needs
 * TVR_FLAG_LONG and blanks after the full length. A refused CharsetId gives
 * the refusal entry with the report name's first four letters ("DBFESIMEP01
 * Zeichensatz ungueltig" for SIMEL) and leaves the handle as it was.
 *
 * The handle carries the file's state, which the checks read and update:
 *   - tvr_dtval_clear before each file (it also sets the file's CharsetId,
 *     RecordFlags and CheckTimestamp), then one call per report in file order;
 *   - the first report with a usable RZAB fixes the file's RZAB, the first
 *     report of a data group its BKN, ED and currency WKZ, the first SIMEL
 *     or URMEL with KRTNR 00 its settlement month and period (SIMEL year and
 *     month, URMEL the year alone); a later report that differs gets its
 *     "nicht einheitlich" error ("Waehrungswechsel" for WKZ);
 *   - GEMEL compares its ANZDS with the SIMEL records of the group and itself,
 *     and its totals with the group's GSBTRG and ENBTRG sums, then ends the
 *     SIMEL group and the data group;
 *   - SUMEL compares its ANZDS with the reports since the previous SUMEL and
 *     itself, and its totals with the file's URMEL, RAMEL, BEMEL and BGMEL
 *     sums, then clears them and ends the data group (not the SIMEL group,
 *     nor the RZAB);
 *   - a count or total of 0 is not compared, so a check without a handle
 *     compares nothing across records;
 *   - with TVR_FLAG_SOKA_NO_TOTALS (0x20) a report with errors is left out of
 *     the counts and sums (GEMEL and SUMEL, which count themselves before their
 *     check, then also close nothing); without it every report counts.
 * TVR_FLAG_SOKA_APPROVAL (0x10) selects the approval procedure's receiver
 * R0209007 for RZEP in place of the fund's R0103008. */
TVR_API int tvr_dtval_sokabau_anmel(CheckHandle *handle, const char *record, int *length,
                                    char *errors) TVR_NOEXCEPT;
TVR_API int tvr_dtval_sokabau_bemel(CheckHandle *handle, const char *record, int *length,
                                    char *errors) TVR_NOEXCEPT;
TVR_API int tvr_dtval_sokabau_bgmel(CheckHandle *handle, const char *record, int *length,
                                    char *errors) TVR_NOEXCEPT;
TVR_API int tvr_dtval_sokabau_gemel(CheckHandle *handle, const char *record, int *length,
                                    char *errors) TVR_NOEXCEPT;
TVR_API int tvr_dtval_sokabau_ramel(CheckHandle *handle, const char *record, int *length,
                                    char *errors) TVR_NOEXCEPT;
TVR_API int tvr_dtval_sokabau_simel(CheckHandle *handle, const char *record, int *length,
                                    char *errors) TVR_NOEXCEPT;
TVR_API int tvr_dtval_sokabau_sumel(CheckHandle *handle, const char *record, int *length,
                                    char *errors) TVR_NOEXCEPT;
TVR_API int tvr_dtval_sokabau_urmel(CheckHandle *handle, const char *record, int *length,
                                    char *errors) TVR_NOEXCEPT;

/* ---- ELENA ---------------------------------------------------------------- */

/* The ELENA record checks (monthly earnings reports to the central storage
 * office), each of the RecordCheckFn shape described at the top of this file,
 * with 76-byte DbfeBlocks. ELENA takes ISO 8859-1 records only: every ELENA
 * check refuses any CharsetId but TVR_CHARSET_LATIN1 (1), code page 850
 * included, with the refusal described under "result". Full lengths (minimum
 * with TVR_FLAG_SHORT): VOSZ 105 (no shorter), DSKO 415 (412), MVDS 245 (231;
 * a shortened MVDS announces no blocks), DSVV 245 (231), NCSZ 63 (no
 * shorter); the data blocks that an MVDS announces and the DBFE blocks come
 * on top. The ELENA header check gives these SenderKinds:
 *   50 AGELE   51 AGENR   (files from employers)
 *   52 ZSELE   53 ZSENR   (files from the central storage office)
 * and 0 for any other marker. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null), as described
 * at the top of this file. */
TVR_API int tvr_dtval_elena_vosz(int charset, int flags, const char *record, int *length,
                                 char *errors, int *sender_kind, char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO; data records MVDS (the monthly report with its
 * data blocks) and DSVV (a change of a person's data): each takes the
 * SenderKind and VoszSummary that its file's header check handed back. */
TVR_API int tvr_dtval_elena_dsko(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_elena_mvds(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_elena_dsvv(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (null: none of them), and its
 * record count with record_count, the number of records that the caller
 * counted between the header and the trailer (0: not compared; a count in
 * the trailer that is no number is its own error and not compared).
 * sender_kind and timestamp are ignored. */
TVR_API int tvr_dtval_elena_ncsz(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- KSK ------------------------------------------------------------------ */

/* The KSK record checks (reports between the artists' social insurance fund
 * and the health insurers: insured persons DSKS and membership data DSMK),
 * each of the RecordCheckFn shape described at the top of this file, with
 * 76-byte DbfeBlocks whose texts are the bare error codes. A KSK file has no
 * communication record. Full lengths (minimum with TVR_FLAG_SHORT): VOSZ 105
 * (no shorter), DSKS 190 (173; a shortened DSKS announces no blocks), DSMK
 * 220 (no shorter), NCSZ 63 (no shorter); the data blocks that a record
 * announces and the DBFE blocks come on top. The KSK header check gives
 * these SenderKinds:
 *   65 KSMNK (from the fund)   66 KVMNK (from a health insurer)
 *    5 WLTKV    6 KVTWL        (through the data-acceptance office)
 * and 0 for any other marker. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null), as described
 * at the top of this file. */
TVR_API int tvr_dtval_ksk_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Data records DSKS and DSMK with their data blocks: each takes the
 * SenderKind that its file's header check handed back; summary is not
 * read. */
TVR_API int tvr_dtval_ksk_dsks(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_ksk_dsmk(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (null: none of them), and its
 * record count with record_count, the number of records that the caller
 * counted between the header and the trailer (0: not compared; a count in
 * the trailer that is no number is its own error and not compared).
 * sender_kind and timestamp are ignored. */
TVR_API int tvr_dtval_ksk_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- BNA ------------------------------------------------------------------ */

/* The BNA record checks (employers' monthly contribution statements to the
 * health insurers), with 76-byte DbfeBlocks. The processing date of the
 * timestamp picks the generation of the records: before 20120101 the old
 * forms (VOSZ 550 bytes (549 with TVR_FLAG_SHORT), NCSZ 550 (549), BW02 582
 * (561)), from 20120101 the 2012 forms (VOSZ 105 and NCSZ 63, neither
 * shorter, BW02 678 (658)); the header and the trailer take the 2012 form only
 * when they hold at least 105 and 63 bytes, a shorter one meets the old
 * form's length rule. The communication record DSKO has one form: 415 bytes
 * (341), its DBFE blocks on top. The 2012 VOSZ and NCSZ never write their
 * length back. The BNA header check gives these SenderKinds:
 *   48 BWNAC (employer; both forms)   59 KVTAG (2012 form only)
 * and 0 for any other marker; the DSKO and the BW02 accept 48 alone.
 *
 * The control sum: each old-form BW02 hands back its ZAHLBETRAG/GUTHABEN,
 * signed, through its ninth argument; the caller adds these up over the file
 * and passes the total to the old-form trailer, which compares it, rounded to
 * the cent, with its SUMZAHL and VORZEICHEN. */

/* Header record VOSZ: sets *sender_kind to 0 first, then hands back the
 * file's SenderKind and its 49-byte VoszSummary (either pointer may be null),
 * as described at the top of this file. */
TVR_API int tvr_dtval_bna_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO: takes the SenderKind and VoszSummary that its
 * file's header check handed back; without a summary the sender number is
 * tested on its own. */
TVR_API int tvr_dtval_bna_dsko(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Contribution statement BW02 (SumRecordCheckFn): sets *total to 0.0 first
 * (when total is not null); an old-form statement then hands back its
 * ZAHLBETRAG/GUTHABEN in euros (digits / 100 plus 0.00001 when not zero,
 * negative for the sign "-"), when its check reaches that field and it holds
 * 11 digits. A 2012-form statement hands back 0.0; with TVR_FLAG_BNW_SUMS
 * its ZWISCHENSUMME and SUMME are compared with the amounts added up in
 * cents, while the statement has no other error. */
TVR_API int tvr_dtval_bna_bw02(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, double *total) TVR_NOEXCEPT;
/* Trailer record NCSZ (TrailerCheckWithSumFn): compares the header fields
 * with summary (null: none of them) and its record count with record_count
 * (0: not compared); the old form also compares its SUMZAHL, with the sign
 * VORZEICHEN, with *control_sum, the total of the file's statements (null:
 * SUMZAHL is only tested for its digits). *control_sum is read, never
 * written; NaN, infinities and a total that rounds below 0.00 with "+" (or
 * above with "-") never match. sender_kind is ignored. */
TVR_API int tvr_dtval_bna_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count,
                               const double *control_sum) TVR_NOEXCEPT;

/* ---- BNZ ------------------------------------------------------------------ */

/* The BNZ record checks (pay offices' monthly contribution statements to the
 * health insurers), the twins of the BNA checks with 76-byte DbfeBlocks: the
 * same two generations of records by the processing date (old forms before
 * 20120101: VOSZ 550 bytes (549), NCSZ 550 (549), BW03 582 (561); 2012 forms
 * from then: VOSZ 105 and NCSZ 63, BW03 678 (658)), the same choice of form
 * of the header and trailer by their length, the DSKO of 415 bytes (341), and
 * the 2012 VOSZ and NCSZ that never write their length back. The BNZ header
 * check gives these SenderKinds:
 *   49 BWBNV (pay office; both forms)   60 KVTZS (2012 form only)
 * and 0 for any other marker; the DSKO accepts 49 alone.
 *
 * The control sum: each old-form BW03 hands back its SUM, signed, through
 * its ninth argument; the caller adds these up over the file and passes the
 * total to the old-form trailer, which compares it, rounded to the cent, with
 * its SUMZAHL and VORZEICHEN. */

/* Header record VOSZ: sets *sender_kind to 0 first, then hands back the
 * file's SenderKind and its 49-byte VoszSummary (either pointer may be null),
 * as described at the top of this file. */
TVR_API int tvr_dtval_bnz_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO: takes the SenderKind and VoszSummary that its
 * file's header check handed back; without a summary the sender number is
 * tested on its own. */
TVR_API int tvr_dtval_bnz_dsko(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Contribution statement BW03 (SumRecordCheckFn): sets *total to 0.0 first
 * (when total is not null); an old-form statement then hands back its SUM in
 * euros (digits / 100 plus 0.00001 when not zero, negative for the sign "-"),
 * when its check reaches that field and it holds 11 digits. A 2012-form
 * statement hands back 0.0; with TVR_FLAG_BNW_SUMS its ZWISCHENSUMME and SUMME
 * are compared with the amounts added up in cents, while the statement has no
 * other error. */
TVR_API int tvr_dtval_bnz_bw03(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, double *total) TVR_NOEXCEPT;
/* Trailer record NCSZ (TrailerCheckWithSumFn): as tvr_dtval_bna_ncsz, the
 * old form comparing its SUMZAHL and VORZEICHEN with *control_sum, the total
 * of the file's BW03 statements (null: SUMZAHL is only tested for its
 * digits); *control_sum is read, never written. sender_kind is ignored. */
TVR_API int tvr_dtval_bnz_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count,
                               const double *control_sum) TVR_NOEXCEPT;
/* ---- A1 ------------------------------------------------------------------- */

/* The A1 record checks (the A1 certificate for a person posted abroad, the
 * exception agreement, and the answers to both), each of the RecordCheckFn
 * shape described at the top of this file, with 76-byte DbfeBlocks. Full
 * lengths (minimum with TVR_FLAG_SHORT): VOSX 171 (71), DXKO 442 (273), DXA1
 * 1423 (923) and DXAV 2459 (2448) with their counted groups on top, DXAB 2357
 * (294), DXAA 3295 (1296), NCSX 116 (16). No A1 check reads sender_kind or
 * summary, so the records of a file are not compared with each other; a
 * refused CharsetId gives the refusal entry behind the record identifier
 * ("DBFEVOSXP01 Zeichensatz ungueltig"). */

/* Header record VOSX: hands back the file's SenderKind through sender_kind
 * (may be null): 80 for the marker "A1A", 81 for "A1S", 0 for any other and
 * when the length ends the check. summary is not touched. */
TVR_API int tvr_dtval_a1_vosx(int charset, int flags, const char *record, int *length,
                              char *errors, int *sender_kind, char *summary,
                              const char *timestamp) TVR_NOEXCEPT;
/* Communication record DXKO; data records DXA1, DXAV, DXAB, DXAA. */
TVR_API int tvr_dtval_a1_dxko(int charset, int flags, const char *record, int *length,
                              char *errors, int sender_kind, const char *summary,
                              const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_a1_dxa1(int charset, int flags, const char *record, int *length,
                              char *errors, int sender_kind, const char *summary,
                              const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_a1_dxav(int charset, int flags, const char *record, int *length,
                              char *errors, int sender_kind, const char *summary,
                              const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_a1_dxab(int charset, int flags, const char *record, int *length,
                              char *errors, int sender_kind, const char *summary,
                              const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_a1_dxaa(int charset, int flags, const char *record, int *length,
                              char *errors, int sender_kind, const char *summary,
                              const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSX: compares DATENSAETZE with record_count, the number of
 * records that the caller counted between the header and the trailer (0: not
 * compared). sender_kind, summary and timestamp are ignored. */
TVR_API int tvr_dtval_a1_ncsx(int charset, int flags, const char *record, int *length,
                              char *errors, int sender_kind, const char *summary,
                              const char *timestamp, int record_count) TVR_NOEXCEPT;

/* The handle variants of the DXA1 and DXAV checks: CharsetId, RecordFlags and
 * the CheckTimestamp come from the handle; the record's errors are appended
 * to the handle's error list (read back with tvr_dtval_get_error), each with
 * the number of the repeated group it was found in (or 0) and the handle's
 * record number, which starts at 1 after tvr_dtval_init and tvr_dtval_clear
 * and grows by one per call. Errors that no longer fit the list are dropped.
 * error_count and hint_count (each may be null) receive the number of entries
 * now in the handle's error and hint lists. Result: 5 for a null handle; 4
 * when the handle's CharsetId is refused (the handle and both outputs are
 * left as they were); otherwise 0, whatever the record's errors. */
TVR_API int tvr_dtval_a1_dxa1_v2(CheckHandle *handle, const char *record, int *length,
                                 int *error_count, int *hint_count) TVR_NOEXCEPT;
TVR_API int tvr_dtval_a1_dxav_v2(CheckHandle *handle, const char *record, int *length,
                                 int *error_count, int *hint_count) TVR_NOEXCEPT;

/* ---- RV-BEA --------------------------------------------------------------- */

/* The RV-BEA record checks (the pension insurance's requests for earnings
 * certificates and the employers' certificates), each of the RecordCheckFn
 * shape described at the top of this file, with 76-byte DbfeBlocks. Full
 * lengths (minimum with TVR_FLAG_SHORT): VOSX 171 (71), DXKO 442 (273), DXRR
 * 174 plus 131 per registration (105), DXAR 470 plus 15 per requested value
 * and 106 per month (168), DXEB 261 plus 511 per month and 30 per value
 * (161), NCSX 116 (16). RV-BEA has no handle variant. */

/* Header record VOSX: hands back the file's SenderKind through sender_kind
 * (may be null): 78 for the marker "ARV", 79 for "RVA", 0 for any other and
 * when the length ends the check. summary is not touched. */
TVR_API int tvr_dtval_rvbea_vosx(int charset, int flags, const char *record, int *length,
                                 char *errors, int *sender_kind, char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
/* Communication record DXKO; data records DXRR, DXAR, DXEB. DXAR and DXEB
 * pass sender_kind (the header's SenderKind) to their VSNR test; summary is
 * ignored. */
TVR_API int tvr_dtval_rvbea_dxko(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_rvbea_dxrr(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_rvbea_dxar(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_rvbea_dxeb(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSX: compares DATENSAETZE with record_count (0: not
 * compared). sender_kind, summary and timestamp are ignored. */
TVR_API int tvr_dtval_rvbea_ncsx(int charset, int flags, const char *record, int *length,
                                 char *errors, int sender_kind, const char *summary,
                                 const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- XML messages --------------------------------------------------------- */

/* A whole XML message file of the A1 or RV-BEA procedure checked in one call.
 * The message is turned into the records of a flat file (a VOSX header, a
 * DXKO communication record when the message has Kommunikationsdaten, the data
 * records, an NCSX trailer counting them) and each record goes to its
 * procedure's record check above, with CharsetId 1 (texts of UTF-8 documents
 * arrive in ISO 8859-1), the caller's flags and timestamp. Every DbfeBlock
 * those checks return is appended to an XmlCheckHandle together with the
 * 32-character identification of the record it belongs to:
 *   VOSX, DXKO, NCSX         the identifier and 28 blanks
 *   DXA1, DXAV               the record's Datensatz_ID, bytes 75-106
 *   DXAB, DXAA               the record's Datensatz_ID, bytes 60-91
 *   DXRR, DXAR, DXEB         the record's Datensatz_ID, bytes 10-41
 * The procedure is chosen by the Vorlaufsatz's Verfahrensmerkmal ("ARV" and
 * "RVA": RV-BEA, "A1A" and "A1S": A1), the check of a data record by its
 * identifier; a record of no kind the procedure lists goes to its last data
 * check (A1: DXAA, RV-BEA: DXEB); processing results (DXVD, DXVE) are counted
 * for the trailer but not checked.
 *
 * The handle keeps its entries across calls: several files can be checked into
 * one handle and their errors accumulate. Nothing empties it; once it holds
 * its capacity of errors, every later check stops at its first error and adds
 * nothing. A handle serves one caller at a time (no locks are taken).
 *
 * Status codes: 0 success, 1 no memory, 6 a missing argument, 10 index 0 or
 * above the list's capacity, 11 the file cannot be opened or is no regular
 * file, 13 its size cannot be found or is 2^31 - 1 bytes or more, 14 it could
 * not be read whole, 22 it is no message the library understands or its
 * procedure marker is unknown. */
typedef struct XmlCheckHandle XmlCheckHandle;

/* Creates a handle with room for error_capacity errors (0 is taken as 1) and
 * hint_capacity hints (a negative one counts as 0), and stores it through
 * handle_out. message (TVR_XML_MESSAGE_LEN bytes) receives an empty text.
 * Returns 0; 1 with "Nicht genuegend Arbeitsspeicher." when memory runs out or
 * error_capacity is negative (nothing stays allocated, handle_out is not
 * written); 6 for a null message or handle_out (nothing written). */
TVR_API int tvr_dtval_xml_init(XmlCheckHandle **handle_out, int error_capacity, int hint_capacity,
                               char *message) TVR_NOEXCEPT;

/* Checks the XML message in the file file_name into the handle. flags
 * (RecordFlags) and timestamp (a CheckTimestamp, or null for the local clock)
 * are passed unchanged to every record check. message (TVR_XML_MESSAGE_LEN
 * bytes) receives an empty text on success, else why the file was refused:
 * "Fehler beim Einlesen der Datei!" (results 1, 11, 13, 14), the message of
 * the element that could not be read, "Feher beim Parsen der Datei!" or
 * "Ungueltiges Verfahrensmerkmal!" (result 22). On success only, error_count
 * and hint_count (each may be null) receive the handle's totals over every
 * file checked into it. 0 says the file was read, understood and checked; the
 * errors of its records are in the handle. A null message, handle or file_name
 * returns 6 with nothing written. */
TVR_API int tvr_dtval_xml_check(XmlCheckHandle *handle, const char *file_name, int flags,
                                const char *timestamp, int *error_count, int *hint_count,
                                char *message) TVR_NOEXCEPT;

/* Copies error entry index (1-based) into dbfe (TVR_HANDLE_BLOCK_LEN, 77
 * bytes: the 76-byte DbfeBlock and a NUL) and its record identification into
 * record_id (TVR_XML_RECORD_ID_LEN, 33 bytes: 32 characters and a NUL).
 * Returns 0, 6 (handle, dbfe or record_id null) or 10 (index 0 or above the
 * error capacity), writing nothing in the last two cases. An index within the
 * capacity but above the entries used gives zero bytes. */
TVR_API int tvr_dtval_xml_get_error(XmlCheckHandle *handle, unsigned index, char *dbfe,
                                    char *record_id) TVR_NOEXCEPT;

/* The same for hint entry index: hint receives TVR_HANDLE_HINT_LEN (513)
 * bytes; 10 above the hint capacity (always, for a capacity of 0). No check
 * adds hints, so every entry reads as zero bytes. */
TVR_API int tvr_dtval_xml_get_hint(XmlCheckHandle *handle, unsigned index, char *hint,
                                   char *record_id) TVR_NOEXCEPT;

/* Frees the handle and its lists; the handle must not be used afterwards. A
 * null handle is ignored. */
TVR_API void tvr_dtval_xml_cleanup(XmlCheckHandle *handle) TVR_NOEXCEPT;

/* ---- AAG ------------------------------------------------------------------ */

/* The AAG record checks (the employers' claims for the reimbursement of sick
 * pay, employment-ban pay and the maternity-benefit supplement, and the health
 * insurers' answers), each of the RecordCheckFn shape described at the top of
 * this file. Unlike every other procedure, their DbfeBlocks are
 * TVR_DBFE_WIDTH_AAG (354) bytes wide: "DBFE", the code, a blank and the text
 * blank-padded to 350 characters; the error buffer holds
 * 9 * TVR_DBFE_WIDTH_AAG = 3186 bytes. The DBFE blocks inside a returned DSKO,
 * DSER or DSRA are 354 bytes wide as well. A CharsetId other than 1 and 2 is
 * refused. Full lengths (minimum with TVR_FLAG_SHORT): VOSZ 105 (no shorter),
 * DSKO 415 (341; versions below 04 and a non-numeric version at least 412),
 * DSER 223 before the processing date 20160331 and 455 from then (199 and
 * 355), DSRA 351 (no shorter), NCSZ 63 (no shorter); the data blocks and DBFE
 * blocks come on top. Given a negative *length, the DSRA check writes 351 back
 * before its length error; the VOSZ, DSKO and NCSZ checks write nothing. The
 * AAG header check gives these SenderKinds:
 *   57 AGAAG (employer)   58 KVAAG (health insurer to the employer side)
 *    5 WLTKV               6 KVTWL
 * and 0 for any other marker. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null). */
TVR_API int tvr_dtval_aag_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO: takes the SenderKind and VoszSummary that its
 * file's header check handed back. */
TVR_API int tvr_dtval_aag_dsko(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Data records DSER (the employer's claim) and DSRA (the health insurer's
 * answer): the same arguments. */
TVR_API int tvr_dtval_aag_dser(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_aag_dsra(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (null: none of them), and its
 * record count with record_count (0: not compared; a non-numeric count is
 * only its format error). sender_kind and timestamp are ignored. */
TVR_API int tvr_dtval_aag_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count) TVR_NOEXCEPT;

/* ---- euBP ----------------------------------------------------------------- */

/* The euBP record checks (the data of the employer audit: the employer's
 * payroll program sends payroll, employee, employer and booking records, the
 * pension insurance sends records back), each of the RecordCheckFn shape
 * described at the top of this file, with 76-byte DbfeBlocks. Only CharsetId 1
 * is accepted (any other: the single error "P01 Zeichensatz ungueltig"), but
 * by the DSKK and DSSL checks, which test no charset. Full lengths (shortest
 * with TVR_FLAG_SHORT): VOSZ 153 (105), DSKO 415 (412), NCSZ 63 (no shorter);
 * longer frame records only with TVR_FLAG_LONG, the DSKO's DBFE blocks (76
 * bytes each) and the DBFE spans behind the VOSZ and the NCSZ adding 76 to
 * *length. Given a negative *length, the VOSZ, DSKO and NCSZ checks write 153,
 * 415 and 63 back before their length error. The data records, each checked
 * whole, need at least: DSAG 85 (86 after the
 * processing date 20160331), DSAN 117 (118 after 20160331), DSBN 102, DSEK
 * 100, DSKB 281 (397 with VERNR 03), DSLA 124, DSGM 231, DSSM 69, DSUM 191
 * bytes. The euBP header check gives these SenderKinds:
 *   61 AGBPL   62 AGBPF   (employer side)
 *   63 RVBPL   64 RVBPF   (pension insurance)
 * and 0 for any other marker. */

/* Header record VOSZ: hands back the file's SenderKind through sender_kind and
 * its 49-byte VoszSummary through summary (either may be null). */
TVR_API int tvr_dtval_eubp_vosz(int charset, int flags, const char *record, int *length,
                                char *errors, int *sender_kind, char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* Communication record DSKO: takes the SenderKind and VoszSummary that its
 * file's header check handed back. */
TVR_API int tvr_dtval_eubp_dsko(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* Data records of the employer side (DSAG, DSAN, DSBN, DSEK, DSKB, DSLA) and
 * of the pension side (DSGM, DSSM, DSUM): the same arguments. */
/* DSAG: its fixed part (85 bytes with VERNR 03, 86 with 04), then per group
 * 177 bytes and 35 per entry (VERNR 03) or 176 (04; a group at the record's
 * end down to 171 with TVR_FLAG_SHORT, an entry down to 8), each followed by
 * a DBS1 block of 6 bytes and 13 per entry when its MMS1 is "J"; then the
 * DBFE blocks and the one-byte end mark. DSBN: 102 bytes, then per group 584
 * (VERNR 03; down to 557) or 608 (04; down to 603), followed by the DBSC and
 * DBRB blocks its markers announce, 220 (03; down to 184 with
 * TVR_FLAG_SHORT) or 256 (04; down to 220) bytes each, and in VERNR 03 a
 * DBS2 block of 76 (down to 28); then the DBFE blocks and the end mark. DSAN:
 * 117 bytes (VERNR 03) or 118 (04), then per person group 606 bytes and 29
 * (03) or 61 (04) per accident-insurance entry, all wholly in the record,
 * followed by a DBKN block of 26 bytes (down to 4 with TVR_FLAG_SHORT) and a
 * DBS3 block of 27 as its markers announce; then the DBFE blocks and the end
 * mark. The three write back the length of the walked record without its end
 * mark. */
TVR_API int tvr_dtval_eubp_dsag(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_eubp_dsan(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_eubp_dsbn(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* DSEK, DSKB, DSGM, DSSM and DSUM check their whole record (they carry no
 * data blocks) and write back the length they count, each plus 76 per DBFE
 * block: DSEK 100 + 30 per entry, DSKB 281 (VERNR 02) or 397 (VERNR 03) +
 * 172 or 173 per booking group (neither counts the end mark); DSGM 232 + 59
 * per group + 80 per entry (VERNR 01: 48 and 72), DSSM 251 (VERNR 01: 243),
 * DSUM 192 + 104 per group + 76 per entry (VERNR 01: 102 and 75), the end
 * mark counted. Full lengths with one end-mark byte: DSEK 101 + 30 per
 * entry, DSKB 282 or 398 + 172 or 173 per group, DSGM 232 + 59 per group +
 * 80 per entry (VERNR 01: 58 and 80), DSSM 251 (VERNR 01: 243), DSUM 192 +
 * 104 per group + 76 per entry. Shortest, with TVR_FLAG_SHORT and no group:
 * DSEK 130 (its one entry), DSKB 281 or 397, DSGM 231, DSSM 69, DSUM 191. */
TVR_API int tvr_dtval_eubp_dsek(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_eubp_dskb(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* DSLA checks its whole record and writes back the length it counts (the end
 * mark not counted): 124, plus per payroll group 689 (VERNR 03) or 733 (VERNR
 * 04), 116 or 176 per sub-entry, and its announced blocks DBKG 128, DBAT 250,
 * DBWO and DBWW 416 or 438, DBS4 159; then, with MMVT "J", the DBVT block of
 * 158 or 159 with its announced nested blocks DBVK and DBVS 128, DBVF and
 * DBVA 250, DBOS, DBOA, DBWS and DBWA 416 or 438, DBS5 26; then 76 per DBFE
 * block. Shortest, with no group: 124 bytes. With TVR_FLAG_SHORT a block may
 * leave out its trailing reserve of 3 (DBAT down to 203 bytes, DBS4 and DBS5
 * not). */
TVR_API int tvr_dtval_eubp_dsla(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_eubp_dsgm(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_eubp_dssm(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_eubp_dsum(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* DSKK and DSSL are not taken by the procedure: each reports its one error
 * ("DSKKZ99", "DSSLZ99") for any record and returns 1; with a null errors
 * buffer it writes nothing. */
TVR_API int tvr_dtval_eubp_dskk(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_eubp_dssl(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp) TVR_NOEXCEPT;
/* Trailer record NCSZ: compares procedure marker, sender and receiver numbers,
 * creation date and file number with summary (null: none of them), and its
 * record count with record_count (0: not compared; a non-numeric count is
 * only its format error). sender_kind and timestamp are ignored. */
TVR_API int tvr_dtval_eubp_ncsz(int charset, int flags, const char *record, int *length,
                                char *errors, int sender_kind, const char *summary,
                                const char *timestamp, int record_count) TVR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* TVRDTVAL_H */
