// The messages of the record builders: why a builder could not turn an XML
// data element into its record. Three forms, each a fixed frame around the
// element names in apostrophes:
//
//   Das Element 'Prod_ID' konnte nicht ausgewertet werden.
//       a field element could not be read, was not named as required, or its
//       text could not be taken into its field;
//   Das Element 'PLZ_Betrieb' konnte nicht gefunden werden.
//       a container is missing, or the element that must come next could not
//       be read;
//   Das Element 'Hausnummer_Betrieb' oder 'Anrede_Ansprechpartner' konnte nicht gefunden werden.
//       the next element could not be read where any of the listed elements
//       could stand (the optional ones not yet passed and the next required one).
//
// They are written into the caller's message buffer of kXmlMessageBufferSize
// bytes and never past it. The composition is constexpr, so that each
// builder proves when it is compiled that its messages fit.
#ifndef TVR_XML_BUILDER_MESSAGES_H
#define TVR_XML_BUILDER_MESSAGES_H

#include <initializer_list>
#include <string_view>

namespace tvr::xml {

// The caller's message buffer: the longest message and its NUL.
inline constexpr int kXmlMessageBufferSize = 142;

// Appends to a buffer of `size` bytes while there is room for the text and its
// NUL, and counts the whole length, written or not. A null buffer only counts.
class MessageText {
 public:
  constexpr MessageText(char* buffer, int size) noexcept
      : buffer_(buffer), size_(buffer != nullptr ? size : 0) {}
  constexpr void append(std::string_view text) noexcept {
    for (char c : text) {
      if (length_ < size_ - 1) buffer_[length_] = c;
      ++length_;
    }
  }
  // The NUL behind what was written.
  constexpr void finish() noexcept {
    if (size_ > 0) buffer_[length_ < size_ - 1 ? length_ : size_ - 1] = '\0';
  }
  constexpr int length() const noexcept { return length_; }

 private:
  char* buffer_;
  int size_;
  int length_ = 0;
};

constexpr void compose_not_evaluable(MessageText& out, std::string_view name) noexcept {
  out.append("Das Element '");
  out.append(name);
  out.append("' konnte nicht ausgewertet werden.");
  out.finish();
}

// The not-found form over `count` names, name_at(i) giving each: joined by
// ", " and, before the last, by " oder "; where spaced_after(i) holds, the
// comma behind name i has a blank before it (" , "), as a few of the
// messages have it.
template <class NameAt, class SpacedAfter>
constexpr void compose_not_found(MessageText& out, int count, NameAt name_at, SpacedAfter spaced_after) noexcept {
  out.append("Das Element ");
  for (int i = 0; i < count; ++i) {
    if (i > 0) out.append(i == count - 1 ? " oder " : spaced_after(i - 1) ? " , " : ", ");
    out.append("'");
    out.append(name_at(i));
    out.append("'");
  }
  out.append(" konnte nicht gefunden werden.");
  out.finish();
}

// The not-found form over `count` names, name_at(i) giving each: joined by
// ", " and, before the last, by " oder ".
template <class NameAt>
constexpr void compose_not_found(MessageText& out, int count, NameAt name_at) noexcept {
  compose_not_found(out, count, name_at, [](int) { return false; });
}

constexpr int not_evaluable_length(std::string_view name) noexcept {
  MessageText out(nullptr, 0);
  compose_not_evaluable(out, name);
  return out.length();
}

// Write into the caller's message buffer (kXmlMessageBufferSize bytes); a null
// buffer is left alone.
void write_not_evaluable(char* message, std::string_view name) noexcept;
void write_not_found(char* message, std::initializer_list<std::string_view> names) noexcept;

}  // namespace tvr::xml

#endif
