/*
 * tvrdtval: record checks of the German social-insurance reporting procedures.
 *
 * The library takes one fixed-width record per call and answers with the
 * number of errors (0 to 9) and, when there is at least one, nine error blocks
 * ("DBFE" and the message text) in the caller's buffer. The library keeps no
 * state between calls: what later checks of a file need (the SenderKind and the
 * VoszSummary of its header record, the record count) lives in the caller's
 * storage.
 *
 * Every record check has the same shape (the RecordCheckFn):
 *
 *   int check(int charset, int flags, const char *record, int *length,
 *             char *errors, <SenderKind>, <VoszSummary>, const char *timestamp);
 *
 *   charset    CharsetId of the record (TVR_CHARSET_*)
 *   flags      RecordFlags (TVR_FLAG_*)
 *   record     the record's bytes, not NUL-terminated, never changed
 *   length     in: the number of bytes the record holds;
 *              out: the length the record should have
 *   errors     nine DbfeBlocks of TVR_DBFE_WIDTH bytes (TVR_DBFE_WIDTH_AAG for
 *              the AAG procedure), or null to count only; left untouched when
 *              the check finds no error
 *   timestamp  the processing date and time as 14 digits (YYYYMMDDhhmmss),
 *              or null for the local clock
 *
 * Header checks (VOSZ) take an int * for the SenderKind and a 49-byte buffer
 * for the VoszSummary and fill both; every later check of the file receives
 * the SenderKind value and the VoszSummary (or null to skip the comparisons).
 * Trailer checks (NCSZ) take the expected record count (0: not compared) as a
 * ninth argument.
 */
#ifndef TVRDTVAL_H
#define TVRDTVAL_H

#if defined(_WIN32)
#define TVR_API __declspec(dllexport)
#else
#define TVR_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
#define TVR_NOEXCEPT noexcept
extern "C" {
#else
#define TVR_NOEXCEPT
#endif

/* ---- shared types ------------------------------------------------------- */

/* CharsetId: the character set of a record. 1 and 2 are accepted by the
 * record checks; 3 to 6 serve only the character-set conversion. */
typedef int CharsetId;
enum {
  TVR_CHARSET_LATIN1 = 1,     /* ISO 8859-1 */
  TVR_CHARSET_CP850 = 2,      /* code page 850 */
  TVR_CHARSET_EBCDIC037 = 3,  /* EBCDIC code page 037 */
  TVR_CHARSET_EBCDIC500 = 4,  /* EBCDIC code page 500 */
  TVR_CHARSET_EBCDIC_VAR = 5, /* EBCDIC variant of code page 037 */
  TVR_CHARSET_EBCDIC273 = 6   /* EBCDIC code page 273 */
};

/* RecordFlags: option bits of the record checks. */
typedef int RecordFlags;
enum {
  TVR_FLAG_SHORT = 0x01,        /* accept a shorter record down to its minimum */
  TVR_FLAG_LONG = 0x02,         /* accept blank bytes after the record (and DBFE blocks
                                   after a communication record) */
  TVR_FLAG_TEST = 0x04,         /* test mode: test establishment numbers */
  TVR_FLAG_GEFAHRTARIF = 0x08,  /* DEUEV: test the hazard-tariff position */
  TVR_FLAG_SOKA_APPROVAL = 0x10,/* SOKA-BAU: the approval receiver */
  TVR_FLAG_SOKA_NO_TOTALS = 0x20,/* SOKA-BAU: records with errors stay out of the totals */
  TVR_FLAG_BNW_SUMS = 0x40      /* BNA/BNZ 2012 form: add up and compare the amounts */
};

/* DbfeBlock: one error as handed to the caller: "DBFE" and the message text,
 * blank-padded, no terminator. The caller's buffer holds nine of them. */
enum {
  TVR_DBFE_WIDTH = 76,
  TVR_DBFE_WIDTH_AAG = 354,
  TVR_DBFE_ENTRIES = 9,
  TVR_VOSZ_SUMMARY_LEN = 49,  /* VoszSummary: bytes 4-52 of the VOSZ header */
  TVR_HANDLE_BLOCK_LEN = 77,  /* ErrorEntry block: 76 bytes and a NUL */
  TVR_HANDLE_HINT_LEN = 513,  /* HintEntry text: 512 characters and a NUL */
  TVR_INIT_MESSAGE_LEN = 33   /* message buffer of tvr_dtval_init: at least 33 bytes */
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

/* CheckHandle: created by tvr_dtval_init, reset per file by tvr_dtval_clear,
 * freed by tvr_dtval_cleanup. Used by one caller at a time. */
typedef struct CheckHandle CheckHandle;

/* ---- version ------------------------------------------------------------ */

/* Writes 1, 70 and 86 through the pointers that are not null; writes an empty
 * text into special_build when it is given and size is at least 3. */
TVR_API void tvr_dtval_get_version(short *major, short *minor, short *build,
                                   char *special_build, short size) TVR_NOEXCEPT;

/* ---- check handle ------------------------------------------------------- */

/* Creates a handle. message (at least TVR_INIT_MESSAGE_LEN bytes) receives an
 * empty text, or "Nicht genuegend Arbeitsspeicher." when memory runs out (then
 * the result is null). A null message returns null at once. An error capacity
 * of 0 is taken as 1; a negative one is refused like exhausted memory. A
 * negative hint capacity counts as 0. */
TVR_API CheckHandle *tvr_dtval_init(int charset, int flags, const char *timestamp,
                                    int error_capacity, int hint_capacity,
                                    char *message) TVR_NOEXCEPT;

/* Resets the handle for the next file; a null handle is ignored. */
TVR_API void tvr_dtval_clear(CheckHandle *handle, int charset, int flags,
                             const char *timestamp) TVR_NOEXCEPT;

/* Frees the handle and its lists; a null handle is ignored. */
TVR_API void tvr_dtval_cleanup(CheckHandle *handle) TVR_NOEXCEPT;

/* Copies error entry index (1-based) into out (77 bytes) and its value and
 * record number through the pointers that are not null. Returns 0, 6 (handle or
 * out null) or 10 (index 0 or above the error capacity). */
TVR_API int tvr_dtval_get_error(CheckHandle *handle, unsigned index, char *out,
                                int *value, int *record_number) TVR_NOEXCEPT;

/* The same for hint entry index: out receives 513 bytes. */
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

/* Header: fills the SenderKind and the 49-byte VoszSummary (either may be null). */
TVR_API int tvr_dtval_dua_vosz(int charset, int flags, const char *record, int *length,
                               char *errors, int *sender_kind, char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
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
/* No charset test: any CharsetId but 1 is read as code page 850. */
TVR_API int tvr_dtval_dua_dsqu(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
TVR_API int tvr_dtval_dua_dsvv(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp) TVR_NOEXCEPT;
/* Trailer: sender_kind and timestamp are ignored; record_count 0 is not compared. */
TVR_API int tvr_dtval_dua_ncsz(int charset, int flags, const char *record, int *length,
                               char *errors, int sender_kind, const char *summary,
                               const char *timestamp, int record_count) TVR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* TVRDTVAL_H */
