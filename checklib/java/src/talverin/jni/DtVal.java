package talverin.jni;

/**
 * The record checks of the tvrdtval library for Java programs.
 *
 * <p>Each native method calls the exported library function of its own name with the same
 * arguments and answers a new result object; it answers null when the library could not allocate
 * its error buffer, and throws the OutOfMemoryError of the JVM when a copy, a String or the result
 * object could not be made. The error texts come back without the leading "DBFE", one String per error
 * (72 characters, 350 for the AAG checks); a record without errors gives a null array.
 *
 * <p>Header checks hand back the file's SenderKind ({@code m_iVFMM}) and the 49-byte VoszSummary
 * ({@code m_bytearrayVoszData}); every later check of the same file takes both back as
 * {@code senderKind} and {@code voszSummary}. A null or empty summary skips the comparisons with
 * the header; a shorter one is padded with blanks. A null timestamp (14 digits YYYYMMDDhhmmss)
 * lets the check take the local clock.
 */
public class DtVal {
  static {
    System.loadLibrary("tvrdtval");
  }

  /** The result of a record check or a trailer check. */
  public static class Return_tvr_dtval_ds_ncsz {
    /** The number of errors, 0 to 9 (1 for a refused character set). */
    public int m_iErrorCount;
    /** The length that the record should have, as the check wrote it back. */
    public int m_iDataLength;
    /** One text per error, or null when there is none. */
    public String[] m_strarrayDbfe;

    public Return_tvr_dtval_ds_ncsz() {}
  }

  /** The result of a check of a record that hands back its total. */
  public static class Return_tvr_dtval_bnw {
    public int m_iErrorCount;
    public int m_iDataLength;
    public String[] m_strarrayDbfe;
    /** The record's total. */
    public double m_dSum;

    public Return_tvr_dtval_bnw() {}
  }

  /** The result of a header check. */
  public static class Return_tvr_dtval_vosz {
    public int m_iErrorCount;
    public int m_iDataLength;
    /** The SenderKind of the file. */
    public int m_iVFMM;
    public String[] m_strarrayDbfe;
    /** The 49-byte VoszSummary of the file. */
    public byte[] m_bytearrayVoszData;

    public Return_tvr_dtval_vosz() {}
  }

  // ---- DEUEV ---------------------------------------------------------------------------------

