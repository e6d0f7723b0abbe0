package tvrtest;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import talverin.jni.DtVal;
import talverin.jni.DtVal.Return_tvr_dtval_get_version;
import talverin.jni.DtVal.Return_tvr_dtval_xml_check;
import talverin.jni.DtVal.Return_tvr_dtval_xml_get_error;
import talverin.jni.DtVal.Return_tvr_dtval_xml_get_hint;
import talverin.jni.DtVal.Return_tvr_dtval_xml_init;

/**
 * The version query and the XML message check through talverin.jni.DtVal on the JVM: every method
 * with ordinary arguments and with null or zero ones. The sample message (first argument) is checked
 * as the example caller checks it, and its entries must be those of the caller's expected report
 * (second argument), which the C exports produced.
 */
public final class XmlCheckTest {
  private static final String DATE = "20190615120000";
  private static final Tally t = new Tally();

  private XmlCheckTest() {}

  static void version() {
    Return_tvr_dtval_get_version v = DtVal.tvr_dtval_get_version();
    t.equal((short) 1, v.m_nMajor, "major");
    t.equal((short) 70, v.m_nMinor, "minor");
    t.equal((short) 86, v.m_nBuild, "build");
    t.equal("", v.m_strSpecialBuildBuffer, "special build");
  }

  /** One entry of the expected report: "error N, record ID: CODE text". */
  record Expected(String recordId, String text) {}

  static List<Expected> expectedEntries(Path report) throws IOException {
    List<Expected> entries = new ArrayList<>();
    for (String line : Files.readAllLines(report, StandardCharsets.ISO_8859_1)) {
      if (!line.startsWith("error ")) {
        continue;
      }
      String rest = line.substring(line.indexOf(", record ") + ", record ".length());
      int colon = rest.indexOf(": ");
      entries.add(new Expected(rest.substring(0, colon), rest.substring(colon + 2)));
    }
    return entries;
  }

  static String trimmed(byte[] bytes, int from) {
    return new String(bytes, from, bytes.length - from, StandardCharsets.ISO_8859_1).stripTrailing();
  }

  static boolean allZero(byte[] bytes) {
    for (byte b : bytes) {
      if (b != 0) {
        return false;
      }
    }
    return true;
  }

  static long init(long errorCapacity, long hintCapacity) {
    Return_tvr_dtval_xml_init r = DtVal.tvr_dtval_xml_init(errorCapacity, hintCapacity);
    t.equal(0, r.m_iReturn, "init " + errorCapacity);
    t.equal("", r.m_strErrorMessage, "init message");
    t.check(r.m_lpDtvalXml != 0, "init hands back a handle");
    return r.m_lpDtvalXml;
  }

