// Record views: the one way the record and block checks read fields.
//
// A record check never reads beyond the bytes the caller gave. Where a rule
// reads a shortened record's missing tail as blanks (RecordFlags 1), the check
// reads through a PaddedView: the caller's bytes in place when the fixed part
// or block is complete, else a blank-filled local copy of it at its full
// width, holding the bytes that are there. Fields are then plain pointers into
// one or the other, so the field checks of core, which read their whole width,
// stay inside it. No allocation: the copy lives on the stack.
//
// Example (the fixed part of a record, then its blocks):
//
//   RecordArg arg(record, length);                   // null-safe export arguments
//   PaddedView<559> rec(arg.data, arg.given);        // blanks past the caller's bytes
//   if (!rec.equals(0, "DSME")) TVR_RECORD(st, DSMEv01);
//   int vsnr_rc = check_vsnr(rec.at(63), sender_kind, &birth, today);
//   ...
//   ChainCursor chain(arg.data, arg.given, 559);     // blocks behind the fixed part
//   if (!starts_with_block_id("DBNA", chain.here(), chain.remaining())) ...
//   check_dua_dbna(st, chain.here(), chain.remaining(), ...);
//   chain.advance(125);
#ifndef TVR_CORE_RECORD_VIEW_H
#define TVR_CORE_RECORD_VIEW_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "core/numbers.h"
#include "core/text.h"

namespace tvr {

// The record and length arguments of an export. The exports may be handed a
// null record or a null length pointer: such a call is a record of no bytes,
// and nothing is written through a null pointer.
class RecordArg {
 public:
  RecordArg(const char* record, int* length) noexcept
      : data(record && length ? record : nullptr),
        given(record && length ? *length : 0),
        length_(length) {}

  const char* data;  // null when there are no bytes
  int given;         // the caller's byte count (may be negative)

  // Writes the length the record should have back to the caller (through the
  // caller's length pointer: not const, so a function that may write takes
  // RecordArg& and says so in its signature).
  void write_length(int full_length) noexcept {
    if (length_) *length_ = full_length;
  }
  // Raises the written-back length (a walked block or DBFE block).
  void add_length(int block_length) noexcept {
    if (length_) *length_ += block_length;
  }
  int written_length() const noexcept { return length_ ? *length_ : 0; }

 private:
  int* length_;
};

// One field of a record or block layout: its offset and width in bytes.
struct Field {
  int offset;
  int width;
  constexpr int end() const noexcept { return offset + width; }
};

// A record's or block's layout is a struct of Fields in field order, written
// like the record's description, top to bottom:
//
//   struct DbmeLayout {
//     Field kennung{0, 4};
//     Field storno{4, 1};
//     ...
//   };
//   inline constexpr DbmeLayout kDbme{};
//   static_assert(fields_chain(kDbme, 147));
//
// fields_chain proves that every field starts where the one before it ends,
// starting at 0, that no field is empty, and that the fields add up to the
// length, so that a field one byte off cannot compile.
template <class Layout>
constexpr bool fields_chain(const Layout& layout, int length) noexcept {
  constexpr std::size_t n = sizeof(Layout) / sizeof(Field);
  static_assert(n > 0 && sizeof(Layout) == n * sizeof(Field), "a layout holds Fields only");
  const auto fields = std::bit_cast<std::array<Field, n>>(layout);
  int position = 0;
  for (const Field& f : fields) {
    if (f.offset != position || f.width <= 0) return false;
    position += f.width;
  }
  return position == length;
}

// A field's bytes as read through a view: a pointer into the view's copy and
// the field's width. Converts to the pointer, so the field checks of core,
// which read a field by its start, take it as it is.
struct FieldBytes {
  const char* data;
  int width;

