package tvrtest;

import java.nio.charset.StandardCharsets;
import talverin.jni.DtVal.Return_tvr_dtval_bnw;
import talverin.jni.DtVal.Return_tvr_dtval_ds_ncsz;
import talverin.jni.DtVal.Return_tvr_dtval_vosz;

/**
 * The adapters of the Java binding against fake checks (libtvrdtval_jnitest.so): the arguments
 * that reach a check, the copies of the VoszSummary, the AAG entry width, the shapes with a
 * total and a control sum, and the header's outputs.
 */
public final class AdapterTest {
  static {
    System.loadLibrary("tvrdtval_jnitest");
  }

  private static final int AAG_TEXT = 350; // a DbfeBlock of 354 bytes without "DBFE"
  private static final int TEXT = 72;
  private static final Tally t = new Tally();

  private AdapterTest() {}

  /** Echoes its arguments at the AAG width; the flags' low four bits give the error count. */
  static native Return_tvr_dtval_ds_ncsz echoRecord(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** One error telling flags, SenderKind, length and record count. */
  static native Return_tvr_dtval_ds_ncsz echoTrailer(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  /** One error telling the record count and the control sum received, or "null". */
  static native Return_tvr_dtval_ds_ncsz sumTrailer(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount,
      double controlSum);

  /** Flag 0x10 sets the total to 1000.5 + senderKind; the low four bits give the error count. */
  static native Return_tvr_dtval_bnw sumRecord(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** A header at the AAG width: SenderKind 42, the summary from bytes 4-52; CharsetId 1 only. */
  static native Return_tvr_dtval_vosz header(int charset, int flags, byte[] record, String timestamp);

  private static byte[] bytes(String text) {
    return text.getBytes(StandardCharsets.ISO_8859_1);
  }

  /** The first text of the echo check for the given arguments. */
  private static String echo(int charset, int flags, int senderKind, int length, String timestamp,
      String record, String summary) {
    return Tally.pad(String.format("ECHO c=%d f=%d k=%d n=%d t=%s r=%s s=%s", charset, flags, senderKind,
        length, timestamp, record, summary), AAG_TEXT);
  }

  /** The texts that the fakes write behind their first: filled to the last byte, ending in "|". */
  private static void expectFillers(String what, String[] texts, int length) {
    for (int i = 1; i < texts.length; ++i) {
      String text = texts[i];
      t.check(text != null && text.length() == length && text.startsWith(String.format("FAKE%03d ", i))
          && text.endsWith("|"), what + ": entry " + (i + 1) + " is the whole entry: " + text);
    }
  }

  // ---- the ordinary shape at the AAG width ---------------------------------------------------

  static void recordCheck() {
    String summary = "AGDEU12345671       66667777       20190601000001";
    Return_tvr_dtval_ds_ncsz r =
        echoRecord(1, 2, bytes("ABCDE"), 7, bytes(summary), "20190615120000");
    t.equal(2, r.m_iErrorCount, "two errors: m_iErrorCount");
    t.equal(1005, r.m_iDataLength, "two errors: the length written back");
    t.equal(2, r.m_strarrayDbfe.length, "two errors: two Strings");
    t.equal(echo(1, 2, 7, 5, "20190615120000", "[ABCDE]", "[" + summary + "]"), r.m_strarrayDbfe[0],
        "two errors: the arguments the check received");
    expectFillers("two errors", r.m_strarrayDbfe, AAG_TEXT);

    // Nine errors use the buffer up to its spare byte.
    r = echoRecord(2, 9, bytes("X"), -3, null, null);
    t.equal(9, r.m_iErrorCount, "nine errors: m_iErrorCount");
    t.equal(9, r.m_strarrayDbfe.length, "nine errors: nine Strings");
    t.equal(echo(2, 9, -3, 1, "null", "[X]", "null"), r.m_strarrayDbfe[0], "nine errors: first text");
    expectFillers("nine errors", r.m_strarrayDbfe, AAG_TEXT);

    // No errors: no array.
    r = echoRecord(1, 0x20, bytes("ABC"), 0, null, null);
    t.equal(0, r.m_iErrorCount, "no errors: m_iErrorCount");
    t.equal(1003, r.m_iDataLength, "no errors: the length written back");
    t.check(r.m_strarrayDbfe == null, "no errors: m_strarrayDbfe is null");

    // A null or empty record reaches the check as null with length 0.
    for (byte[] record : new byte[][] {null, new byte[0]}) {
      r = echoRecord(1, 1, record, 0, null, "20190615120000");
      String what = record == null ? "null record" : "empty record";
      t.equal(1000, r.m_iDataLength, what + ": length 0 passed");
      t.equal(echo(1, 1, 0, 0, "20190615120000", "null", "null"), r.m_strarrayDbfe[0], what);
    }
  }

  // ---- the VoszSummary copy ------------------------------------------------------------------

  static void summaryCopies() {
    String full = "AGDEU12345671       66667777       20190601000001";
    String[][] cases = {
      // array, what the check reads
      {"A", "A" + " ".repeat(48)},
      {full.substring(0, 48), full.substring(0, 48) + " "},
      {full, full},
      {full + "0123456789X", full},
    };
    for (String[] c : cases) {
      Return_tvr_dtval_ds_ncsz r = echoRecord(1, 1, bytes("R"), 3, bytes(c[0]), "T");
      t.equal(echo(1, 1, 3, 1, "T", "[R]", "[" + c[1] + "]"), r.m_strarrayDbfe[0],
          "summary of " + c[0].length() + " bytes");
    }
    Return_tvr_dtval_ds_ncsz r = echoRecord(1, 1, bytes("R"), 3, new byte[0], "T");
    t.equal(echo(1, 1, 3, 1, "T", "[R]", "null"), r.m_strarrayDbfe[0], "empty summary passed as null");

    // The copies are the caller's bytes; the Java arrays stay as they were.
    byte[] record = bytes("RECORD");
    byte[] summary = bytes(full);
    echoRecord(1, 1, record, 3, summary, null);
    t.equal(bytes("RECORD"), record, "record array unchanged");
    t.equal(bytes(full), summary, "summary array unchanged");
  }

  // ---- trailers ------------------------------------------------------------------------------

  static void trailers() {
    Return_tvr_dtval_ds_ncsz r = echoTrailer(1, 4, bytes("NCSZ"), 9, null, null, 42);
    t.equal(1, r.m_iErrorCount, "trailer: m_iErrorCount");
    t.equal(4, r.m_iDataLength, "trailer: m_iDataLength");
    t.equal(new String[] {Tally.pad("TRLR f=4 k=9 n=4 cnt=42", TEXT)}, r.m_strarrayDbfe,
        "trailer: record count passed");

    Object[][] sums = {
      {0.0, "null"}, {-0.0, "null"}, {Double.NaN, "nan"}, {12.5, "12.5"}, {-1.25, "-1.25"},
      {Double.MIN_VALUE, "4.9406564584124654e-324"}, {Double.POSITIVE_INFINITY, "inf"},
    };
    for (Object[] c : sums) {
      double sum = (Double) c[0];
      r = sumTrailer(1, 0, bytes("NCSZ"), 3, null, null, 7, sum);
      t.equal(new String[] {Tally.pad("SUMT cnt=7 sum=" + c[1], TEXT)}, r.m_strarrayDbfe,
          "control sum " + sum);
      t.equal(1, r.m_iErrorCount, "control sum " + sum + ": m_iErrorCount");
    }
  }

  // ---- the sum record ------------------------------------------------------------------------

  static void sumRecords() {
    Return_tvr_dtval_bnw r = sumRecord(1, 0x11, bytes("BW02"), 3, null, null);
    t.equal(1, r.m_iErrorCount, "sum record: m_iErrorCount");
    t.equal(1234, r.m_iDataLength, "sum record: m_iDataLength");
    t.equal(1003.5, r.m_dSum, "sum record: m_dSum");
    t.equal(new String[] {Tally.pad("SUMR total before=0", TEXT)}, r.m_strarrayDbfe,
        "sum record: the total starts at 0");

    r = sumRecord(1, 0, bytes("BW02"), 3, null, null);
    t.equal(0, r.m_iErrorCount, "sum record without total: m_iErrorCount");
    t.equal(0.0, r.m_dSum, "sum record without total: m_dSum");
    t.check(r.m_strarrayDbfe == null, "sum record without errors: m_strarrayDbfe is null");
  }

  // ---- the header ----------------------------------------------------------------------------

  static void headers() {
    String summary = "AGDEU12345671       66667777       20190601000001";
    byte[] record = bytes("VOSZ" + summary + "tail");
    Return_tvr_dtval_vosz r = header(1, 2, record, null);
    t.equal(2, r.m_iErrorCount, "header: m_iErrorCount");
    t.equal(105, r.m_iDataLength, "header: m_iDataLength");
    t.equal(42, r.m_iVFMM, "header: m_iVFMM");
    t.equal(bytes(summary), r.m_bytearrayVoszData, "header: m_bytearrayVoszData");
    t.equal(2, r.m_strarrayDbfe.length, "header: two Strings");
    t.equal(Tally.pad("HEAD", AAG_TEXT), r.m_strarrayDbfe[0], "header: first text at the AAG width");
    expectFillers("header", r.m_strarrayDbfe, AAG_TEXT);

    r = header(1, 0, bytes("VOSZAB"), null);
    t.equal(bytes("AB" + "#".repeat(47)), r.m_bytearrayVoszData, "short header: summary");
    t.check(r.m_strarrayDbfe == null, "header without errors: m_strarrayDbfe is null");

    // A refused charset writes neither SenderKind nor summary: 0 and 49 zero bytes.
    r = header(3, 0, record, "20190615120000");
    t.equal(1, r.m_iErrorCount, "refused header: m_iErrorCount");
    t.equal(record.length, r.m_iDataLength, "refused header: length as given");
    t.equal(0, r.m_iVFMM, "refused header: m_iVFMM");
    t.equal(new byte[49], r.m_bytearrayVoszData, "refused header: 49 zero bytes");
    t.equal(new String[] {Tally.pad("FAKEP01 Zeichensatz ungueltig", AAG_TEXT)}, r.m_strarrayDbfe,
        "refused header: the refusal at the AAG width");
  }

  // ---- many calls ----------------------------------------------------------------------------

  /** Many calls with nine errors each: no local reference or buffer outlives its call. */
  static void manyCalls() {
    int good = 0;
    for (int i = 0; i < 5000; ++i) {
      Return_tvr_dtval_ds_ncsz r = echoRecord(1, 9, bytes("R" + i), i, bytes("S"), "T");
      if (r != null && r.m_strarrayDbfe != null && r.m_strarrayDbfe.length == 9) {
        ++good;
      }
    }
    t.equal(5000, good, "5000 calls with nine errors");
  }

  public static void main(String[] args) {
    Runnable[] groups = {
      AdapterTest::recordCheck, AdapterTest::summaryCopies, AdapterTest::trailers,
      AdapterTest::sumRecords, AdapterTest::headers, AdapterTest::manyCalls,
    };
    for (Runnable group : groups) {
      try {
        group.run();
      } catch (Throwable e) {
        t.fail("unexpected", e);
      }
    }
    System.exit(t.finish());
  }
}