  static void sampleMessage(String sample, String report) throws IOException {
    List<Expected> expected = expectedEntries(Path.of(report));
    long handle = init(100, 2);
    Return_tvr_dtval_xml_check c = DtVal.tvr_dtval_xml_check(handle, sample, 0, DATE);
    t.equal(0, c.m_iReturn, "check");
    t.equal("", c.m_strErrorMessage, "check message");
    t.equal((long) expected.size(), c.m_lErrorCount, "error count as the C exports give it");
    t.equal(0L, c.m_lHintCount, "hint count");
    for (int i = 0; i < expected.size(); ++i) {
      Return_tvr_dtval_xml_get_error e = DtVal.tvr_dtval_xml_get_error(handle, i + 1);
      t.equal(0, e.m_iReturn, "get_error " + (i + 1));
      t.equal(76, e.m_bytearrayDbfe.length, "block length");
      t.equal(32, e.m_bytearrayDsid.length, "identification length");
      t.equal("DBFE", new String(e.m_bytearrayDbfe, 0, 4, StandardCharsets.ISO_8859_1), "block start");
      t.equal(expected.get(i).text(), trimmed(e.m_bytearrayDbfe, 4), "entry " + (i + 1));
      t.equal(expected.get(i).recordId(), trimmed(e.m_bytearrayDsid, 0), "identification " + (i + 1));
    }
    // Index 0: 10 and zero bytes; an index within the capacity above the count: 0 and zero bytes.
    Return_tvr_dtval_xml_get_error zero = DtVal.tvr_dtval_xml_get_error(handle, 0);
    t.equal(10, zero.m_iReturn, "index 0");
    t.check(zero.m_bytearrayDbfe.length == 76 && allZero(zero.m_bytearrayDbfe), "index 0: 76 zero bytes");
    t.check(zero.m_bytearrayDsid.length == 32 && allZero(zero.m_bytearrayDsid), "index 0: 32 zero bytes");
    Return_tvr_dtval_xml_get_error last = DtVal.tvr_dtval_xml_get_error(handle, 100);
    t.equal(0, last.m_iReturn, "index of the capacity");
    t.check(allZero(last.m_bytearrayDbfe) && allZero(last.m_bytearrayDsid), "an entry not filled is zeros");
    t.equal(10, DtVal.tvr_dtval_xml_get_error(handle, 101).m_iReturn, "index above the capacity");
    // An index passed as its low 32 bits: 2^32 + 1 is entry 1.
    if (!expected.isEmpty()) {
      Return_tvr_dtval_xml_get_error first = DtVal.tvr_dtval_xml_get_error(handle, (1L << 32) + 1);
      t.equal(expected.get(0).text(), trimmed(first.m_bytearrayDbfe, 4), "index 2^32 + 1");
    }

    // Hints: none is ever added; within the capacity zero bytes, beyond it 10.
    Return_tvr_dtval_xml_get_hint h = DtVal.tvr_dtval_xml_get_hint(handle, 2);
    t.equal(0, h.m_iReturn, "get_hint 2");
    t.check(h.m_bytearrayHint.length == 512 && allZero(h.m_bytearrayHint), "hint: 512 zero bytes");
    t.check(h.m_bytearrayDsid.length == 32 && allZero(h.m_bytearrayDsid), "hint: 32 zero bytes");
    t.equal(10, DtVal.tvr_dtval_xml_get_hint(handle, 3).m_iReturn, "get_hint above the capacity");
    t.equal(10, DtVal.tvr_dtval_xml_get_hint(handle, 0).m_iReturn, "get_hint 0");

    // The same file again without a timestamp (the local clock): the entries accumulate.
    Return_tvr_dtval_xml_check again = DtVal.tvr_dtval_xml_check(handle, sample, 0, null);
    t.equal(0, again.m_iReturn, "check without a timestamp");
    t.check(again.m_lErrorCount >= c.m_lErrorCount, "the counts are the handle's totals");

    // Files and arguments refused: the status, the message, zero counts.
    Return_tvr_dtval_xml_check missing = DtVal.tvr_dtval_xml_check(handle, sample + ".missing", 0, DATE);
    t.equal(11, missing.m_iReturn, "missing file");
    t.equal("Fehler beim Einlesen der Datei!", missing.m_strErrorMessage, "missing file message");
    t.equal(0L, missing.m_lErrorCount, "missing file: no count");
    Return_tvr_dtval_xml_check noName = DtVal.tvr_dtval_xml_check(handle, null, 0, DATE);
    t.equal(6, noName.m_iReturn, "null file name");
    t.equal("", noName.m_strErrorMessage, "null file name: no message");
    t.equal(6, DtVal.tvr_dtval_xml_check(0, sample, 0, DATE).m_iReturn, "handle 0");
    t.equal(22, DtVal.tvr_dtval_xml_check(handle, report, 0, DATE).m_iReturn, "a report is no message");
    DtVal.tvr_dtval_xml_cleanup(handle);
  }

  static void nullAndZeroArguments() {
    Return_tvr_dtval_xml_get_error e = DtVal.tvr_dtval_xml_get_error(0, 1);
    t.equal(6, e.m_iReturn, "get_error on handle 0");
    t.check(allZero(e.m_bytearrayDbfe) && allZero(e.m_bytearrayDsid), "handle 0: zero bytes");
    t.equal(6, DtVal.tvr_dtval_xml_get_hint(0, 1).m_iReturn, "get_hint on handle 0");
    DtVal.tvr_dtval_xml_cleanup(0); // ignored

    // A capacity whose low 32 bits are negative: no memory, no handle.
    Return_tvr_dtval_xml_init refused = DtVal.tvr_dtval_xml_init(0xFFFFFFFFL, 0);
    t.equal(1, refused.m_iReturn, "capacity -1");
    t.equal(0L, refused.m_lpDtvalXml, "capacity -1: handle 0");
    t.equal("Nicht genuegend Arbeitsspeicher.", refused.m_strErrorMessage, "capacity -1: message");

    // Capacity 0 is one entry; a capacity of 2^32 + 3 is 3; hint capacity 0 answers 10.
    long one = init(0, 0);
    t.equal(0, DtVal.tvr_dtval_xml_get_error(one, 1).m_iReturn, "capacity 0: entry 1");
    t.equal(10, DtVal.tvr_dtval_xml_get_error(one, 2).m_iReturn, "capacity 0: entry 2");
    t.equal(10, DtVal.tvr_dtval_xml_get_hint(one, 1).m_iReturn, "hint capacity 0");
    DtVal.tvr_dtval_xml_cleanup(one);
    long three = init((1L << 32) + 3, 0);
    t.equal(0, DtVal.tvr_dtval_xml_get_error(three, 3).m_iReturn, "capacity 2^32 + 3: entry 3");
    t.equal(10, DtVal.tvr_dtval_xml_get_error(three, 4).m_iReturn, "capacity 2^32 + 3: entry 4");
    DtVal.tvr_dtval_xml_cleanup(three);
  }

  public static void main(String[] args) {
    try {
      version();
      sampleMessage(args[0], args[1]);
      nullAndZeroArguments();
    } catch (Throwable e) {
      t.fail("unexpected", e);
    }
    System.exit(t.finish());
  }
}
