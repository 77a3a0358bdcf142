/*
 * Writes bytes as a quoted literal or as hexadecimal digits. Quoting alternates between copying a
 * run that needs no escape and escaping the one character that ended it, until the view is empty.
 */
#include "quote.hpp"

namespace lettercase {
namespace {

// The highest digit comes first: 0x7F with a `count` of 4 is shifted by 12, 8, 4 and 0, giving
// "007f".
void AppendDigits(TextBuilder& out, int value, int count, Case letters = Case::kLower) {
  const char* const digits = letters == Case::kLower ? "0123456789abcdef" : "0123456789ABCDEF";
  while (count-- > 0) out.Append(digits[value >> 4 * count & 0xF]);
}

/// Appends the escape for the first character of `bytes`, and removes that character.
void EscapeFirst(TextBuilder& out, std::string_view& bytes) {
  const Decoded decoded = Decode(bytes);
  const Character character = decoded.character;
  out.Append('\\');
  if (character == '"' || character == '\\') {
    out.Append(bytes.front());
  } else if (character >= '\a' && character <= '\r') {
    // The string starts at U+0007, so a line feed, 10, picks index 3, `n`.
    out.Append("abtnvfr"[character - '\a']);
  } else if (character < ' ' || decoded.IllFormed()) {
    out.Append('x');
    // Takes the raw byte, because an ill-formed one has decoded to U+FFFD.
    AppendHex(out, bytes.substr(0, 1), Case::kLower);
  } else if (character < 0x10000) {
    out.Append('u');
    AppendDigits(out, character, 4);
  } else {
    out.Append('U');
    AppendDigits(out, character, 8);
  }
  bytes.remove_prefix(decoded.width);
}

}  // namespace

void AppendQuoted(TextBuilder& out, std::string_view bytes) {
  const auto needs_escape = [](Decoded next) {
    return !IsPrintable(next.character) || next.character == '"' || next.character == '\\' ||
           next.IllFormed();
  };
  out.Append('"');
  while (!bytes.empty()) {
    out.Append(TakeUntil(bytes, needs_escape));
    if (!bytes.empty()) EscapeFirst(out, bytes);
  }
  out.Append('"');
}

void AppendHex(TextBuilder& out, std::string_view bytes, Case letters) {
  for (const char byte : bytes) AppendDigits(out, static_cast<unsigned char>(byte), 2, letters);
}

}  // namespace lettercase
