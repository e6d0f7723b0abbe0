package tvrtest;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.time.LocalDate;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import talverin.jni.DtVal;
import talverin.jni.DtVal.Return_tvr_dtval_bnw;
import talverin.jni.DtVal.Return_tvr_dtval_ds_ncsz;
import talverin.jni.DtVal.Return_tvr_dtval_vosz;

/**
 * The DEUEV, EEL, DGUV, ZAV, ELENA, KSK, BNA, BNZ, A1, AAG, ALG, euBP and RV-BEA record checks through
 * talverin.jni.DtVal on the JVM: every entry point with valid and faulty records, its result object field by field as the C
 * export answers, the refused character set, null arguments, and a sweep that calls every native
 * method of the class.
 */
public final class DtValTest {
  private static final String DATE = "20190615120000";
  private static final int TEXT = 72; // a DbfeBlock of 76 bytes without "DBFE"
  private static final Tally t = new Tally();

  private DtValTest() {}

  /** A fixed-width record under construction: blanks, fields put by offset. */
  static final class Rec {
    private byte[] bytes;

    Rec(int length) {
      bytes = new byte[length];
      Arrays.fill(bytes, (byte) ' ');
    }

    Rec put(int offset, String text) {
      byte[] field = text.getBytes(StandardCharsets.ISO_8859_1);
      grow(offset + field.length);
      System.arraycopy(field, 0, bytes, offset, field.length);
      return this;
    }

    Rec append(Rec block) {
      int end = bytes.length;
      grow(end + block.bytes.length);
      System.arraycopy(block.bytes, 0, bytes, end, block.bytes.length);
      return this;
    }

    Rec resize(int length) {
      int old = bytes.length;
      bytes = Arrays.copyOf(bytes, length);
      if (length > old) {
        Arrays.fill(bytes, old, length, (byte) ' ');
      }
      return this;
    }

    byte[] bytes() {
      return bytes.clone();
    }

    byte[] at(int offset, int count) {
      return Arrays.copyOfRange(bytes, offset, offset + count);
    }

    int size() {
      return bytes.length;
    }

    private void grow(int length) {
      if (length > bytes.length) {
        resize(length);
      }
    }
  }

  // ---- records -------------------------------------------------------------------------------

  static Rec vosz(String vfmm, String sender, String receiver, String created) {
    return new Rec(105).put(0, "VOSZ").put(4, vfmm).put(9, sender).put(24, receiver)
        .put(39, created).put(47, "000001").put(103, "01");
  }

  static Rec vosz() {
    return vosz("AGDEU", "12345671", "66667777", "20190601");
  }

  static Rec dsko(String receiver) {
    return new Rec(415).put(0, "DSKO").put(4, "DEUEV").put(9, "12345671").put(24, receiver)
        .put(39, "04").put(41, "20190601080000000000").put(61, "00").put(63, "12345671")
        .put(93, "Musterfirma GmbH").put(183, "12345").put(193, "Musterstadt").put(269, "W")
        .put(270, "Erika Muster").put(300, "0123 456789").put(340, "lohn@musterfirma.de");
  }

  static Rec ncsz(String count) {
    return new Rec(63).put(0, "NCSZ").put(4, "AGDEU").put(9, "12345671").put(24, "66667777")
        .put(39, "20190601").put(47, "000001").put(53, count).put(61, "01");
  }

  // An employer's registration without VSNR, version 04, with DBME, DBNA, DBGB and DBAN.
  static Rec dsmeFixedV04() {
    return new Rec(559).put(0, "DSME").put(4, "DEUEV").put(9, "12345671").put(24, "47110002")
        .put(39, "04").put(41, "20190601080000000000").put(61, "00").put(75, "0A")
        .put(77, "12345671").put(112, "47110002").put(162, "101").put(165, "10").put(167, "000")
        .put(170, "JJJJNNNNNN").put(183, "N").put(188, "N").put(190, "00000000000000000000")
        .put(212, "PROD001").put(219, "MOD00001").put(227, "DSID0000000000000000000000000001")
        .put(259, "12345671").put(359, "N");
  }

  static Rec dsmeFixedV02() {
    return new Rec(190).put(0, "DSME").put(4, "DEUEV").put(9, "12345671").put(24, "47110002")
        .put(39, "02").put(41, "20150601080000000000").put(61, "00").put(75, "0A")
        .put(77, "12345671").put(112, "47110002").put(162, "101").put(165, "10").put(167, "000")
        .put(170, "JJJJNNNNNN").put(183, "N").put(188, "N");
  }

  static Rec dbmeV04() {
    return new Rec(147).put(0, "DBME").put(4, "N").put(6, "20190601").put(14, "00000000")
        .put(22, "00").put(25, "000000").put(31, "1111").put(35, "431021111").put(44, "W")
        .put(45, "N").put(46, "0").put(47, "N");
  }

  static Rec dbmeV02() {
    return new Rec(46).put(0, "DBME").put(4, "N").put(6, "20150601").put(14, "00000000")
        .put(22, "00").put(25, "000000").put(31, "1111").put(35, "431021111").put(44, "W")
        .put(45, "N");
  }

