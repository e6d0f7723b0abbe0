#!/usr/bin/env python3
"""Writes the five EBCDIC conversion tables of tvr_dtval_charset_conv.

Run once from the repository root; the tables are committed as constants and
the library never calls iconv. The three published code pages come from iconv
(IBM037, IBM500, IBM273), read byte by byte as Unicode code points, which all
lie in 0x00-0xFF and so are the ISO 8859-1 bytes. On top of them:

  * code page 273: 0xBC, the overline, which ISO 8859-1 lacks, gives the macron
    0xAF;
  * the EBCDIC variant (CharsetId 5): code page 037 with the 25 positions of
    VARIANT_CHANGES;
  * ISO 8859-1 to the variant: the inverse of the variant, with the three
    positions of INVERSE_CHANGES (so that line feed and the C1 controls come
    back as the host expects them).

    python3 scripts/gen_ebcdic_tables.py
"""
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent.parent / "checklib" / "core" / "tables"

VARIANT_CHANGES = {
    0x04: 0x85, 0x08: 0x87, 0x14: 0x8F, 0x15: 0x0A, 0x17: 0x97, 0x1A: 0x9C, 0x1B: 0x9D,
    0x25: 0x92, 0x4A: 0x60, 0x5F: 0x9F, 0x6A: 0x5E, 0x79: 0xA8, 0xA1: 0xAF, 0xB0: 0xA2,
    0xBA: 0xAC, 0xBB: 0x5B, 0xBC: 0x5C, 0xBD: 0x5D, 0xC0: 0xF9, 0xD0: 0xA6, 0xDD: 0xDB,
    0xE0: 0xD9, 0xFB: 0x7B, 0xFD: 0x7D, 0xFF: 0x7E,
}
INVERSE_CHANGES = {0x0A: 0x25, 0x92: 0x15, 0x99: 0x38}


def iconv_table(codepage):
    table = []
    for b in range(256):
        out = subprocess.run(["iconv", "-f", codepage, "-t", "UCS-4BE"], input=bytes([b]),
                             capture_output=True, check=True).stdout
        table.append(int.from_bytes(out, "big"))
    return table


def write(name, symbol, comment, table):
    assert len(table) == 256 and all(0 <= v <= 0xFF for v in table), name
    guard = "TVR_CORE_TABLES_" + name.upper() + "_H"
    rows = []
    for i in range(0, 256, 16):
        rows.append("    " + ", ".join(f"0x{v:02X}" for v in table[i:i + 16]) + ",  // 0x%02X" % i)
    text = (f"// {comment}\n// Indexed by the source byte. Written by scripts/gen_ebcdic_tables.py.\n"
            f"#ifndef {guard}\n#define {guard}\n\nnamespace tvr::tables {{\n\n"
            f"inline constexpr unsigned char {symbol}[256] = {{\n" + "\n".join(rows) +
            f"\n}};\n\n}}  // namespace tvr::tables\n\n#endif\n")
    (OUT / (name + ".h")).write_text(text)


def main():
    cp037 = iconv_table("IBM037")
    cp500 = iconv_table("IBM500")
    cp273 = iconv_table("IBM273")
    cp273[0xBC] = 0xAF  # overline -> macron
    variant = list(cp037)
    for src, value in VARIANT_CHANGES.items():
        variant[src] = value
    assert sorted(variant) == list(range(256)), "the variant must be a permutation"
    inverse = [0] * 256
    for src, value in enumerate(variant):
        inverse[value] = src
    for src, value in INVERSE_CHANGES.items():
        inverse[src] = value
    for table in (cp037, cp500, cp273):
        assert all(v <= 0xFF for v in table)
    write("ebcdic037_to_latin1", "kEbcdic037ToLatin1",
          "EBCDIC code page 037 to ISO 8859-1.", cp037)
    write("ebcdic500_to_latin1", "kEbcdic500ToLatin1",
          "EBCDIC code page 500 to ISO 8859-1.", cp500)
    write("ebcdic273_to_latin1", "kEbcdic273ToLatin1",
          "EBCDIC code page 273 to ISO 8859-1 (the overline 0xBC as the macron 0xAF).", cp273)
    write("ebcdic_variant_to_latin1", "kEbcdicVariantToLatin1",
          "The host EBCDIC variant (CharsetId 5) to ISO 8859-1: code page 037 with 25 positions moved.",
          variant)
    write("latin1_to_ebcdic_variant", "kLatin1ToEbcdicVariant",
          "ISO 8859-1 to the host EBCDIC variant: the inverse of the variant, except that\n"
          "// 0x0A gives 0x25, 0x92 gives 0x15 and 0x99 gives 0x38.", inverse)


if __name__ == "__main__":
    main()