  operator const char*() const noexcept { return data; }  // NOLINT: a field is read where it starts
  char ch(int i = 0) const noexcept { return data[i]; }
  unsigned char byte(int i = 0) const noexcept { return static_cast<unsigned char>(data[i]); }
  bool blank() const noexcept { return is_blank(data, width) != 0; }
  bool numeric() const noexcept { return is_numeric(data, width) != 0; }
  // The field equals the first `width` characters of text (a profile's
  // identifier or procedure word, at least as long as the field).
  bool equals_bytes(const char* text) const noexcept { return std::memcmp(data, text, static_cast<std::size_t>(width)) == 0; }
  // The field's digits as a number, -1 when a byte is not a digit.
  // Always inlined, so that the layout's constant width reaches digits_to_int.
  [[gnu::always_inline]] int digits() const noexcept { return digits_to_int(data, width); }
  // A part of the field, by an entry of the field's own layout.
  FieldBytes part(Field sub) const noexcept { return {data + sub.offset, sub.width}; }
  // The field equals the literal, compared over the literal's length.
  template <int L>
  bool equals(const char (&literal)[L]) const noexcept {
    static_assert(L >= 1);
    return L - 1 <= width && std::memcmp(data, literal, L - 1) == 0;
  }
};

// The field of a layout entry inside bytes that hold the whole layout (a
// view's copy, a VSNR of 12 bytes).
inline FieldBytes field_at(const char* base, Field f) noexcept { return {base + f.offset, f.width}; }

// A sender or receiver number field: 8 characters and 7 blanks.
struct NumberFieldLayout {
  Field number{0, 8};
  Field tail{8, 7};
};
inline constexpr NumberFieldLayout kNumberField{};
static_assert(fields_chain(kNumberField, 15));

// A creation or processing stamp: date JJJJMMTT, time HHMMSS, six further digits.
struct StampLayout {
  Field date{0, 8};
  Field time{8, 6};
  Field rest{14, 6};
};
inline constexpr StampLayout kStamp{};
static_assert(fields_chain(kStamp, 20));

// A date field JJJJMMTT.
struct DateYmdLayout {
  Field century{0, 2};
  Field year{2, 2};  // the year within the century
  Field month{4, 2};
  Field day{6, 2};
};
inline constexpr DateYmdLayout kDateYmdField{};
static_assert(fields_chain(kDateYmdField, 8));

// The first N bytes of the source, read as blanks past the available bytes.
// A complete source (N bytes or more) is read in place; only a short one is
// copied into a blank-filled local buffer.
template <int N>
class PaddedView {
  static_assert(N > 0);

 public:
  PaddedView(const char* source, int available) noexcept {
    if (source && available >= N) {
      base_ = source;
    } else {
      copy_blank_padded(source, available, buf_, N);
      base_ = buf_;
    }
  }
  // The view points into itself when it holds a copy: never copied or moved.
  PaddedView(const PaddedView&) = delete;
  PaddedView& operator=(const PaddedView&) = delete;

  static constexpr int size() noexcept { return N; }
  const char* at(int offset) const noexcept { return base_ + offset; }
  // The field of a layout entry; the layout must fit the view.
  FieldBytes field(Field f) const noexcept { return {base_ + f.offset, f.width}; }
  unsigned char byte(int offset) const noexcept { return static_cast<unsigned char>(base_[offset]); }
  char ch(int offset) const noexcept { return base_[offset]; }
  // The field at offset equals the literal (compared over the literal's length).
  template <int L>
  bool equals(int offset, const char (&literal)[L]) const noexcept {
    return std::memcmp(base_ + offset, literal, L - 1) == 0;
  }
  bool blank(int offset, int width) const noexcept { return is_blank(base_ + offset, width) != 0; }
  bool numeric(int offset, int width) const noexcept { return is_numeric(base_ + offset, width) != 0; }

 private:
  const char* base_;
  char buf_[N];
};

// The position of the data-block walk inside the caller's bytes. The position
// may run past the end (a shortened record, a short block); here() then stays
// at the end and remaining() is 0 or negative, so no read happens.
class ChainCursor {
 public:
  // Without data there are no bytes, whatever the size says: the cursor then
  // stands on an empty text.
  ChainCursor(const char* data, int size, int start) noexcept
      : data_(data ? data : ""), size_(data && size > 0 ? size : 0), pos_(start) {}

  int position() const noexcept { return pos_; }
  int remaining() const noexcept { return size_ - pos_; }
  const char* here() const noexcept { return data_ + (pos_ < 0 ? 0 : (pos_ > size_ ? size_ : pos_)); }
  void advance(int block_length) noexcept { pos_ += block_length; }
  // 1 when every byte from the position to the end is a blank.
  bool rest_blank() const noexcept { return remaining() <= 0 || is_blank(here(), remaining()); }

 private:
  const char* data_;
  int size_;
  int pos_;
};

}  // namespace tvr

#endif