  public static native Return_tvr_dtval_vosz tvr_dtval_dua_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dua_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dua_dsme(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dua_dsae(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dua_dsbd(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dua_dskk(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dua_dsqu(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dua_dsvv(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dua_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- EEL -----------------------------------------------------------------------------------

  public static native Return_tvr_dtval_vosz tvr_dtval_eel_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eel_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eel_dslw(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eel_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- DGUV ----------------------------------------------------------------------------------

  public static native Return_tvr_dtval_vosz tvr_dtval_dguv_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dguv_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The data records: senderKind and voszSummary are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dguv_dsln(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dguv_dsas(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dguv_dssd(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_dguv_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- ZAV -----------------------------------------------------------------------------------

  /** The ZAV checks take any charset: 1 reads letters as ISO 8859-1, any other as code page 850. */
  public static native Return_tvr_dtval_vosz tvr_dtval_zav_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_zav_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_zav_dsvz(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_zav_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- ELENA ---------------------------------------------------------------------------------
  // ISO 8859-1 records only: any charset but 1 is refused.

  public static native Return_tvr_dtval_vosz tvr_dtval_elena_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_elena_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_elena_mvds(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_elena_dsvv(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_elena_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- KSK -----------------------------------------------------------------------------------
  // The DbfeBlock texts are the bare error codes.

  public static native Return_tvr_dtval_vosz tvr_dtval_ksk_vosz(
      int charset, int flags, byte[] record, String timestamp);

  /** voszSummary is not read. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_ksk_dsks(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** voszSummary is not read. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_ksk_dsmk(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_ksk_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- BNA -----------------------------------------------------------------------------------

  public static native Return_tvr_dtval_vosz tvr_dtval_bna_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_bna_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The statement: {@code m_dSum} receives its total (0.0 for a 2012-form statement). */
  public static native Return_tvr_dtval_bnw tvr_dtval_bna_bw02(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /**
   * The trailer: recordCount 0 is not compared; controlSum is the total of the file's statements,
   * 0.0 for none (SUMZAHL is then only tested for its digits); senderKind is not used.
   */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_bna_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount,
      double controlSum);

  // ---- BNZ -----------------------------------------------------------------------------------

  public static native Return_tvr_dtval_vosz tvr_dtval_bnz_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_bnz_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The statement: {@code m_dSum} receives its SUM (0.0 for a 2012-form statement). */
  public static native Return_tvr_dtval_bnw tvr_dtval_bnz_bw03(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /**
   * The trailer: recordCount 0 is not compared; controlSum is the total of the file's statements,
   * 0.0 for none (SUMZAHL is then only tested for its digits); senderKind is not used.
   */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_bnz_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount,
      double controlSum);

  // ---- A1 ------------------------------------------------------------------------------------

  /**
   * The A1 header VOSX: hands back SenderKind 80 ("A1A") or 81 ("A1S"), 0 otherwise; its VoszSummary
   * is 49 zero bytes (the A1 header writes none).
   */
  public static native Return_tvr_dtval_vosz tvr_dtval_a1_vosx(
      int charset, int flags, byte[] record, String timestamp);

  /** The A1 records read neither senderKind nor voszSummary. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_a1_dxko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_a1_dxa1(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_a1_dxav(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_a1_dxab(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_a1_dxaa(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind, voszSummary and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_a1_ncsx(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- AAG -----------------------------------------------------------------------------------
  // Charsets 1 and 2 only; every error text is 350 characters long (a 354-byte DbfeBlock).

  public static native Return_tvr_dtval_vosz tvr_dtval_aag_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_aag_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The employer's claim DSER and the health insurer's answer DSRA, each checked whole. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_aag_dser(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_aag_dsra(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_aag_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- ALG -----------------------------------------------------------------------------------

  /** The ALG header: SenderKind 67 (AGTBA) or 72 (BATAG, from the processing date 20160101). */
  public static native Return_tvr_dtval_vosz tvr_dtval_alg_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_alg_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The certificates read the senderKind, not the voszSummary. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_alg_dsab(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_alg_dseu(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_alg_dsne(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_alg_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- BEA -----------------------------------------------------------------------------------

  /**
   * The BEA header: SenderKind 54 (AGBVD, AGDEU until the processing date 20151231, AGBVB) or 56
   * (BVAGB). No BEA method refuses a CharsetId: every value but 1 reads as code page 850.
   */
  public static native Return_tvr_dtval_vosz tvr_dtval_bea_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_bea_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The contribution notification with its blocks. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_bea_dsbe(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_bea_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- euBP ----------------------------------------------------------------------------------
  // Charset 1 only (but DSKK and DSSL, which test none).

  /** The euBP header: SenderKind 61 (AGBPL), 62 (AGBPF), 63 (RVBPL) or 64 (RVBPF). */
  public static native Return_tvr_dtval_vosz tvr_dtval_eubp_vosz(
      int charset, int flags, byte[] record, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dsko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The data records, each checked whole. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dsag(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dsan(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dsbn(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dsek(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dskb(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dsla(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dsgm(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dssm(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dsum(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** Records the procedure does not take: one error (DSKKZ99, DSSLZ99) for any record. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dskk(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_dssl(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_eubp_ncsz(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- RV-BEA --------------------------------------------------------------------------------

  /**
   * The RV-BEA header VOSX: hands back SenderKind 78 ("ARV") or 79 ("RVA"), 0 otherwise; its
   * VoszSummary is 49 zero bytes (the header writes none).
   */
  public static native Return_tvr_dtval_vosz tvr_dtval_rvbea_vosx(
      int charset, int flags, byte[] record, String timestamp);

  /** DXKO and DXRR read neither senderKind nor voszSummary. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_rvbea_dxko(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_rvbea_dxrr(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** DXAR and DXEB test the VSNR with the header's SenderKind (78 or 79) as senderKind. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_rvbea_dxar(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_rvbea_dxeb(
      int charset, int flags, byte[] record, int senderKind, byte[] voszSummary, String timestamp);

  /** The trailer: recordCount 0 is not compared; senderKind, voszSummary and timestamp are not used. */
  public static native Return_tvr_dtval_ds_ncsz tvr_dtval_rvbea_ncsx(
      int charset,
      int flags,
      byte[] record,
      int senderKind,
      byte[] voszSummary,
      String timestamp,
      int recordCount);

  // ---- the version and the XML message check -------------------------------------------------
  // Native methods of their own shapes: they call the library functions directly.

  /** The library's version: 1, 70, 86 and an empty special-build text. */
  public static class Return_tvr_dtval_get_version {
    public short m_nMajor;
    public short m_nMinor;
    public short m_nBuild;
    public String m_strSpecialBuildBuffer;

    public Return_tvr_dtval_get_version() {}
  }

  /** The result of {@link #tvr_dtval_xml_init}. */
  public static class Return_tvr_dtval_xml_init {
    /** 0, 1 (no memory, or a negative error capacity) or 6. */
    public int m_iReturn;
    /** The handle for the later calls, 0 when none was created. */
    public long m_lpDtvalXml;
    /** Empty on success, else why no handle was created. */
    public String m_strErrorMessage;

    public Return_tvr_dtval_xml_init() {}
  }

  /** The result of {@link #tvr_dtval_xml_check}. */
  public static class Return_tvr_dtval_xml_check {
    /** 0 when the file was read, understood and checked; 1, 6, 11, 13, 14 or 22 otherwise. */
    public int m_iReturn;
    /** The handle's error entries over every file checked into it (0 unless m_iReturn is 0). */
    public long m_lErrorCount;
    /** The handle's hint entries (always 0). */
    public long m_lHintCount;
    /** Empty on success, else why the file was refused. */
    public String m_strErrorMessage;

    public Return_tvr_dtval_xml_check() {}
  }

  /** One error entry of the handle. */
  public static class Return_tvr_dtval_xml_get_error {
    /** 0, 6 or 10 (index 0 or above the capacity; then both arrays are zeros). */
    public int m_iReturn;
    /** The 76 bytes of the DbfeBlock. */
    public byte[] m_bytearrayDbfe;
    /** The 32 bytes of the record identification. */
    public byte[] m_bytearrayDsid;

    public Return_tvr_dtval_xml_get_error() {}
  }

  /** One hint entry of the handle. */
  public static class Return_tvr_dtval_xml_get_hint {
    /** 0, 6 or 10 (index 0 or above the hint capacity; then both arrays are zeros). */
    public int m_iReturn;
    /** The 512 bytes of the hint text. */
    public byte[] m_bytearrayHint;
    /** The 32 bytes of the record identification. */
    public byte[] m_bytearrayDsid;

    public Return_tvr_dtval_xml_get_hint() {}
  }

  /** The library's version. */
  public static native Return_tvr_dtval_get_version tvr_dtval_get_version();

  /**
   * Creates a handle for XML checks with room for errorCapacity errors (0 is taken as 1) and
   * hintCapacity hints; both are passed as their low 32 bits. Answers null, without creating a
   * handle, when the result object cannot be made.
   */
  public static native Return_tvr_dtval_xml_init tvr_dtval_xml_init(long errorCapacity, long hintCapacity);

  /**
   * Checks the XML message in the file into the handle (m_lpDtvalXml of the init, passed back
   * unchanged). flags are RecordFlags; a null timestamp (14 digits YYYYMMDDhhmmss) lets the checks
   * take the local clock. The file name reaches the system as its UTF-8 bytes.
   */
  public static native Return_tvr_dtval_xml_check tvr_dtval_xml_check(
      long handle, String fileName, int flags, String timestamp);

  /** Error entry index (counted from 1, passed as its low 32 bits). */
  public static native Return_tvr_dtval_xml_get_error tvr_dtval_xml_get_error(long handle, long index);

  /** Hint entry index (counted from 1, passed as its low 32 bits). */
  public static native Return_tvr_dtval_xml_get_hint tvr_dtval_xml_get_hint(long handle, long index);

  /** Frees the handle; 0 is ignored. The handle must not be used afterwards. */
  public static native void tvr_dtval_xml_cleanup(long handle);
}