  static Rec persons(Rec fixedAndDbme) {
    return fixedAndDbme
        .append(new Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Max"))
        .append(new Rec(117).put(0, "DBGB").put(4, "Mustermann").put(74, "19850715").put(82, "M")
            .put(83, "Berlin"))
        .append(new Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin")
            .put(51, "Hauptstrasse").put(84, "1"));
  }

  static Rec dsmeV04() {
    return persons(dsmeFixedV04().append(dbmeV04()));
  }

  static Rec dsmeV02() {
    return persons(dsmeFixedV02().append(dbmeV02()));
  }

  // ---- expectations --------------------------------------------------------------------------

  /** The texts as the caller receives them: each the message blank-padded to 72 characters. */
  static void expectTexts(String what, String[] actual, String... texts) {
    if (texts.length == 0) {
      t.check(actual == null, what + ": m_strarrayDbfe is null without errors");
      return;
    }
    String[] expected = Arrays.stream(texts).map(x -> Tally.pad(x, TEXT)).toArray(String[]::new);
    t.equal(expected, actual, what + ": m_strarrayDbfe");
  }

  static void expect(String what, Return_tvr_dtval_ds_ncsz r, int count, int length, String... texts) {
    if (r == null) {
      t.check(false, what + ": result object is null");
      return;
    }
    t.equal(count, r.m_iErrorCount, what + ": m_iErrorCount");
    t.equal(length, r.m_iDataLength, what + ": m_iDataLength");
    expectTexts(what, r.m_strarrayDbfe, texts);
  }

  static void expectHeader(String what, Return_tvr_dtval_vosz r, int count, int length, int senderKind,
      byte[] summary, String... texts) {
    if (r == null) {
      t.check(false, what + ": result object is null");
      return;
    }
    t.equal(count, r.m_iErrorCount, what + ": m_iErrorCount");
    t.equal(length, r.m_iDataLength, what + ": m_iDataLength");
    t.equal(senderKind, r.m_iVFMM, what + ": m_iVFMM");
    t.equal(summary, r.m_bytearrayVoszData, what + ": m_bytearrayVoszData");
    expectTexts(what, r.m_strarrayDbfe, texts);
  }

  static String refusal(String id) {
    return id + "P01 Zeichensatz ungueltig";
  }

  // ---- the header ----------------------------------------------------------------------------

  static void header() {
    Rec valid = vosz();
    expectHeader("VOSZ valid", DtVal.tvr_dtval_dua_vosz(1, 0, valid.bytes(), DATE), 0, 105, 3,
        valid.at(4, 49));
    expectHeader("VOSZ code page 850", DtVal.tvr_dtval_dua_vosz(2, 0, valid.bytes(), DATE), 0, 105, 3,
        valid.at(4, 49));

    // RecordFlags 2 lets a blank byte follow the record; without it the length is refused
    // before SenderKind and VoszSummary are written: 0 and zeros.
    Rec longer = vosz().put(105, " ");
    expectHeader("VOSZ longer, flag 2", DtVal.tvr_dtval_dua_vosz(1, 2, longer.bytes(), DATE), 0, 105, 3,
        valid.at(4, 49));
    expectHeader("VOSZ longer", DtVal.tvr_dtval_dua_vosz(1, 0, longer.bytes(), DATE), 1, 105, 0,
        new byte[49], "VOSZv99 Laenge VOSZ falsch, Abbruch");

    Rec vosx = vosz().put(0, "VOSX");
    expectHeader("VOSZ identifier", DtVal.tvr_dtval_dua_vosz(1, 0, vosx.bytes(), DATE), 1, 105, 3,
        vosx.at(4, 49), "VOSZv01 KENNUNG ungleich VOSZ");
    Rec two = vosz("XXXXX", "1234567X", "66667777", "20190601");
    expectHeader("VOSZ two errors", DtVal.tvr_dtval_dua_vosz(1, 0, two.bytes(), DATE), 2, 105, 0,
        two.at(4, 49), "VOSZv10 VFMM (Verfahrensmerkmal) unbekannt",
        "VOSZv20 ABSENDERNUMMER ungueltig oder fuer dieses VFMM unzulaessig");

    // A refused charset: one entry, SenderKind 0, 49 zero bytes, the length as given.
    expectHeader("VOSZ charset 3", DtVal.tvr_dtval_dua_vosz(3, 0, valid.bytes(), DATE), 1, 105, 0,
        new byte[49], refusal("VOSZ"));

    // No record: a record of no bytes.
    expectHeader("VOSZ null record", DtVal.tvr_dtval_dua_vosz(1, 0, null, DATE), 1, 105, 0,
        new byte[49], "VOSZv99 Laenge VOSZ falsch, Abbruch");
    expectHeader("VOSZ empty record", DtVal.tvr_dtval_dua_vosz(1, 0, new byte[0], DATE), 1, 105, 0,
        new byte[49], "VOSZv99 Laenge VOSZ falsch, Abbruch");

    // The timestamp reaches the check; without one it takes the local clock.
    String yesterday = LocalDate.now().minusDays(1).format(DateTimeFormatter.BASIC_ISO_DATE);
    Rec recent = vosz("AGDEU", "12345671", "66667777", yesterday);
    expectHeader("VOSZ local clock", DtVal.tvr_dtval_dua_vosz(1, 0, recent.bytes(), null), 0, 105, 3,
        recent.at(4, 49));
    expectHeader("VOSZ created after the timestamp",
        DtVal.tvr_dtval_dua_vosz(1, 0, recent.bytes(), DATE), 1, 105, 3, recent.at(4, 49),
        "VOSZv44 DATUM-ERSTELLUNG ungueltig, kuenftig oder aelter als 6 Monate");
  }

  // ---- communication record and trailer ------------------------------------------------------

  static void communicationAndTrailer() {
    byte[] summary = vosz().at(4, 49);
    expect("DSKO valid", DtVal.tvr_dtval_dua_dsko(1, 0, dsko("66667777").bytes(), 3, summary, DATE), 0,
        415);
    expect("DSKO identifier",
        DtVal.tvr_dtval_dua_dsko(1, 0, dsko("66667777").put(0, "DSKX").bytes(), 3, summary, DATE), 1, 415,
        "DSKOv01 KENNUNG ungleich DSKO");
    expect("DSKO charset 3", DtVal.tvr_dtval_dua_dsko(3, 0, dsko("66667777").bytes(), 3, summary, DATE),
        1, 415, refusal("DSKO"));
    expect("DSKO null record", DtVal.tvr_dtval_dua_dsko(1, 0, null, 3, summary, DATE), 1, 415,
        "DSKO910 Laenge DSKO falsch, Abbruch");

    // A DASBV file compares the receiver with the header's VoszSummary; without a summary
    // (null or empty) nothing is compared, and a short one is padded with blanks.
    byte[] dasbv = vosz("AGBVD", "12345671", "17625773", "20190601").at(4, 49);
    byte[] other = dsko("66667777").bytes();
    expect("DSKO DASBV", DtVal.tvr_dtval_dua_dsko(1, 0, dsko("17625773").bytes(), 55, dasbv, DATE), 0,
        415);
    expect("DSKO DASBV receiver", DtVal.tvr_dtval_dua_dsko(1, 0, other, 55, dasbv, DATE), 1, 415,
        "DSKOx20 EMPFAENGERNUMMER ungleich EMPFAENGERNUMMER im VOSZ");
    expect("DSKO DASBV without summary", DtVal.tvr_dtval_dua_dsko(1, 0, other, 55, null, DATE), 0, 415);
    expect("DSKO DASBV empty summary", DtVal.tvr_dtval_dua_dsko(1, 0, other, 55, new byte[0], DATE), 0,
        415);
    expect("DSKO DASBV short summary",
        DtVal.tvr_dtval_dua_dsko(1, 0, dsko("17625773").bytes(), 55, Arrays.copyOf(dasbv, 20), DATE), 1,
        415, "DSKOx20 EMPFAENGERNUMMER ungleich EMPFAENGERNUMMER im VOSZ");

    // The trailer ignores the timestamp; the record count 0 is not compared.
    byte[] trailer = ncsz("00000003").bytes();
    expect("NCSZ valid", DtVal.tvr_dtval_dua_ncsz(1, 0, trailer, 3, summary, null, 3), 0, 63);
    expect("NCSZ count 0", DtVal.tvr_dtval_dua_ncsz(1, 0, trailer, 3, summary, null, 0), 0, 63);
    expect("NCSZ count", DtVal.tvr_dtval_dua_ncsz(1, 0, trailer, 3, summary, null, 4), 1, 63,
        "NCSZv60 ANZAHL-SAETZE ungleich Anzahl der uebermittelten Saetze");
    byte[] kvdeu = ncsz("00000003").put(4, "KVDEU").bytes();
    expect("NCSZ marker", DtVal.tvr_dtval_dua_ncsz(1, 0, kvdeu, 3, summary, DATE, 3), 1, 63,
        "NCSZv10 VFMM ungleich VFMM im VOSZ");
    expect("NCSZ marker without summary", DtVal.tvr_dtval_dua_ncsz(1, 0, kvdeu, 3, null, DATE, 3), 0, 63);
    expect("NCSZ charset 3", DtVal.tvr_dtval_dua_ncsz(3, 0, trailer, 3, summary, null, 3), 1, 63,
        refusal("NCSZ"));
    expect("NCSZ null record", DtVal.tvr_dtval_dua_ncsz(1, 0, null, 3, summary, null, 3), 1, 63,
        "NCSZv99 Laenge NCSZ falsch, Abbruch");
  }

  // ---- DSME ----------------------------------------------------------------------------------

  static void dsme() {
    int length = 559 + 147 + 125 + 117 + 133;
    byte[] valid = dsmeV04().bytes();
    expect("DSME valid", DtVal.tvr_dtval_dua_dsme(1, 0, valid, 3, null, DATE), 0, length);
    expect("DSME SenderKind 2", DtVal.tvr_dtval_dua_dsme(1, 0, valid, 2, null, DATE), 3, length,
        "DSME004 KENNUNG unzulaessig fuer diesen Absender (VFMM im VOSZ)",
        "DSME080 VSNR fehlt oder ungueltig",
        "DSME234 VSNR fehlt, bei diesem GD oder Absender erforderlich");
    byte[] sender = persons(dsmeFixedV04().put(9, "1234567X").append(dbmeV04())).bytes();
    expect("DSME sender", DtVal.tvr_dtval_dua_dsme(1, 0, sender, 3, null, DATE), 2, length,
        "DSME020 ABSENDERNUMMER ungueltig", "DSMEv65 ABSNRV ungleich ABSENDERNUMMER");
    expect("DSME short", DtVal.tvr_dtval_dua_dsme(1, 0, new Rec(0).put(0, "DSME0000000").bytes(), 3,
        null, DATE), 1, 11,
        "DSME910 Gesamtlaenge DSME einschliessl. der angeh. Datenbausteine falsch");

    // Version 02 is accepted until 20160331.
    Rec v02 = dsmeV02();
    expect("DSME v02 20160331", DtVal.tvr_dtval_dua_dsme(1, 0, v02.bytes(), 3, null, "20160331120000"), 0,
        v02.size());
    expect("DSME v02 20160401", DtVal.tvr_dtval_dua_dsme(1, 0, v02.bytes(), 3, null, "20160401120000"), 1,
        v02.size(), "DSME042 VERSIONS-NR zum Verarbeitungsdatum unzulaessig, Abbruch");

    expect("DSME charset 3", DtVal.tvr_dtval_dua_dsme(3, 0, valid, 3, null, DATE), 1, length,
        refusal("DSME"));
    expect("DSME null record", DtVal.tvr_dtval_dua_dsme(1, 0, null, 3, null, DATE), 1, 0,
        "DSME910 Gesamtlaenge DSME einschliessl. der angeh. Datenbausteine falsch");
  }

  // ---- the other data records ----------------------------------------------------------------

  interface RecordCheck {
    Return_tvr_dtval_ds_ncsz call(int charset, int flags, byte[] record, int senderKind, byte[] summary,
        String timestamp);
  }

  static void otherRecords() {
    final class Case {
      final String id;
      final RecordCheck check;
      final int length;
      final String identifierText;
      final String lengthText;
      final boolean charsetTest;
      final Rec valid;
      final int senderKind;

      Case(String id, RecordCheck check, int length, String identifierText, String lengthText,
          boolean charsetTest, Rec valid, int senderKind) {
        this.id = id;
        this.check = check;
        this.length = length;
        this.identifierText = identifierText;
        this.lengthText = lengthText;
        this.charsetTest = charsetTest;
        this.valid = valid;
        this.senderKind = senderKind;
      }
    }
    String total = " einschliessl. der angeh. Datenbausteine falsch";
    // The employment agency's (SenderKind 8) period counted for pension, with its DBAZ.
    Rec dsae = new Rec(190).put(0, "DSAEDEUEV76641777").put(24, "66667777")
        .put(39, "0120190601080000000000").put(61, "0065150785M5130A12345671").put(92, "12345678A123")
        .put(170, "JN").append(new Rec(23).put(0, "DBAZN412019010120190331"));
    // An employer's (SenderKind 3) establishment report of version 02 with a differing address (DBKA).
    Rec dsbd = new Rec(541).put(0, "DSBDBTRAG12345671").put(24, "66667777")
        .put(39, "022019060108000000000000").put(63, "12345671").put(104, "11").put(111, "Muster Bau GmbH")
        .put(201, "10115").put(211, "Berlin").put(245, "Hauptstrasse").put(278, "12a").put(307, "A")
        .put(519, "ABC1234MOD12345").put(534, "JN")
        .append(new Rec(208).put(0, "DBKAMuster Bau Lager").put(94, "20095").put(104, "Hamburg"));
    // A health insurer's (SenderKind 4) version 02 with DBMM, DBBG and DBNA.
    Rec dskk = new Rec(190).put(0, "DSKKDEUEV12345671").put(24, "66667777")
        .put(39, "0220190601080000000000").put(61, "0065150785M513").put(112, "12345671").put(165, "01")
        .put(170, "JNNJJNN").append(new Rec(22).put(0, "DBMMN12019010120191231"))
        .append(new Rec(95).put(0, "DBBGN0000100000020000003000000400000050000006002019010120191231W15JJJJJJ"))
        .append(new Rec(125).put(0, "DBNAMustermann").put(34, "Max"));
    // A health insurer's (SenderKind 7) acknowledgement of a DEUEV file with DBQD.
    Rec dsqu = new Rec(190).put(0, "DSQU").put(9, "12345671").put(24, "66667777")
        .put(39, "0120190601080000000000").put(61, "0001").put(170, "JNN")
        .append(new Rec(63).put(0, "DBQDDEUEV2019060120190531000001000000050000000400000001"
            + "00000002"));
    Case[] cases = {
      new Case("DSAE", DtVal::tvr_dtval_dua_dsae, 190, "DSAEv01 KENNUNG ungleich DSAE",
          "DSAE910 Gesamtlaenge DSAE" + total, true, dsae, 8),
      new Case("DSBD", DtVal::tvr_dtval_dua_dsbd, 541, "DSBDv01 KENNUNG ungleich DSBD",
          "DSBD910 Gesamtlaenge DSBD" + total, true, dsbd, 3),
      // Both DSKK texts are the code alone: the code and 65 blanks.
      new Case("DSKK", DtVal::tvr_dtval_dua_dskk, 190, "DSKKv01", "DSKK910", true,
          dskk, 4),
      new Case("DSQU", DtVal::tvr_dtval_dua_dsqu, 190, "DSQUv01 KENNUNG ungleich DSQU",
          "DSQUv55 Gesamtlaenge DSQU" + total, false, dsqu, 7),
    };
    for (Case c : cases) {
      Rec valid = c.valid;
      int kind = c.senderKind;
      int size = valid.size();
      expect(c.id + " valid", c.check.call(1, 0, valid.bytes(), kind, null, DATE), 0, size);
      expect(c.id + " identifier", c.check.call(1, 0, new Rec(0).append(valid).put(0, "DSXX").bytes(), kind,
          null, DATE), 1, size, c.identifierText);
      expect(c.id + " short", c.check.call(1, 0, valid.at(0, 40), kind, null, DATE), 1, c.length,
          c.lengthText);
      expect(c.id + " null record", c.check.call(1, 0, null, kind, null, DATE), 1, c.length, c.lengthText);
      if (c.charsetTest) {
        expect(c.id + " charset 3", c.check.call(3, 0, valid.bytes(), kind, null, DATE), 1, size,
            refusal(c.id));
      } else {
        // No charset test: any CharsetId is checked.
        expect(c.id + " charset 7", c.check.call(7, 0, valid.bytes(), kind, null, DATE), 0, size);
      }
    }

    // DSVV reads any record of at least 174 bytes and refuses a shorter one, its length as given.
    // An employer's (SenderKind 15) DSVV with DBNA, DBGB and DBAN (575 bytes).
    Rec dsvv = new Rec(200).put(0, "DSVVDEUEV12345671").put(24, "66667777")
        .put(39, "012019060108000000000000").put(75, "0").put(77, "12345671").put(92, "AZ-4711/2019")
        .put(112, "DS.0815-A").put(171, "JJJ")
        .append(new Rec(125).put(0, "DBNAMustermann").put(34, "Max"))
        .append(new Rec(117).put(0, "DBGBMustermann").put(74, "19850715MBerlin"))
        .append(new Rec(133).put(0, "DBAND  10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1"));
    String dsvv910 = "DSVV910 Gesamtlaenge DSVV" + total;
    expect("DSVV valid", DtVal.tvr_dtval_dua_dsvv(1, 0, dsvv.bytes(), 15, null, DATE), 0, 575);
    // 174 bytes: the fixed part is read, the length becomes 200 and DBNA is missing.
    expect("DSVV 174", DtVal.tvr_dtval_dua_dsvv(1, 0, dsvv.at(0, 174), 15, null, DATE), 1, 200,
        "DSVV931 DBNA - Name fehlt oder an falscher Stelle");
    expect("DSVV 173", DtVal.tvr_dtval_dua_dsvv(1, 0, dsvv.at(0, 173), 15, null, DATE), 1, 173, dsvv910);
    expect("DSVV identifier", DtVal.tvr_dtval_dua_dsvv(1, 0, new Rec(0).append(dsvv).put(0, "DSVX").bytes(),
        15, null, DATE), 1, 575, "DSVV001 KENNUNG ungleich DSVV");
    expect("DSVV charset 3", DtVal.tvr_dtval_dua_dsvv(3, 0, dsvv.bytes(), 15, null, DATE), 1, 575,
        refusal("DSVV"));
    expect("DSVV null record", DtVal.tvr_dtval_dua_dsvv(1, 0, null, 15, null, DATE), 1, 0, dsvv910);
  }

  // ---- EEL -----------------------------------------------------------------------------------

  // An employer's file (AGEEL, SenderKind 1): the communication record of version 04 and a DSLW
  // of version 09 with ABGABEGRUND 99, which announces the name and address blocks alone.
  static Rec eelDsko() {
    return dsko("66667777").put(4, "LEIST");
  }

  static Rec dslw() {
    Rec dbna = new Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Max");
    Rec dban = new Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin")
        .put(51, "Hauptstrasse").put(84, "1");
    return new Rec(219).put(0, "DSLW").put(4, "LEIST").put(9, "12345671").put(24, "66667777")
        .put(39, "09").put(41, "20190601080000000000").put(61, "00").put(63, "15070649C103")
        .put(75, "19490715").put(83, "12345671").put(98, "LOHN-2019-06-0000000000000000001")
        .put(130, "PROD001").put(137, "MOD00001").put(145, "00000000000000000000").put(167, "47110002")
        .put(197, "N99N").put(201, "JJNNNNNNNNNNNNNNNN").append(dbna).append(dban);
  }

  static void eel() {
    Rec header = vosz("AGEEL", "12345671", "66667777", "20190601");
    byte[] summary = header.at(4, 49);
    expectHeader("EEL VOSZ valid", DtVal.tvr_dtval_eel_vosz(1, 0, header.bytes(), DATE), 0, 105, 1,
        summary);
    Rec rvtba = vosz("RVTBA", "12345671", "47110002", "20190601");
    expectHeader("EEL VOSZ RVTBA", DtVal.tvr_dtval_eel_vosz(1, 0, rvtba.bytes(), DATE), 0, 105, 28,
        rvtba.at(4, 49));
    Rec version = vosz("AGEEL", "12345671", "66667777", "20190601").put(103, "0A");
    expectHeader("EEL VOSZ version", DtVal.tvr_dtval_eel_vosz(1, 0, version.bytes(), DATE), 2, 105, 1,
        summary, "VOSZv70 VERSIONS-NR nicht numerisch", "VOSZv72 VERSIONS-NR ungleich 01");
    expectHeader("EEL VOSZ charset 3", DtVal.tvr_dtval_eel_vosz(3, 0, header.bytes(), DATE), 1, 105, 0,
        new byte[49], refusal("VOSZ"));

    expect("EEL DSKO valid", DtVal.tvr_dtval_eel_dsko(1, 0, eelDsko().bytes(), 1, summary, DATE), 0, 415);
    expect("EEL DSKO procedure", DtVal.tvr_dtval_eel_dsko(1, 0, dsko("66667777").bytes(), 1, summary, DATE),
        1, 415, "DSKOv05 VERFAHREN ungleich LEIST");

    expect("EEL DSLW valid", DtVal.tvr_dtval_eel_dslw(1, 0, dslw().bytes(), 1, summary, DATE), 0, 477);
    expect("EEL DSLW sender",
        DtVal.tvr_dtval_eel_dslw(1, 0, dslw().put(9, "29999991").bytes(), 1, summary, DATE), 1, 477,
        "DSLWv15 ABSENDERNUMMER ungleich ABSENDERNUMMER im VOSZ");
    expect("EEL DSLW charset 3", DtVal.tvr_dtval_eel_dslw(3, 0, dslw().bytes(), 1, summary, DATE), 1, 477,
        refusal("DSLW"));
    // No record: a record of no bytes, refused with the length of the processing date's version.
    expect("EEL DSLW null record", DtVal.tvr_dtval_eel_dslw(1, 0, null, 1, summary, DATE), 1, 219,
        "DSLW910 Datensatzabgleich fehlgeschlagen, Laenge nicht identisch");

    // The EEL trailer answers with the EEL messages.
    byte[] trailer = ncsz("00000003").put(4, "AGEEL").bytes();
    expect("EEL NCSZ valid", DtVal.tvr_dtval_eel_ncsz(1, 0, trailer, 1, summary, null, 3), 0, 63);
    expect("EEL NCSZ count", DtVal.tvr_dtval_eel_ncsz(1, 0, trailer, 1, summary, null, 4), 1, 63,
        "NCSZv60 ANZAHL-SAETZE ungleich Anzahl der uebermittelten Saetze");
    expect("EEL NCSZ null record", DtVal.tvr_dtval_eel_ncsz(1, 0, null, 1, summary, null, 3), 1, 63,
        "NCSZv99 Laenge NCSZ ungleich 63, Abbruch");
  }

  // ---- DGUV ----------------------------------------------------------------------------------

  // An employer's wage-statement file (UNUVL, SenderKind 77) to the data centre 95783331, and the
  // data centre's answer file (UVTUN, SenderKind 76).
  static Rec dguvDsko(String verfahren, String sender, String receiver) {
    return dsko(receiver).put(4, verfahren).put(9, sender).put(78, "LOHN001").put(85, "MOD00001");
  }

  // An employer's report (DSLN, DSAS) from 12345671 to the data centre, created on 20190601, its
  // member fields from `member` on: member 123456 of the insurer 01064065, reporting year 2018, no
  // block announced.
  static Rec dguvReport(int length, String kennung, String verfahren, int member) {
    return new Rec(length).put(0, kennung).put(4, verfahren).put(9, "12345671").put(24, "95783331")
        .put(39, "01000120190601080000000000").put(member, "N00").put(member + 103, "LOHN001MOD00001")
        .put(member + 118, "DS-2019-000001").put(member + 150, "VG-2019-000001").put(member + 182, "N")
        .put(member + 215, "1").put(member + 316, "01064065").put(member + 331, "123456")
        .put(member + 351, "12345001201812345671").put(member + 378, "12345671").put(member + 393, "N");
  }

  static void dguv() {
    Rec header = vosz("UNUVL", "12345671", "95783331", "20190601");
    byte[] summary = header.at(4, 49);
    expectHeader("DGUV VOSZ valid", DtVal.tvr_dtval_dguv_vosz(1, 0, header.bytes(), DATE), 0, 105, 77,
        summary);
    Rec answer = vosz("UVTUN", "95783331", "12345671", "20190601");
    expectHeader("DGUV VOSZ data centre", DtVal.tvr_dtval_dguv_vosz(1, 0, answer.bytes(), DATE), 0, 105, 76,
        answer.at(4, 49));
    Rec elsewhere = vosz("UNUVL", "12345671", "47110002", "20190601");
    expectHeader("DGUV VOSZ receiver", DtVal.tvr_dtval_dguv_vosz(1, 0, elsewhere.bytes(), DATE), 1, 105, 77,
        elsewhere.at(4, 49), "VOSZv35 EMPFAENGERNUMMER ungleich 95783331");

    Rec dsko = dguvDsko("UVELN", "12345671", "95783331");
    expect("DGUV DSKO valid", DtVal.tvr_dtval_dguv_dsko(1, 0, dsko.bytes(), 77, summary, DATE), 0, 415);
    expect("DGUV DSKO procedure",
        DtVal.tvr_dtval_dguv_dsko(1, 0, dguvDsko("UVSDD", "12345671", "95783331").bytes(), 77, summary, DATE),
        1, 415, "DSKOV10 VERFAHREN nicht zulaessig");
    expect("DGUV DSKO null record", DtVal.tvr_dtval_dguv_dsko(1, 0, null, 77, summary, DATE), 1, 415,
        "DSKO910 Unzulaessige Gesamtlaenge DSKO");

    // The data records: a valid DSLN with a wage group and a DBAP (874 bytes), a faulty one; a
    // valid DSAS and one with ABFRAGEGRUND UV01; a DSSD and one too short.
    Rec dsln = dguvReport(494, "DSLN", "UVELN", 85).put(478, "J").put(479, "UV01").put(486, "00001201")
        .append(new Rec(59).put(0, "01064065").put(15, "0100").put(23, "000000012345600")
            .put(38, "000000000002000").put(53, "000012"))
        .append(new Rec(321).put(0, "DBAP").put(5, "Erika Muster").put(35, "030 1234567")
            .put(145, "Musterfirma GmbH").put(235, "10115").put(245, "Berlin"));
    expect("DGUV DSLN valid", DtVal.tvr_dtval_dguv_dsln(1, 0, dsln.bytes(), 77, summary, DATE), 0, 874);
    expect("DGUV DSLN MELDEJAHR", DtVal.tvr_dtval_dguv_dsln(1, 0, dsln.put(444, "2020").bytes(), 77,
        summary, DATE), 1, 874, "DSLN232 MELDEJAHR nicht zulaessig (maximal Folgejahr nach 31.10)");
    expect("DGUV DSLN short", DtVal.tvr_dtval_dguv_dsln(1, 0, new Rec(400).put(0, "DSLN").bytes(), 77,
        summary, DATE), 1, 494,
        "DSLN910 Gesamtlaenge DSLN einschliesslich angehaengte Datenbausteine fal");
    Rec dsas = dguvReport(463, "DSAS", "UVSDD", 65).put(459, "UV10");
    expect("DGUV DSAS valid", DtVal.tvr_dtval_dguv_dsas(1, 0, dsas.bytes(), 75, null, DATE), 0, 463);
    expect("DGUV DSAS ABFRAGEGRUND", DtVal.tvr_dtval_dguv_dsas(1, 0, dsas.put(459, "UV01").bytes(), 75,
        null, DATE), 1, 463, "DSAS250 ABFRAGEGRUND unzulaessig");
    Rec dssd = new Rec(570).put(0, "DSSD").put(568, "00");
    expect("DGUV DSSD valid", DtVal.tvr_dtval_dguv_dssd(1, 0, dssd.bytes(), 76, null, DATE), 0, 570);
    expect("DGUV DSSD short", DtVal.tvr_dtval_dguv_dssd(1, 0, new Rec(569).put(0, "DSSD").bytes(), 76,
        null, DATE), 1, 570, "DSSD910 Gesamtlaenge DSSD falsch");
    expect("DGUV DSSD charset 3", DtVal.tvr_dtval_dguv_dssd(3, 0, dssd.bytes(), 76, null, DATE), 1, 570,
        refusal("DSSD"));

    byte[] trailer = ncsz("00000001").put(4, "UNUVL").put(24, "95783331").bytes();
    expect("DGUV NCSZ valid", DtVal.tvr_dtval_dguv_ncsz(1, 0, trailer, 77, summary, null, 1), 0, 63);
    expect("DGUV NCSZ count", DtVal.tvr_dtval_dguv_ncsz(1, 0, trailer, 77, summary, null, 2), 1, 63,
        "NCSZv60 ANZAHL-SAETZE ungleich Anzahl der uebermittelten Saetze");
  }

  // ---- ZAV -----------------------------------------------------------------------------------

  private static final String ZAV_DATE = "20160115120000";

  // A paying agent's file (AGDAZ, SenderKind 32) of January 2016: the communication record of
  // version 04 and a DSVZ of version 01 reporting a new pension with its blocks DBZK, DBNA, DBGA
  // and DBAN.
  static Rec zavDsko() {
    return dsko("66667777").put(4, "ZAHLS").put(41, "20160104080000000000");
  }

  static Rec dsvz() {
    return new Rec(190).put(0, "DSVZ").put(4, "ZAHLS").put(9, "12345671").put(24, "47110002")
        .put(39, "01").put(41, "20160104080000000000").put(61, "00").put(77, "10612345")
        .put(92, "RENTE-2016-00001").put(112, "47110002").put(165, "01").put(170, "JJJNJN")
        .put(176, "15070649C103")
        .append(new Rec(91).put(0, "DBZKN1J20160101").put(15, "000000000000000000050000")
            .put(39, "0".repeat(52)))
        .append(new Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Erika"))
        .append(new Rec(13).put(0, "DBGA19490715W"))
        .append(new Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin")
            .put(51, "Hauptstrasse").put(84, "1"));
  }

  static void zav() {
    Rec header = vosz("AGDAZ", "12345671", "66667777", "20160104");
    byte[] summary = header.at(4, 49);
    // Any charset is taken; 3 reads the letters as code page 850.
    expectHeader("ZAV VOSZ valid", DtVal.tvr_dtval_zav_vosz(3, 0, header.bytes(), ZAV_DATE), 0, 105, 32,
        summary);
    Rec kvtwl = vosz("KVTWL", "12345671", "66667777", "20160104");
    expectHeader("ZAV VOSZ KVTWL", DtVal.tvr_dtval_zav_vosz(1, 0, kvtwl.bytes(), ZAV_DATE), 0, 105, 6,
        kvtwl.at(4, 49));
    Rec office = vosz("AGDAZ", "12345671", "12345671", "20160104");
    expectHeader("ZAV VOSZ receiver", DtVal.tvr_dtval_zav_vosz(1, 0, office.bytes(), ZAV_DATE), 1, 105, 32,
        office.at(4, 49), "VOSZv35 EPNR nicht zugelassen");
    // A header refused for its length hands back SenderKind 0.
    expectHeader("ZAV VOSZ short", DtVal.tvr_dtval_zav_vosz(1, 0, header.at(0, 104), ZAV_DATE), 1, 105, 0,
        new byte[49], "VOSZv99 Laenge VOSZ falsch");

    expect("ZAV DSKO valid", DtVal.tvr_dtval_zav_dsko(2, 0, zavDsko().bytes(), 32, summary, ZAV_DATE), 0, 415);
    expect("ZAV DSKO answer", DtVal.tvr_dtval_zav_dsko(1, 0, zavDsko().bytes(), 33, summary, ZAV_DATE), 1, 415,
        "DSKO004 KENNUNG unzulaessig fuer diesen Absender (VFMM im VOSZ)");

    Rec dsvz = dsvz();
    expect("ZAV DSVZ valid", DtVal.tvr_dtval_zav_dsvz(1, 0, dsvz.bytes(), 32, summary, ZAV_DATE), 0, 552);
    expect("ZAV DSVZ identifier",
        DtVal.tvr_dtval_zav_dsvz(7, 0, dsvz().put(0, "DSVX").bytes(), 32, summary, ZAV_DATE), 1, 552,
        "DSVZv01 KENNUNG ungleich DSZV");
    // MMGA "N" refused with GD 1 and a VSNR, and the DBGA behind it without its marker ends the record.
    expect("ZAV DSVZ faulty",
        DtVal.tvr_dtval_zav_dsvz(1, 0, dsvz().put(172, "N").bytes(), 32, summary, ZAV_DATE), 3, 190 + 91 + 125,
        "DSVZ281 Angabe zum MMGA in Verbindung mit dem Feld GD unzulaessig",
        "DSVZ248 GD Kombination Datenbausteine falsch",
        "DSVZ939 MMGA = N aber Datenbaustein DBGA vorhanden");
    expect("ZAV DSVZ null record", DtVal.tvr_dtval_zav_dsvz(1, 0, null, 32, summary, ZAV_DATE), 1, 190,
        "DSVZ910 Gesamtlaenge DSVZ einschliessl. der angeh. Datenbausteine falsch");

    byte[] trailer = ncsz("00000002").put(4, "AGDAZ").put(39, "20160104").bytes();
    expect("ZAV NCSZ valid", DtVal.tvr_dtval_zav_ncsz(1, 0, trailer, 32, summary, null, 2), 0, 63);
    expect("ZAV NCSZ count", DtVal.tvr_dtval_zav_ncsz(1, 0, trailer, 32, summary, null, 3), 1, 63,
        "NCSZv60 ANZAHL-SAETZE ungleich Anzahl der uebermittelten Saetze");
  }

  // ---- AAG -----------------------------------------------------------------------------------

  private static final String AAG_DATE = "20170215120000";
  private static final int AAG_TEXT = 350; // a DbfeBlock of 354 bytes without "DBFE"

  static void expectAag(String what, Return_tvr_dtval_ds_ncsz r, int count, int length, String... texts) {
    if (r == null) {
      t.check(false, what + ": result object is null");
      return;
    }
    t.equal(count, r.m_iErrorCount, what + ": m_iErrorCount");
    t.equal(length, r.m_iDataLength, what + ": m_iDataLength");
    if (texts.length == 0) {
      t.check(r.m_strarrayDbfe == null, what + ": m_strarrayDbfe is null without errors");
      return;
    }
    String[] expected = Arrays.stream(texts).map(x -> Tally.pad(x, AAG_TEXT)).toArray(String[]::new);
    t.equal(expected, r.m_strarrayDbfe, what + ": m_strarrayDbfe");
  }

  // A health insurer's answer file (KVAAG, SenderKind 58) of February 2017: the communication
  // record of version 04 and a DSRA of version 02 with its blocks DBRA, DBAP and DBNA.
  static Rec aagDsko() {
    return dsko("12345671").put(4, "AAGER").put(9, "66667777").put(41, "20170201080000000000")
        .put(63, "66667777");
  }

  static Rec dsra() {
    return new Rec(351).put(0, "DSRA").put(4, "AAGER").put(9, "66667777").put(24, "12345671")
        .put(39, "02").put(41, "20170201080000000000").put(61, "00").put(63, "15070649C103")
        .put(95, "12345671").put(145, "01").put(147, "N").put(148, "AAG00000000000000000000000000001")
        .put(248, "JJJ")
        .append(new Rec(140).put(0, "DBRA2017010220170127000123450000123450001")
            .put(41, "0000000000000000"))
        .append(new Rec(321).put(0, "DBAPMMax Muster").put(35, "030 1234567")
            .put(75, "erstattung@kasse-muster.de").put(145, "Krankenkasse Muster").put(235, "10115")
            .put(245, "Berlin"))
        .append(new Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Erika"));
  }

  // An employer's claim (AGAAG, SenderKind 57) of version 05 from 12345671 to the acceptance
  // office 66667777 for incapacity to work in January 2017, with DBAU, DBBV, DBNA and DBAA.
  static Rec dser() {
    return new Rec(455).put(0, "DSERAAGER12345671").put(24, "66667777").put(39, "05")
        .put(41, "20170201080000000000").put(61, "00").put(63, "15070649C10319490607")
        .put(83, "12345671").put(98, "AZ 4711").put(138, "66667777").put(188, "01201001010M1")
        .put(216, "AAG00000000000000000000000000001").put(348, "JNNJJJ")
        .append(new Rec(202).put(0, "DBAU020170102201701130000300000")
            .put(31, "1N00080340000800000250000000050000080000002000000N").put(85, "20170101")
            .put(93, "000000000000010000"))
        .append(new Rec(174).put(0, "DBBV0000000").put(29, "DE89370400440532013000")
            .put(63, "COBADEFFXXX").put(74, "Muster GmbH"))
        .append(new Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Erika"))
        .append(new Rec(321).put(0, "DBAA").put(5, "Eva Muster").put(35, "089 7654321"));
  }

  static void aag() {
    Rec header = vosz("KVAAG", "66667777", "12345671", "20170201");
    byte[] summary = header.at(4, 49);
    Return_tvr_dtval_vosz h = DtVal.tvr_dtval_aag_vosz(1, 0, header.bytes(), AAG_DATE);
    expectHeader("AAG VOSZ valid", h, 0, 105, 58, summary);
    Rec office = vosz("KVAAG", "12345671", "12345671", "20170201");
    Return_tvr_dtval_vosz bad = DtVal.tvr_dtval_aag_vosz(2, 0, office.bytes(), AAG_DATE);
    t.equal(1, bad.m_iErrorCount, "AAG VOSZ sender: m_iErrorCount");
    t.equal(58, bad.m_iVFMM, "AAG VOSZ sender: m_iVFMM");
    t.equal(new String[] {Tally.pad("VOSZv20 ABSENDERNUMMER ungueltig oder fuer dieses VFMM unzulaessig",
        AAG_TEXT)}, bad.m_strarrayDbfe, "AAG VOSZ sender: m_strarrayDbfe");
    Return_tvr_dtval_vosz refused = DtVal.tvr_dtval_aag_vosz(3, 0, header.bytes(), AAG_DATE);
    t.equal(new String[] {Tally.pad(refusal("VOSZ"), AAG_TEXT)}, refused.m_strarrayDbfe,
        "AAG VOSZ charset 3: m_strarrayDbfe");

    expectAag("AAG DSKO valid", DtVal.tvr_dtval_aag_dsko(1, 0, aagDsko().bytes(), 58, summary, AAG_DATE), 0,
        415);
    expectAag("AAG DSKO faulty",
        DtVal.tvr_dtval_aag_dsko(1, 0, aagDsko().put(4, "DEUEV").bytes(), 3, summary, AAG_DATE), 2, 415,
        "DSKO004 KENNUNG unzulaessig fuer diesen Absender (VFMM im VOSZ)",
        "DSKOv05 VERFAHREN ungleich AAGER");

    expectAag("AAG DSER valid", DtVal.tvr_dtval_aag_dser(1, 0, dser().bytes(), 57, null, AAG_DATE), 0, 1277);
    expectAag("AAG DSER faulty",
        DtVal.tvr_dtval_aag_dser(1, 0, dser().put(4, "AAGEX").put(199, "X").bytes(), 57, null, AAG_DATE), 2,
        1277, "DSERv05 VERFAHREN ungleich AAGER", "DSER160 GESCHLECHT ungleich M oder W");
    expectAag("AAG DSER identifier",
        DtVal.tvr_dtval_aag_dser(1, 0, dser().put(0, "DSEX").bytes(), 57, null, AAG_DATE), 1, 1277,
        "DSERv01 KENNUNG ungleich DSER");

    Rec dsra = dsra();
    expectAag("AAG DSRA valid", DtVal.tvr_dtval_aag_dsra(1, 0, dsra.bytes(), 58, summary, AAG_DATE), 0, 937);
    expectAag("AAG DSRA faulty",
        DtVal.tvr_dtval_aag_dsra(1, 0, dsra().put(248, "N").bytes(), 58, summary, AAG_DATE), 2, 351,
        "DSRA180 MM-RUECKMELDUNG ungleich J",
        "DSRA192 MM-ANSPRECHPARTNER = J, aber Datenbaustein DBAP fehlt");
    expectAag("AAG DSRA null record", DtVal.tvr_dtval_aag_dsra(1, 0, null, 58, summary, AAG_DATE), 1, 351,
        "DSRA910 Gesamtlaenge DSRA einschliesslich der Datenbausteine falsch, Abbruch");

    byte[] trailer = ncsz("00000002").put(4, "KVAAG").put(9, "66667777").put(24, "12345671")
        .put(39, "20170201").bytes();
    expectAag("AAG NCSZ valid", DtVal.tvr_dtval_aag_ncsz(1, 0, trailer, 58, summary, null, 2), 0, 63);
    expectAag("AAG NCSZ count", DtVal.tvr_dtval_aag_ncsz(1, 0, trailer, 58, summary, null, 3), 1, 63,
        "NCSZv60 ANZAHL-SAETZE ungleich Anzahl der uebermittelten Saetze");
  }

  // ---- ELENA ---------------------------------------------------------------------------------

  // An employer's file (AGELE, SenderKind 50) to the central storage office, checked on
  // 20110315: the communication record, a monthly report of version 02 with DBEN, DBNA, DBGB,
  // DBAN and DBAG, and a DSVV.
  static final String ELENA_DATE = "20110315120000";

  static Rec elenaDsko() {
    return dsko("77772222").put(4, "ELENA").put(39, "02").put(41, "20110301080000000000")
        .put(410, "JK");
  }

  static Rec mvds() {
    Rec dben = new Rec(238).put(0, "DBEN").put(4, "200504011000000078142").put(29, "W1111")
        .put(34, "4000");
    for (int at : new int[] {39, 50, 60, 70, 81, 91, 101, 111, 121, 131, 141, 151, 161, 172, 183, 194,
        205, 216, 227}) {
      dben.put(at, "0000000000");
    }
    dben.put(237, "N");
    return new Rec(245).put(0, "MVDSELENA12345671").put(24, "77772222")
        .put(39, "0220110301080000000000").put(61, "0015070649C103").put(77, "12345671")
        .put(112, "47110002").put(162, "10100   N2011020128").put(216, "NJJJJJNNNNNNNNN")
        .append(dben)
        .append(new Rec(125).put(0, "DBNAClausen").put(34, "Carl"))
        .append(new Rec(117).put(0, "DBGBClausen").put(74, "19490715MHamburg"))
        .append(new Rec(133).put(0, "DBAND  10115").put(17, "Berlin").put(51, "Hauptstrasse")
            .put(84, "1"))
        .append(new Rec(378).put(0, "DBAGMusterfirma GmbH").put(94, "D  10115").put(107, "Berlin")
            .put(141, "Friedrichstrasse").put(174, "100").put(223, "Erika Muster")
            .put(283, "030 1234567").put(308, "lohn@musterfirma.de"));
  }

  static void elena() {
    Rec header = vosz("AGELE", "12345671", "77772222", "20110301");
    byte[] summary = header.at(4, 49);
    expectHeader("ELENA VOSZ valid", DtVal.tvr_dtval_elena_vosz(1, 0, header.bytes(), ELENA_DATE), 0,
        105, 50, summary);
    Rec receiver = vosz("AGELE", "12345671", "47110002", "20110301");
    expectHeader("ELENA VOSZ receiver", DtVal.tvr_dtval_elena_vosz(1, 0, receiver.bytes(), ELENA_DATE),
        1, 105, 50, receiver.at(4, 49),
        "VOSZz30 EMPFAENGERNUMMER ungueltig oder fuer dieses VFMM unzulaessig");
    // ISO 8859-1 only: code page 850 is refused like any other CharsetId.
    expectHeader("ELENA VOSZ charset 2", DtVal.tvr_dtval_elena_vosz(2, 0, header.bytes(), ELENA_DATE), 1,
        105, 0, new byte[49], refusal("VOSZ"));

    expect("ELENA DSKO valid",
        DtVal.tvr_dtval_elena_dsko(1, 0, elenaDsko().bytes(), 50, summary, ELENA_DATE), 0, 415);
    expect("ELENA DSKO version",
        DtVal.tvr_dtval_elena_dsko(1, 0, elenaDsko().put(39, "04").bytes(), 50, summary, ELENA_DATE), 1,
        415, "DSKO042 VERSIONS-NR ungleich 02");
    expect("ELENA DSKO charset 2",
        DtVal.tvr_dtval_elena_dsko(2, 0, elenaDsko().bytes(), 50, summary, ELENA_DATE), 1, 415,
        refusal("DSKO"));

    int length = 245 + 238 + 125 + 117 + 133 + 378;
    expect("ELENA MVDS valid", DtVal.tvr_dtval_elena_mvds(1, 0, mvds().bytes(), 50, summary, ELENA_DATE),
        0, length);
    expect("ELENA MVDS MMKE",
        DtVal.tvr_dtval_elena_mvds(1, 0, mvds().put(230, "J").bytes(), 50, summary, ELENA_DATE), 2,
        length, "MVDS746 MMKE bei GD ungleich 69 ist nur N zulaessig",
        "MVDS742 DBKE - Kuendigung/Entlassung fehlt oder an falscher Stelle");
    expect("ELENA MVDS charset 2",
        DtVal.tvr_dtval_elena_mvds(2, 0, mvds().bytes(), 50, summary, ELENA_DATE), 1, length,
        refusal("MVDS"));
    expect("ELENA MVDS null record", DtVal.tvr_dtval_elena_mvds(1, 0, null, 50, summary, ELENA_DATE), 1,
        245, "MVDS910 Gesamtlaenge MVDS einschliessl. der angeh. Datenbausteine falsch");

    // A DSVV of an employer's file without earnings (AGENR, SenderKind 51) with DBNA, DBGB and
    // DBAN (620 bytes); then with a blank birthplace, which a DSVV must name. A wrong identifier
    // ends the check before the blocks: the length becomes the fixed part's 245.
    Rec dsvv = new Rec(245).put(0, "DSVVELENA12345671").put(24, "77772222")
        .put(39, "0120110301080000000000").put(61, "00").put(77, "12345671").put(112, "47110002")
        .put(162, "00000000N0000000000").put(216, "NNJJJNNNNNNNNNN")
        .append(new Rec(125).put(0, "DBNAClausen").put(34, "Carl"))
        .append(new Rec(117).put(0, "DBGBClausen").put(74, "19490715MHamburg"))
        .append(new Rec(133).put(0, "DBAND  10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1"));
    expect("ELENA DSVV", DtVal.tvr_dtval_elena_dsvv(1, 0, dsvv.bytes(), 51, summary, ELENA_DATE), 0, 620);
    expect("ELENA DSVV blank birthplace",
        DtVal.tvr_dtval_elena_dsvv(1, 0, new Rec(0).append(dsvv).put(245 + 125 + 83, "       ").bytes(), 51,
            summary, ELENA_DATE), 1, 620, "DBGB125 GBOT fehlt");
    expect("ELENA DSVV charset 2", DtVal.tvr_dtval_elena_dsvv(2, 0, dsvv.bytes(), 51, summary, ELENA_DATE),
        1, 620, refusal("DSVV"));
    expect("ELENA DSVV identifier",
        DtVal.tvr_dtval_elena_dsvv(1, 0, dsvv.put(0, "DSVX").bytes(), 51, summary, ELENA_DATE), 1, 245,
        "DSVV001 KENNUNG ungleich DSVV, Abbruch");

    // A count in the trailer that is no number is not compared.
    byte[] trailer = ncsz("00000003").put(4, "AGELE").put(24, "77772222").put(39, "20110301").bytes();
    expect("ELENA NCSZ valid", DtVal.tvr_dtval_elena_ncsz(1, 0, trailer, 50, summary, null, 3), 0, 63);
    byte[] letters = ncsz("0000000A").put(4, "AGELE").put(24, "77772222").put(39, "20110301").bytes();
    expect("ELENA NCSZ count", DtVal.tvr_dtval_elena_ncsz(1, 0, letters, 50, summary, null, 3), 1, 63,
        "NCSZz65 ANZAHL-SAETZE nicht numerisch");
    expect("ELENA NCSZ charset 2", DtVal.tvr_dtval_elena_ncsz(2, 0, trailer, 50, summary, null, 3), 1, 63,
        refusal("NCSZ"));
  }

  // ---- KSK -----------------------------------------------------------------------------------

  // The fund's file (KSMNK, SenderKind 65) from 28180427 to the data-acceptance office 98094032,
  // checked on 20160115: a DSKS with DBSA, DBNA and DBAN, a DSMK with DBMK, DBNA and DBAN.
  static final String KSK_DATE = "20160115120000";

  static Rec kskHead(int length, String kennung) {
    return new Rec(length).put(0, kennung).put(4, "MVKSK28180427").put(24, "12345671")
        .put(39, "0120160110080000000000").put(61, "00");
  }

  static Rec kskPerson(Rec fixed) {
    return fixed.append(new Rec(125).put(0, "DBNAClausen").put(34, "Carl"))
        .append(new Rec(133).put(0, "DBAND  10115").put(17, "Berlin").put(51, "Hauptstrasse")
            .put(84, "1"));
  }

  static void ksk() {
    Rec header = vosz("KSMNK", "28180427", "98094032", "20160110");
    byte[] summary = header.at(4, 49);
    expectHeader("KSK VOSZ valid", DtVal.tvr_dtval_ksk_vosz(1, 0, header.bytes(), KSK_DATE), 0, 105, 65,
        summary);
    Rec other = vosz("KSMNK", "12345671", "98094032", "20160110");
    expectHeader("KSK VOSZ sender", DtVal.tvr_dtval_ksk_vosz(1, 0, other.bytes(), KSK_DATE), 1, 105, 65,
        other.at(4, 49), "VOSZv20");

    Rec dsks = kskPerson(kskHead(190, "DSKS").put(63, "65170839J003").put(170, "JJJ")
        .append(new Rec(22).put(0, "DBSAJ12016010100000000")));
    expect("KSK DSKS valid", DtVal.tvr_dtval_ksk_dsks(1, 0, dsks.bytes(), 65, summary, KSK_DATE), 0, 470);
    expect("KSK DSKS VSNR 40",
        DtVal.tvr_dtval_ksk_dsks(1, 0, dsks.put(63, "40").bytes(), 65, summary, KSK_DATE), 1, 470,
        "DSKS082");

    Rec dsmk = kskPerson(kskHead(220, "DSMK").put(63, "12345671").put(78, "65170839J003")
        .put(90, "1965031501085914").put(153, "12345671").put(217, "JJJ")
        .append(new Rec(86).put(0, "DBMKJ00000000000100000000002201601012016013131JWJN2016010120160131")));
    expect("KSK DSMK valid", DtVal.tvr_dtval_ksk_dsmk(1, 0, dsmk.bytes(), 65, summary, KSK_DATE), 0, 564);
    expect("KSK DSMK birth date",
        DtVal.tvr_dtval_ksk_dsmk(1, 0, dsmk.put(90, "19651332").bytes(), 65, summary, KSK_DATE), 1, 564,
        "DSMK101");

    byte[] trailer = ncsz("00000002").put(4, "KSMNK").put(9, "28180427").put(24, "98094032")
        .put(39, "20160110").bytes();
    expect("KSK NCSZ valid", DtVal.tvr_dtval_ksk_ncsz(1, 0, trailer, 65, summary, null, 2), 0, 63);
    expect("KSK NCSZ count", DtVal.tvr_dtval_ksk_ncsz(1, 0, trailer, 65, summary, null, 3), 1, 63,
        "NCSZv60");
  }

  // ---- BNA -----------------------------------------------------------------------------------

  // An employer's file of the old forms (BWNAC, SenderKind 48), processed in 2011.
  static final String BNA_DATE = "20110615120000";

  static Rec bnaVosz() {
    return new Rec(550).put(0, "VOSZBWNAC12345671").put(24, "66667777").put(39, "01062011000001")
        .put(547, "05");
  }

  // A statement for May 2011 whose ZAHLBETRAG/GUTHABEN is the sign and the 11 digits given.
  static Rec bnaBw02(String amount) {
    Rec r = new Rec(582).put(0, "BW02BWNAC12345671").put(24, "66667777").put(39, "00012345671")
        .put(57, "0105201131052011");
    for (int at = 73; at < 349; at += 12) {
      r.put(at, "+00000000000");
    }
    return r.put(337, amount).put(349, "Musterfirma GmbH").put(442, "10115Berlin")
        .put(522, " 146000001400W0010620111").put(546, "08E+00000000000");
  }

  static Rec bnaNcsz(String signAndSum) {
    return bnaVosz().put(0, "NCSZ").put(53, "00000001").put(61, signAndSum);
  }

  // A 2012 statement of version 12 for May 2019 (678 bytes): KENNUNG and VERFAHREN, the establishment
  // number at 106 and the 30 bytes from 628; KV-BEITRAG ALLGEMEIN, ZWISCHENSUMME and SUMME +100.00,
  // every other amount +0.00.
  static Rec statement2012(String head, String employer, String tail) {
    Rec r = new Rec(678).put(0, head).put(9, "12345671").put(24, "66667777").put(39, "12")
        .put(41, "20190601080000000000").put(61, "00").put(103, "000").put(106, employer)
        .put(121, "2019050120190531");
    for (int at = 137; at < 413; at += 12) {
      r.put(at, "+00000000000");
    }
    return r.put(137, "+00000010000").put(317, "+00000010000").put(401, "+00000010000")
        .put(413, "DS-2019-05/0001").put(445, "0000").put(449, "Musterfirma GmbH").put(539, "D  10115")
        .put(552, "Berlin").put(628, tail);
  }

  static void expectSum(String what, Return_tvr_dtval_bnw r, int count, int length, double sum,
      String... texts) {
    if (r == null) {
      t.check(false, what + ": result object is null");
      return;
    }
    t.equal(count, r.m_iErrorCount, what + ": m_iErrorCount");
    t.equal(length, r.m_iDataLength, what + ": m_iDataLength");
    t.check(Math.abs(r.m_dSum - sum) < 1e-9, what + ": m_dSum " + r.m_dSum + ", expected " + sum);
    expectTexts(what, r.m_strarrayDbfe, texts);
  }

  static void bna() {
    Rec header = bnaVosz();
    byte[] summary = header.at(4, 49);
    expectHeader("BNA VOSZ", DtVal.tvr_dtval_bna_vosz(1, 0, header.bytes(), BNA_DATE), 0, 550, 48, summary);
    // A header too short for either form: the old form's length rule, SenderKind 0.
    expectHeader("BNA VOSZ short", DtVal.tvr_dtval_bna_vosz(1, 0, header.at(0, 104), BNA_DATE), 1, 550, 0,
        new byte[49], "VOSZv99 Laenge VOSZ falsch, Abbruch");

    // The statement hands back its ZAHLBETRAG/GUTHABEN, 0.00001 above the cents, signed.
    Return_tvr_dtval_bnw statement =
        DtVal.tvr_dtval_bna_bw02(1, 0, bnaBw02("-00000012345").bytes(), 48, summary, BNA_DATE);
    expectSum("BNA BW02", statement, 0, 582, -123.45001);
    expectSum("BNA BW02 amount not numeric",
        DtVal.tvr_dtval_bna_bw02(1, 0, bnaBw02("-0000001234X").bytes(), 48, summary, BNA_DATE), 1, 582, 0.0,
        "BW02560 ZAHLBETRAG/GUTHABEN nicht numerisch");
    // From 2012 the 2012 form: its length, and no total.
    expectSum("BNA BW02 in 2012",
        DtVal.tvr_dtval_bna_bw02(1, 0, bnaBw02("-00000012345").bytes(), 48, summary, "20120101120000"), 1,
        678, 0.0, "BW02010 Laenge BW02 ungleich 678, Abbruch");
    // The 2012 form hands back no total; RecordFlags 64 compares the subtotal and total.
    Rec bw02 = statement2012("BW02BWNAC", "12345671", "146000001400W0001E+00000000000");
    expectSum("BNA BW02 2012 form", DtVal.tvr_dtval_bna_bw02(1, 64, bw02.bytes(), 48, summary,
        "20190615120000"), 0, 678, 0.0);
    expectSum("BNA BW02 2012 form, SUMME", DtVal.tvr_dtval_bna_bw02(1, 64, bw02.put(401, "+00000009999")
        .bytes(), 48, summary, "20190615120000"), 1, 678, 0.0, "BW02P03 SUM Summe falsch");
    expectSum("BNA BW02 charset 3",
        DtVal.tvr_dtval_bna_bw02(3, 0, bnaBw02("-00000012345").bytes(), 48, summary, BNA_DATE), 1, 582, 0.0,
        refusal("BW02"));

    // The trailer compares the statements' total with SUMZAHL and its sign; 0.0 is no control sum.
    expect("BNA NCSZ", DtVal.tvr_dtval_bna_ncsz(1, 0, bnaNcsz("-0000000012345").bytes(), 48, summary,
        BNA_DATE, 1, statement.m_dSum), 0, 550);
    expect("BNA NCSZ sign", DtVal.tvr_dtval_bna_ncsz(1, 0, bnaNcsz("+0000000012345").bytes(), 48, summary,
        BNA_DATE, 1, statement.m_dSum), 1, 550,
        "NCSZv74 SUMZAHL mit VORZEICHEN ungleich Summe der Zahlbetraege");
    expect("BNA NCSZ without control sum", DtVal.tvr_dtval_bna_ncsz(1, 0, bnaNcsz("+0000000012345").bytes(),
        48, summary, BNA_DATE, 1, 0.0), 0, 550);
    expect("BNA NCSZ NaN", DtVal.tvr_dtval_bna_ncsz(1, 0, bnaNcsz("+0000000012345").bytes(), 48, summary,
        BNA_DATE, 1, Double.NaN), 1, 550, "NCSZv74 SUMZAHL mit VORZEICHEN ungleich Summe der Zahlbetraege");
    expect("BNA NCSZ null record", DtVal.tvr_dtval_bna_ncsz(1, 0, null, 48, summary, BNA_DATE, 1, 0.0), 1,
        550, "NCSZv99 Laenge NCSZ falsch, Abbruch");

    // The communication record answers with the BNA messages; SenderKind 59 may not send one.
    Rec dsko = dsko("66667777").put(4, "BWNAC").put(39, "02").put(41, "20110601080000000000")
        .put(410, "JJ");
    expect("BNA DSKO", DtVal.tvr_dtval_bna_dsko(1, 0, dsko.bytes(), 48, summary, BNA_DATE), 0, 415);
    expect("BNA DSKO SenderKind 59", DtVal.tvr_dtval_bna_dsko(1, 0, dsko.bytes(), 59, summary, BNA_DATE), 1,
        415, "DSKO004 KENNUNG unzulaessig fuer diesen Absender (VFMM im VOSZ)");
  }

  // ---- BNZ -----------------------------------------------------------------------------------

  // A pay office's file of the old forms (BWBNV, SenderKind 49), processed in 2011.
  static Rec bnzVosz() {
    return new Rec(550).put(0, "VOSZBWBNV12345671").put(24, "66667777").put(39, "01062011000001")
        .put(547, "05");
  }

  // A statement for May 2011 of the pay office 10612341 whose KVBEITR1, ZWS and SUM are the sign and
  // the 11 digits given.
  static Rec bnzBw03(String sum) {
    Rec r = new Rec(582).put(0, "BW03BWBNV12345671").put(24, "66667777").put(39, "00010612341")
        .put(57, "0105201131052011");
    for (int at = 73; at < 349; at += 12) {
      r.put(at, "+00000000000");
    }
    return r.put(73, sum).put(253, sum).put(337, sum).put(349, "Versorgungskasse Muster")
        .put(442, "10115Berlin").put(522, " 146000000000W0010620111").put(546, "08E+00000000000");
  }

  static void bnz() {
    Rec header = bnzVosz();
    byte[] summary = header.at(4, 49);
    expectHeader("BNZ VOSZ", DtVal.tvr_dtval_bnz_vosz(1, 0, header.bytes(), BNA_DATE), 0, 550, 49, summary);

    // The statement hands back its SUM, 0.00001 above the cents, signed.
    Return_tvr_dtval_bnw statement =
        DtVal.tvr_dtval_bnz_bw03(1, 0, bnzBw03("+00000010000").bytes(), 49, summary, BNA_DATE);
    expectSum("BNZ BW03", statement, 0, 582, 100.00001);
    expectSum("BNZ BW03 reserve", DtVal.tvr_dtval_bnz_bw03(1, 0, bnzBw03("-00000010000").put(133,
        "+00000000001").bytes(), 49, summary, BNA_DATE), 1, 582, -100.00001,
        "BW03220 RESERVE5 ungleich Grundstellung");
    expectSum("BNZ BW03 in 2012",
        DtVal.tvr_dtval_bnz_bw03(1, 0, bnzBw03("+00000010000").bytes(), 49, summary, "20120101120000"), 1,
        678, 0.0, "BW03010 Datensatzlaenge ungleich 678");

    Rec bw03 = statement2012("BW03BWBNV", "10612341", "146000000000 0001E+00000000000");
    expectSum("BNZ BW03 2012 form", DtVal.tvr_dtval_bnz_bw03(1, 64, bw03.bytes(), 49, summary,
        "20190615120000"), 0, 678, 0.0);
    expectSum("BNZ BW03 2012 form, reserve", DtVal.tvr_dtval_bnz_bw03(1, 64, bw03.put(281, "+00000000001")
        .bytes(), 49, summary, "20190615120000"), 1, 678, 0.0, "BW03400 RESERVE ungleich Grundstellung");

    // The trailer compares the statement's total with SUMZAHL and its sign.
    Rec trailer = header.put(0, "NCSZ").put(53, "00000001").put(61, "+0000000010000");
    expect("BNZ NCSZ", DtVal.tvr_dtval_bnz_ncsz(1, 0, trailer.bytes(), 49, summary, BNA_DATE, 1,
        statement.m_dSum), 0, 550);
    expect("BNZ NCSZ sign", DtVal.tvr_dtval_bnz_ncsz(1, 0, trailer.put(61, "-").bytes(), 49, summary,
        BNA_DATE, 1, statement.m_dSum), 1, 550,
        "NCSZv74 SUMZAHL mit VORZEICHEN ungleich Summe der Zahlbetraege");

    // The communication record answers with the BNZ messages; BNA's SenderKind 48 may not send one.
    Rec dsko = dsko("66667777").put(4, "BWBNV").put(39, "02").put(41, "20110601080000000000")
        .put(410, "JN");
    expect("BNZ DSKO", DtVal.tvr_dtval_bnz_dsko(1, 0, dsko.bytes(), 49, summary, BNA_DATE), 0, 415);
    expect("BNZ DSKO K in 2011", DtVal.tvr_dtval_bnz_dsko(1, 0, dsko.put(411, "K").bytes(), 48, summary,
        BNA_DATE), 2, 415, "DSKO004 KENNUNG unzulaessig fuer diesen Absender (VFMM im VOSZ)",
        "DSKO635 FERUECK ungleich N");
  }

  // ---- A1 ------------------------------------------------------------------------------------

  private static final String A1_DATE = "20190615120000";

  static Rec a1Vosx(String marker) {
    return new Rec(171).put(0, "VOSX").put(4, "010000").put(10, marker).put(15, "12345671")
        .put(30, "66667777").put(45, "20190615103000000000").put(65, "000001");
  }

  static Rec a1Head(String kennung, int length) {
    return new Rec(length).put(0, kennung).put(4, "010000").put(10, "12345671").put(25, "66667777")
        .put(40, "20190615103000000000").put(92, "N").put(93, "W").put(94, "Erika")
        .put(124, "Mustermann").put(214, "15070649C103").put(226, "ANTRAG-2019-000042")
        .put(278, "12345671");
  }

  static void a1() {
    expectHeader("A1 VOSX A1A", DtVal.tvr_dtval_a1_vosx(1, 0, a1Vosx("A1A").bytes(), A1_DATE), 0, 171, 80,
        new byte[49]);
    expectHeader("A1 VOSX A1S", DtVal.tvr_dtval_a1_vosx(2, 0, a1Vosx("A1S").bytes(), A1_DATE), 0, 171, 81,
        new byte[49]);
    expectHeader("A1 VOSX marker", DtVal.tvr_dtval_a1_vosx(1, 0, a1Vosx("A1X").bytes(), A1_DATE), 1, 171, 0,
        new byte[49], "VOSXv10 VERFAHRENSMERKMAL lautet nicht A1A oder A1S");

    Rec dxko = new Rec(442).put(0, "DXKO").put(4, "010000").put(10, "PRD0001").put(17, "MOD00001")
        .put(25, "Musterfirma GmbH").put(115, "10115").put(125, "Berlin").put(201, "M")
        .put(202, "Max Mustermann").put(232, "030 123456").put(272, "max.mustermann@example.de");
    expect("A1 DXKO valid", DtVal.tvr_dtval_a1_dxko(1, 0, dxko.bytes(), 0, null, A1_DATE), 0, 442);
    // A posting application of version 010200 with one address and no further group.
    Rec dxa1 = new Rec(1423).put(0, "DXA1").put(4, "010200").put(10, "12345671").put(25, "66667777")
        .put(40, "20190615103000000000").put(60, "PRD0001").put(67, "MOD00001").put(75, "A1-2019-000123")
        .put(107, "AZ 4711").put(127, "NWErika").put(159, "Mustermann").put(249, "Gabler")
        .put(279, "19640812Berlin").put(321, "15070649C1030001").put(337, "1Hauptstrasse").put(371, "1")
        .put(420, "10115").put(430, "Berlin").put(464, "000").put(567, "00185J2019070120191231123450N0N0")
        .put(599, "2010040143210JJNNNNMusterbau GmbH").put(658, "Industriestrasse").put(691, "10")
        .put(740, "50667").put(750, "Koeln").put(784, "000").put(787, "0221 123456")
        .put(827, "info@musterbau.de").put(897, "166667777").put(913, "0JN05JJJJJ");
    expect("A1 DXA1 valid", DtVal.tvr_dtval_a1_dxa1(1, 0, dxa1.bytes(), 0, null, A1_DATE), 0, 1423);
    expect("A1 DXA1 DVKA", DtVal.tvr_dtval_a1_dxa1(1, 0, dxa1.put(25, "93121302").bytes(), 0, null, A1_DATE), 1,
        1423, "DXA1v01 EMPFAENGERNUMMER DVKA als Empfaenger unzulaessig");
    expect("A1 DXAV short", DtVal.tvr_dtval_a1_dxav(1, 0, new Rec(100).put(0, "DXAV").bytes(), 0, null,
        A1_DATE), 1, 2459, "DXAV910 Laenge DXAV falsch");
    // An exception-agreement application of version 010100 with one address and one place of work.
    Rec dxav = new Rec(2948).put(0, "DXAV").put(4, "010100").put(10, "12345671").put(25, "93121302")
        .put(40, "20190615103000000000").put(60, "PRD0001").put(67, "MOD00001").put(75, "A1-2019-000123")
        .put(107, "AZ 4711").put(127, "NWErika").put(159, "Mustermann").put(249, "Gabler")
        .put(279, "19640812Berlin").put(321, "15070649C1030001").put(337, "1Hauptstrasse").put(371, "1")
        .put(420, "10115").put(430, "Berlin").put(464, "000").put(567, "0Musterbau GmbH")
        .put(598, "Industriestrasse").put(631, "10").put(680, "50667").put(690, "Koeln").put(724, "000")
        .put(727, "0221 123456").put(767, "info@musterbau.de").put(837, "166667777")
        .put(853, "JN052010040143210J1JJJ00000000201907012021063012345NN").put(1906, "01Baustelle Paris")
        .put(1938, "Rue de Rivoli").put(1971, "10").put(2020, "75001").put(2030, "Paris").put(2064, "129")
        .put(2167, "N1Steuerbuero Meier").put(2199, "Marktplatz").put(2232, "5").put(2281, "20095")
        .put(2291, "Hamburg").put(2325, "0DRV Bund").put(2356, "Ruhrstrasse").put(2389, "2").put(2398, "10709")
        .put(2408, "Berlin").put(2442, "JJJJJJ");
    expect("A1 DXAV valid", DtVal.tvr_dtval_a1_dxav(1, 0, dxav.bytes(), 0, null, A1_DATE), 0, 2948);
    expect("A1 DXAV receiver", DtVal.tvr_dtval_a1_dxav(1, 0, dxav.put(25, "66667777").bytes(), 0, null, A1_DATE),
        1, 2948, "DXAVv01 EMPFAENGERNUMMER fehlerhaft");
    Rec dxab = a1Head("DXAB", 2357).put(293, "Die Bescheinigung A1 wurde ausgestellt.");
    expect("A1 DXAB valid", DtVal.tvr_dtval_a1_dxab(1, 0, dxab.bytes(), 0, null, A1_DATE), 0, 2357);
    Rec dxaa = a1Head("DXAA", 3295).put(293, "03").put(295, "Entsendung zu lang.").put(1295, "Hinweis.");
    expect("A1 DXAA valid", DtVal.tvr_dtval_a1_dxaa(1, 0, dxaa.bytes(), 0, null, A1_DATE), 0, 3295);
    expect("A1 DXAA reason", DtVal.tvr_dtval_a1_dxaa(1, 0, dxaa.put(293, "00").bytes(), 0, null, A1_DATE), 1,
        3295, "DXAA200 ABLEHNUNGSGRUND unzulaessig");
    byte[] trailer = new Rec(116).put(0, "NCSX").put(4, "010000").put(10, "000003").bytes();
    expect("A1 NCSX valid", DtVal.tvr_dtval_a1_ncsx(1, 0, trailer, 0, null, null, 3), 0, 116);
    expect("A1 NCSX count", DtVal.tvr_dtval_a1_ncsx(1, 0, trailer, 0, null, null, 4), 1, 116,
        "NCSXP32 DATENSAETZE ungleich Anzahl der Datensaetze der Datei");
  }

  // ---- ALG -----------------------------------------------------------------------------------

  private static final String ALG_DATE = "20160215120000";

  // A certificate of the layout from 20150101 (VERSIONS-NR 03) with its markers, and the blocks
  // every certificate carries: name, address, employer and a workplace.
  static Rec algCertificate(String kennung, int fixedLength, String markers) {
    return new Rec(fixedLength).put(0, kennung).put(4, "03ALG  12345671").put(26, "20160210080000000000")
        .put(46, "0060150785M01712345671").put(150, "20100101JJJJ").put(162, markers)
        .append(new Rec(125).put(0, "DBNAMustermann").put(34, "Erika"))
        .append(new Rec(133).put(0, "DBAND  10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1"))
        .append(new Rec(533).put(0, "DBAGMuster GmbH").put(94, "D  90402").put(107, "Nuernberg")
            .put(141, "Marktplatz").put(174, "7").put(223, "Erika Beispiel").put(343, "0911 123456")
            .put(393, "lohnbuero@muster-gmbh.de"))
        .append(new Rec(51).put(0, "DBABD  90762").put(17, "Fuerth"));
  }

  static Rec text(String bytes) {
    return new Rec(bytes.length()).put(0, bytes);
  }

  // A DSAB with DBSE, DBSA, DBSB, DBAZ, DBEN, DBFZ, DBHA and DBKE (1436 bytes); the employment
  // ends on 20160131 by the employee's notice.
  static Rec algDsab() {
    return algCertificate("DSAB", 177, "01  J01010101JJ").append(text("DBSE1000000000000000"))
        .append(text("DBSA1111101N00000000011041111")).append(text("DBSB201501011111101"))
        .append(text("DBAZ004000000000000000"))
        .append(new Rec(123).put(0, "DBEN2016010120160131011041111W").put(30, "0".repeat(75))
            .put(105, "0N" + "0".repeat(16)))
        .append(text("DBFZ201501050120150110")).append(text("DBHA010"))
        .append(new Rec(175).put(0, "DBKE2016013120160131N 0000000000000000 00000000 20151215N00000000201601")
            .put(71, "2   1N 00000000NN   0000000000000000")
            .put(107, "03011N  N N00N000000000000N00000000N00000000N00000000").put(160, "00000  00000000"));
  }

  // A DSEU with DBSE, DBSA, DBSB, DBEZ, DBEE, DBFZ and DBKU (1307 bytes).
  static Rec algDseu() {
    return algCertificate("DSEU", 176, "01  J01010101J").append(text("DBSE1000000000000000"))
        .append(text("DBSA1111101 00000000011041111")).append(text("DBSB201501011111101"))
        .append(text("DBEZ" + "0040" + "00" + "00000000" + "0040" + "500"))
        .append(new Rec(71).put(0, "DBEE2016010120160131011041111").put(29, "0".repeat(42)))
        .append(text("DBFZ201501050120150110"))
        .append(new Rec(103).put(0, "DBKU2016013120160131N00000000N0000000020151215")
            .put(46, "2   N00N000000000000N00000000N000").put(79, "000000000000000000003011"));
  }

  // A DSNE with DBNE, DBSA, DBNB and DBHN (1187 bytes).
  static Rec algDsne() {
    return algCertificate("DSNE", 168, "J  JJJ")
        .append(new Rec(100).put(0, "DBNE00000000").put(12, "2016010120160131011041111")
            .put(37, "0000045000" + "0".repeat(26) + "0000040000" + "0".repeat(10) + "00100NN"))
        .append(text("DBSA1111000 00000000011041111")).append(text("DBNB001000100010001000100010"))
        .append(text("DBHN2016010520160110"));
  }

  // An employer's file (AGTBA, SenderKind 67) to the federal employment agency: the communication
  // record of version 04, and a valid and a faulty record of each certificate.
  static void alg() {
    Rec header = vosz("AGTBA", "12345671", "76665732", "20160210");
    byte[] summary = header.at(4, 49);
    expectHeader("ALG VOSZ valid", DtVal.tvr_dtval_alg_vosz(1, 0, header.bytes(), ALG_DATE), 0, 105, 67,
        summary);
    Rec other = vosz("AGTBA", "12345671", "76665731", "20160210");
    expectHeader("ALG VOSZ receiver", DtVal.tvr_dtval_alg_vosz(2, 0, other.bytes(), ALG_DATE), 1, 105, 67,
        other.at(4, 49),
        "VOSZv30 EMPFAENGERNUMMER ungleich 76665732 oder unzulaessig fuer VFMM");

    Rec dsko = dsko("76665732").put(4, "ALG  ").put(41, "20160210080000000000");
    expect("ALG DSKO valid", DtVal.tvr_dtval_alg_dsko(1, 0, dsko.bytes(), 67, summary, ALG_DATE), 0, 415);
    expect("ALG DSKO version", DtVal.tvr_dtval_alg_dsko(1, 0, dsko.put(39, "03").put(410, "JK").bytes(), 67,
        summary, ALG_DATE), 1, 415, "DSKO042 VERSIONS-NR fuer das Verarbeitungsdatum unzulaessig");

    Rec dsab = algDsab();
    expect("ALG DSAB valid", DtVal.tvr_dtval_alg_dsab(1, 0, dsab.bytes(), 67, null, ALG_DATE), 0, 1436);
    expect("ALG DSAB VERFAHREN", DtVal.tvr_dtval_alg_dsab(1, 0, dsab.put(6, "ALG X").bytes(), 67, null,
        ALG_DATE), 1, 1436, "DSAB007 VERFAHREN ungleich ALG");
    Rec dseu = algDseu();
    expect("ALG DSEU valid", DtVal.tvr_dtval_alg_dseu(1, 0, dseu.bytes(), 67, null, ALG_DATE), 0, 1307);
    expect("ALG DSEU without DBKU", DtVal.tvr_dtval_alg_dseu(1, 0, dseu.resize(1204).bytes(), 67, null,
        ALG_DATE), 1, 1204, "DSEU742 MMKU = J aber Datenbaustein DBKU fehlt");
    expect("ALG DSEU short", DtVal.tvr_dtval_alg_dseu(1, 0, new Rec(175).put(0, "DSEU").bytes(), 67, null,
        ALG_DATE), 1, 176, "DSEU911 Gesamtlaenge DSEU einschliessl. der angeh. Datenbausteine falsch");
    Rec dsne = algDsne();
    expect("ALG DSNE valid", DtVal.tvr_dtval_alg_dsne(1, 0, dsne.bytes(), 67, null, ALG_DATE), 0, 1187);
    expect("ALG DSNE hours", DtVal.tvr_dtval_alg_dsne(1, 0, dsne.put(1151, "00 1").bytes(), 67, null,
        ALG_DATE), 1, 1187, "DBNB030 STU3KW nicht numerisch");

    byte[] trailer = ncsz("00000001").put(4, "AGTBA").put(24, "76665732").put(39, "20160210").bytes();
    expect("ALG NCSZ valid", DtVal.tvr_dtval_alg_ncsz(1, 0, trailer, 67, summary, null, 1), 0, 63);
    expect("ALG NCSZ count", DtVal.tvr_dtval_alg_ncsz(1, 0, trailer, 67, summary, null, 2), 1, 63,
        "NCSZv60 ANZAHL-SAETZE nicht numerisch oder ungleich Anzahl Datensaetze");
  }

  // ---- BEA -----------------------------------------------------------------------------------

  private static final String BEA_DATE = "20170615120000";

  // An employer's file (AGBVB, SenderKind 54) to the DASBV, with a contribution notification of
  // version 02 with DBMI and DBHB; CharsetId 7 is not refused.
  static void bea() {
    Rec header = vosz("AGBVB", "12345671", "17625773", "20170610");
    byte[] summary = header.at(4, 49);
    expectHeader("BEA VOSZ valid", DtVal.tvr_dtval_bea_vosz(1, 0, header.bytes(), BEA_DATE), 0, 105, 54,
        summary);
    expectHeader("BEA VOSZ CharsetId 7", DtVal.tvr_dtval_bea_vosz(7, 0, header.bytes(), BEA_DATE), 0, 105, 54,
        summary);
    Rec other = vosz("AGBVB", "12345671", "17625774", "20170610");
    expectHeader("BEA VOSZ receiver", DtVal.tvr_dtval_bea_vosz(1, 0, other.bytes(), BEA_DATE), 1, 105, 54,
        other.at(4, 49), "VOSZX35 EMPFAENGERNUMMER nicht die der DASBV");

    Rec dsko = dsko("17625773").put(4, "BVBEI").put(41, "20170610080000000000");
    expect("BEA DSKO valid", DtVal.tvr_dtval_bea_dsko(7, 0, dsko.bytes(), 54, summary, BEA_DATE), 0, 415);
    expect("BEA DSKO version", DtVal.tvr_dtval_bea_dsko(1, 0, dsko.put(39, "03").put(410, "NK").bytes(), 54,
        summary, BEA_DATE), 1, 415, "DSKO042 VERSIONS-NR fuer das Verarbeitungsdatum unzulaessig");

    Rec dsbe = new Rec(613).put(0, "DSBE02010" + "1BVBEI").put(15, "12345671").put(30, "66040483")
        .put(45, "20170610080000000000").put(65, "00N").put(68, "PROG001").put(75, "MOD00001")
        .put(83, "DS-2017/000001").put(115, "00000000000000000000")
        .put(135, "Muster GmbH").put(267, "90402").put(272, "Nuernberg").put(326, "12345671")
        .put(356, "66040483").put(371, "12340012").put(388, "201705201706G+30+00350000")
        .put(413, "0+000350000+00000000").put(433, "1+00052500JJ")
        .put(447, "DBMIPERS-0001").put(471, "Mustermann").put(501, "Erika").put(591, "W19650412")
        .put(600, "DBHB+00012000");
    expect("BEA DSBE valid", DtVal.tvr_dtval_bea_dsbe(7, 0, dsbe.bytes(), 54, summary, BEA_DATE), 0, 613);
    expect("BEA DSBE version", DtVal.tvr_dtval_bea_dsbe(1, 0, dsbe.put(4, "05").bytes(), 54, summary,
        BEA_DATE), 1, 447, "DSBE042 VERSIONSNR DSBE ungueltig");

    byte[] trailer = ncsz("00000002").put(4, "AGBVB").put(24, "17625773").put(39, "20170610").bytes();
    expect("BEA NCSZ valid", DtVal.tvr_dtval_bea_ncsz(7, 0, trailer, 54, summary, null, 2), 0, 63);
    expect("BEA NCSZ count", DtVal.tvr_dtval_bea_ncsz(1, 0, trailer, 54, summary, null, 3), 1, 63,
        "NCSZX60 ANZAHL-SAETZE ungleich Anzahl der uebermittelten Saetze");
  }

  // ---- euBP ----------------------------------------------------------------------------------

  private static final String EUBP_DATE = "20160715120000";

  // A file from the employer's payroll program (AGBPL, SenderKind 61) to the pension insurance:
  // header of version 04, communication record of version 03; DSAG, DSAN, DSBN and DSLA are
  // checked for their minimum length and head so far.
  static Rec eubpVosz() {
    return vosz("AGBPL", "12345671", "66667777", "20160710").resize(153).put(103, "04").put(108, "JN")
        .put(110, "12345671").put(125, "3.0.0");
  }

  // The head of a data record; the employer side's records carry MANDANT.
  static Rec eubpHead(String id, int length, String version, String sender, String receiver) {
    Rec rec = new Rec(length).put(0, id).put(4, "EUBP ").put(9, sender).put(24, receiver).put(39, version)
        .put(41, "20160710080000000000").put(61, "00");
    return sender.equals("12345671") ? rec.put(63, "Mandant 1") : rec;
  }

  static void eubp() {
    Rec header = eubpVosz();
    byte[] summary = header.at(4, 49);
    expectHeader("euBP VOSZ valid", DtVal.tvr_dtval_eubp_vosz(1, 0, header.bytes(), EUBP_DATE), 0, 153, 61,
        summary);
    Rec faulty = eubpVosz().put(108, "X");
    expectHeader("euBP VOSZ flag", DtVal.tvr_dtval_eubp_vosz(1, 0, faulty.bytes(), EUBP_DATE), 1, 153, 61,
        faulty.at(4, 49), "VOSZv80 Kennzeichen (Stelle 109) ungleich J oder N");
    expectHeader("euBP VOSZ charset 2", DtVal.tvr_dtval_eubp_vosz(2, 0, header.bytes(), EUBP_DATE), 1, 153, 0,
        new byte[49], refusal("VOSZ"));

    Rec dsko = dsko("66667777").put(4, "EUBP ").put(39, "03").put(41, "20160710080000000000").put(410, "JK");
    expect("euBP DSKO valid", DtVal.tvr_dtval_eubp_dsko(1, 0, dsko.bytes(), 61, summary, EUBP_DATE), 0, 415);
    expect("euBP DSKO version", DtVal.tvr_dtval_eubp_dsko(1, 0, dsko.put(39, "02").bytes(), 61, summary,
        EUBP_DATE), 1, 415, "DSKO042 VERSIONS-NR zum Verarbeitungsdatum unzulaessig");

    String[][] employerRecords = {
      {"DSAG", "86", "04"}, {"DSAN", "118", "04"}, {"DSBN", "102", "04"},
    };
    for (String[] r : employerRecords) {
      eubpRecord(r, 61, "12345671", "66667777", summary);
    }
    eubpDsla(summary);
    byte[] pensionSummary = vosz("RVBPL", "66667777", "12345671", "20160710").at(4, 49);
    eubpRecordsWithoutBlocks(summary, pensionSummary);

    for (String id : new String[] {"DSKK", "DSSL"}) {
      byte[] any = new Rec(10).put(0, id).bytes();
      Return_tvr_dtval_ds_ncsz r = id.equals("DSKK")
          ? DtVal.tvr_dtval_eubp_dskk(7, 0, any, 61, summary, EUBP_DATE)
          : DtVal.tvr_dtval_eubp_dssl(7, 0, any, 61, summary, EUBP_DATE);
      expect("euBP " + id, r, 1, 10, id + "Z99");
    }

    byte[] trailer = ncsz("00000001").put(4, "AGBPL").put(39, "20160710").bytes();
    expect("euBP NCSZ valid", DtVal.tvr_dtval_eubp_ncsz(1, 0, trailer, 61, summary, null, 1), 0, 63);
    expect("euBP NCSZ count", DtVal.tvr_dtval_eubp_ncsz(1, 0, trailer, 61, summary, null, 2), 1, 63,
        "NCSZv60 ANZAHL-SAETZE ungleich Anzahl der uebermittelten Saetze");
  }

  // One data record through its native method: its valid head, and a VERFAHREN other than EUBP.
  static void eubpRecord(String[] row, int kind, String sender, String receiver, byte[] summary) {
    String id = row[0];
    int length = Integer.parseInt(row[1]);
    Rec rec = eubpHead(id, length, row[2], sender, receiver);
    expect("euBP " + id + " valid", eubpCall(id, rec.bytes(), kind, summary), 0, length);
    expect("euBP " + id + " VERFAHREN", eubpCall(id, rec.put(4, "EUBPX").bytes(), kind, summary), 1, length,
        id + "v05 VERFAHREN ungleich EUBP");
  }

  // DSLA of VERNR 04 with one payroll group (no sub-entry, no block) and no DBVT: valid, its
  // length without the end mark; and with a group month of 13.
  static void eubpDsla(byte[] summary) {
    Rec dsla = eubpHead("DSLA", 124, "04", "12345671", "66667777").put(83, "AZ-4711").put(115, "N")
        .put(121, "001").resize(124 + 733)
        .put(124, "201601201601E" + "20160710080000000000" + "1N0102030405N");
    for (int offset = 124 + 49; offset < 124 + 632; offset += 11) {
      dsla.put(offset, "+0000000001");
    }
    dsla.put(124 + 632, "+0000100001+0000100001+0000000001+0000000001")
        .put(124 + 676, "+01+01+00001+01+00001+00001+00001+0000000001" + "00" + " NNNNN");
    byte[] record = dsla.resize(124 + 733 + 1).put(124 + 733, "E").bytes();
    expect("euBP DSLA valid", eubpCall("DSLA", record, 61, summary), 0, 124 + 733);
    expect("euBP DSLA month", eubpCall("DSLA", dsla.put(124 + 4, "13").bytes(), 61, summary), 1, 124 + 733,
        "DSLA187 Zulaessig sind nur die Monate 01 bis 12");
  }

  // DSEK, DSKB, DSGM, DSSM and DSUM whole: a valid record of each, and one with a faulty field.
  static void eubpRecordsWithoutBlocks(byte[] summary, byte[] pensionSummary) {
    Rec dsek = eubpHead("DSEK", 100, "02", "12345671", "66667777").put(83, "12345671").put(98, "01")
        .put(100, "20160101" + "20160301120000000000" + "01" + "E");
    expect("euBP DSEK valid", eubpCall("DSEK", dsek.bytes(), 61, summary), 0, 130);
    expect("euBP DSEK entry", eubpCall("DSEK", dsek.put(100, "20160230").bytes(), 61, summary), 1, 130,
        "DSEK112 Gueltigkeitsdatum ungueltig");

    String amount = "+0000000000000000001234567";
    Rec dskb = eubpHead("DSKB", 397, "03", "12345671", "66667777").put(83, "0").put(84, "4711")
        .put(119, "20160101" + "20160131").put(135, "Lohnbuchung").put(285, amount + amount + amount + amount)
        .put(389, "00000001").put(397, "20160115" + "20160120" + "Gehalt").put(397 + 136, "1")
        .put(397 + 137, "+00000000123456" + "-00000000001200" + "1" + "01900").put(570, " ");
    expect("euBP DSKB valid", eubpCall("DSKB", dskb.bytes(), 61, summary), 0, 570);
    expect("euBP DSKB rate", eubpCall("DSKB", dskb.put(397 + 167, "200019").bytes(), 61, summary), 1, 570,
        "DSKB242 STSATZ ungueltig");

    Rec dsgm = eubpHead("DSGM", 231, "02", "66667777", "12345671").put(63, "12345671").put(98, "AZ-4711")
        .put(130, "Mustermann").put(190, "Erika").put(220, "19800115" + "001")
        .put(231, "2015010120151231" + "1111" + "12345671").put(231 + 35, "0+0000012345+00000001001")
        .put(290, "12345671").put(290 + 35, "12345671").put(290 + 58, "+0000000000+0000012345" + "E");
    expect("euBP DSGM valid", eubpCall("DSGM", dsgm.bytes(), 63, pensionSummary), 0, 371);
    expect("euBP DSGM entry", eubpCall("DSGM", dsgm.put(290 + 59, "0000000001").bytes(), 63, pensionSummary),
        1, 371, "DSGM460 RESERVE Zulaessig ist nur die Grundstellung (0000000000)");

    Rec dssm = eubpHead("DSSM", 250, "02", "66667777", "12345671").put(63, "000001").put(97, "A01")
        .put(100, "Mitteilung").put(250, "E");
    expect("euBP DSSM valid", eubpCall("DSSM", dssm.bytes(), 64, pensionSummary), 0, 251);
    expect("euBP DSSM end mark", eubpCall("DSSM", dssm.put(250, "X").bytes(), 64, pensionSummary), 1, 251,
        "DSSM850 Zulaessig sind E oder leer");

    Rec dsum = eubpHead("DSUM", 191, "02", "66667777", "12345671").put(63, "12345671").put(78, "AZ0000000001")
        .put(90, "Mustermann").put(150, "Erika").put(180, "19800115" + "001")
        .put(191 + 36, "2015010120151231" + "+0000012345" + "1111" + "12345671")
        .put(191 + 82, "101" + "10" + "000000001" + "J1WJ" + "000" + "1")
        .put(295, "B01" + "12345671").put(295 + 38, "12345671").put(295 + 61, "+0000012345" + "0001" + "E");
    expect("euBP DSUM valid", eubpCall("DSUM", dsum.bytes(), 63, pensionSummary), 0, 372);
    expect("euBP DSUM reason", eubpCall("DSUM", dsum.put(191 + 85, "92").bytes(), 63, pensionSummary), 1, 372,
        "DSUM315 Zulaessig sind nur die Gruende der Anlage 1");
  }

  static Return_tvr_dtval_ds_ncsz eubpCall(String id, byte[] record, int kind, byte[] summary) {
    switch (id) {
      case "DSAG": return DtVal.tvr_dtval_eubp_dsag(1, 0, record, kind, summary, EUBP_DATE);
      case "DSAN": return DtVal.tvr_dtval_eubp_dsan(1, 0, record, kind, summary, EUBP_DATE);
      case "DSBN": return DtVal.tvr_dtval_eubp_dsbn(1, 0, record, kind, summary, EUBP_DATE);
      case "DSEK": return DtVal.tvr_dtval_eubp_dsek(1, 0, record, kind, summary, EUBP_DATE);
      case "DSKB": return DtVal.tvr_dtval_eubp_dskb(1, 0, record, kind, summary, EUBP_DATE);
      case "DSLA": return DtVal.tvr_dtval_eubp_dsla(1, 0, record, kind, summary, EUBP_DATE);
      case "DSGM": return DtVal.tvr_dtval_eubp_dsgm(1, 0, record, kind, summary, EUBP_DATE);
      case "DSSM": return DtVal.tvr_dtval_eubp_dssm(1, 0, record, kind, summary, EUBP_DATE);
      default: return DtVal.tvr_dtval_eubp_dsum(1, 0, record, kind, summary, EUBP_DATE);
    }
  }

  // ---- RV-BEA --------------------------------------------------------------------------------

  private static final String RVBEA_DATE = "20190615120000";

  static Rec rvbeaVosx(String marker, String sender, String receiver) {
    return new Rec(171).put(0, "VOSX").put(4, "010000").put(10, marker).put(15, sender)
        .put(30, receiver).put(45, "20190615103000000000").put(65, "000001");
  }

  // The head DXAR and DXEB share, of version 010100.
  static Rec rvbeaHead(String kennung, int length) {
    return new Rec(length).put(0, kennung).put(4, "010100").put(10, "ANFRAGE-2019-0001")
        .put(42, "12345671").put(57, "12345671").put(72, "BEZUG-0001").put(104, "15070649C103")
        .put(116, "AZ-4711/2019").put(136, "GML57").put(151, "010000");
  }

  static void rvbea() {
    expectHeader("RV-BEA VOSX ARV", DtVal.tvr_dtval_rvbea_vosx(1, 0,
        rvbeaVosx("ARV", "12345671", "66667777").bytes(), RVBEA_DATE), 0, 171, 78, new byte[49]);
    expectHeader("RV-BEA VOSX RVA", DtVal.tvr_dtval_rvbea_vosx(2, 0,
        rvbeaVosx("RVA", "66667777", "12345671").bytes(), RVBEA_DATE), 0, 171, 79, new byte[49]);
    expectHeader("RV-BEA VOSX marker", DtVal.tvr_dtval_rvbea_vosx(1, 0,
        rvbeaVosx("ARX", "12345671", "66667777").bytes(), RVBEA_DATE), 1, 171, 0, new byte[49],
        "VOSXv10 VERFAHRENSMERKMAL ungleich 'ARV' oder 'RVA'");

    Rec dxko = new Rec(442).put(0, "DXKO").put(4, "010000").put(25, "Musterfirma GmbH").put(115, "10115")
        .put(125, "Berlin").put(159, "Hauptstrasse").put(192, "1").put(201, "W").put(202, "Erika Mustermann")
        .put(232, "030 123456").put(272, "erika.mustermann@example.de");
    expect("RV-BEA DXKO valid", DtVal.tvr_dtval_rvbea_dxko(1, 0, dxko.bytes(), 0, null, RVBEA_DATE), 0, 442);

    // A registration with two entries; a version other than 010000 is refused and the entries still walked.
    Rec dxrr = new Rec(436).put(0, "DXRR").put(4, "010000").put(10, "REGISTRIERUNG-0001").put(42, "12345671")
        .put(57, "12345671").put(72, "02").put(74, "rvBEA").put(89, "GML57").put(104, "J").put(205, "rvBEA")
        .put(220, "BESCH").put(235, "J");
    expect("RV-BEA DXRR valid", DtVal.tvr_dtval_rvbea_dxrr(1, 0, dxrr.bytes(), 0, null, RVBEA_DATE), 0, 436);
    expect("RV-BEA DXRR version", DtVal.tvr_dtval_rvbea_dxrr(1, 0, dxrr.put(4, "010100").bytes(), 0, null,
        RVBEA_DATE), 1, 436, "DXRR001 VERSIONSNUMMER ungleich 010000");

    // A request of two value names for three months.
    Rec dxar = rvbeaHead("DXAR", 818).put(157, "002").put(160, "EBV-BRUTTO").put(175, "EBV-NETTO")
        .put(190, "03").put(192, "201801").put(298, "201802").put(404, "201803")
        .put(510, "Rentenversicherung Muster");
    expect("RV-BEA DXAR valid", DtVal.tvr_dtval_rvbea_dxar(1, 0, dxar.bytes(), 79, null, RVBEA_DATE), 0, 818);
    expect("RV-BEA DXAR VSNR", DtVal.tvr_dtval_rvbea_dxar(1, 0, dxar.put(104, "            ").bytes(), 79, null,
        RVBEA_DATE), 1, 818, "DXAR070 VSNR unzulaessig");

    // A certificate of a hindrance month and a month of two named values.
    Rec dxeb = rvbeaHead("DXEB", 1343).put(157, "0002").put(161, "201805").put(167, "11").put(169, "000")
        .put(672, "201806").put(678, "00").put(680, "002").put(683, "EBV-BRUTTO").put(698, "000000000250000")
        .put(713, "EBV-NETTO").put(728, "000000000180000");
    expect("RV-BEA DXEB valid", DtVal.tvr_dtval_rvbea_dxeb(1, 0, dxeb.bytes(), 78, null, RVBEA_DATE), 0, 1343);
    expect("RV-BEA DXEB version", DtVal.tvr_dtval_rvbea_dxeb(1, 0, dxeb.put(4, "010000").bytes(), 78, null,
        RVBEA_DATE), 1, 1343, "DXEB001 VERSIONSNUMMER unzulaessig");

    byte[] trailer = new Rec(116).put(0, "NCSX").put(4, "010000").put(10, "000004").bytes();
    expect("RV-BEA NCSX valid", DtVal.tvr_dtval_rvbea_ncsx(1, 0, trailer, 0, null, null, 4), 0, 116);
    expect("RV-BEA NCSX count", DtVal.tvr_dtval_rvbea_ncsx(1, 0, trailer, 0, null, null, 5), 1, 116,
        "NCSXP32 DATENSAETZE stimmt nicht mit der Anzahl der Saetze ueberein");
  }

  // ---- every native method -------------------------------------------------------------------

  /**
   * Calls every native method of DtVal with a null record, a null summary and a null timestamp:
   * each must be bound to an entry point of the library and answer a result object with the
   * refusal of the empty record.
   */
  static void everyNativeMethod() {
    List<String> names = new ArrayList<>();
    for (Method m : DtVal.class.getDeclaredMethods()) {
      if (!Modifier.isNative(m.getModifiers())) {
        continue;
      }
      names.add(m.getName());
      t.check(Modifier.isStatic(m.getModifiers()), m.getName() + " is static");
      Class<?>[] types = m.getParameterTypes();
      Object[] args = new Object[types.length];
      for (int i = 0; i < types.length; ++i) {
        if (types[i] == int.class) {
          args[i] = i == 0 ? 1 : 0; // CharsetId 1, everything else 0
        } else if (types[i] == double.class) {
          args[i] = 0.0;
        }
      }
      try {
        Object result = m.invoke(null, args);
        t.check(result != null, m.getName() + " answers a result object");
        int count = result == null ? -1 : result.getClass().getField("m_iErrorCount").getInt(result);
        t.check(count >= 1, m.getName() + " refuses a record of no bytes (count " + count + ")");
      } catch (InvocationTargetException e) {
        t.fail(m.getName(), e.getCause());
      } catch (ReflectiveOperationException e) {
        t.fail(m.getName(), e);
      }
    }
    t.check(names.size() >= 82,
        "DtVal declares the DEUEV, EEL, DGUV, ZAV, ELENA, KSK, BNA, BNZ, A1, AAG, ALG, BEA, euBP and RV-BEA methods: "
            + names);
  }

  public static void main(String[] args) {
    Runnable[] groups = {
      DtValTest::header, DtValTest::communicationAndTrailer, DtValTest::dsme, DtValTest::otherRecords,
      DtValTest::eel, DtValTest::dguv, DtValTest::zav, DtValTest::elena, DtValTest::ksk,
      DtValTest::bna, DtValTest::bnz, DtValTest::a1, DtValTest::aag, DtValTest::alg, DtValTest::bea,
      DtValTest::eubp, DtValTest::rvbea,
      DtValTest::everyNativeMethod,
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
