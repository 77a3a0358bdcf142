// The one UTF-8 decoder and the one encoder.

#pragma once

#include <cstddef>
#include <string_view>

#include "unicode.hpp"

namespace lettercase {

inline constexpr Character kReplacement = 0xFFFD;

/// The most bytes that one character takes.
inline constexpr std::size_t kMaxWidth = 4;

struct Decoded {
  Character character;
  std::size_t width;

  /// Tells an ill-formed byte from a U+FFFD that stood in the text, which is three bytes wide.
  constexpr bool IllFormed() const { return character == kReplacement && width == 1; }
};

/// The first character of `bytes`, which is not empty. A byte that begins no well-formed sequence
/// (one that is whole, not overlong, no surrogate and at most U+10FFFF) gives U+FFFD with a width
/// of one.
[[gnu::always_inline]] constexpr Decoded Decode(std::string_view bytes) {
  const auto byte = [&](std::size_t at) {
    return Character{static_cast<unsigned char>(bytes[at])};
  };
  const auto follows = [&](std::size_t at) {
    return at < bytes.size() && (byte(at) & 0xC0) == 0x80;
  };
  const auto bits = [&](std::size_t at) { return byte(at) & 0x3F; };

  const Character lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  if (lead < 0xE0) {
    if (lead >= 0xC2 && follows(1)) return {(lead - 0xC0) << 6 | bits(1), 2};
  } else if (lead < 0xF0) {
    if (follows(1) && follows(2)) {
      const Character code = (lead - 0xE0) << 12 | bits(1) << 6 | bits(2);
      if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) return {code, 3};
    }
  } else if (follows(1) && follows(2) && follows(3)) {
    const Character code = (lead - 0xF0) << 18 | bits(1) << 12 | bits(2) << 6 | bits(3);
    if (code >= 0x10000 && code <= 0x10FFFF) return {code, 4};
  }
  return {kReplacement, 1};
}

/// Writes `character`, which is no surrogate, at `out`, which has room for `kMaxWidth` bytes.
/// Returns the end of what it wrote.
[[gnu::always_inline]] constexpr char* Encode(Character character, char* out) {
  const auto lead = [&](int mark, int shift) {
    *out++ = static_cast<char>(mark | character >> shift);
  };
  const auto follow = [&](int shift) {
    *out++ = static_cast<char>(0x80 | (character >> shift & 0x3F));
  };

  if (character < 0x80) {
    lead(0x00, 0);
  } else if (character < 0x800) {
    lead(0xC0, 6);
    follow(0);
  } else if (character < 0x10000) {
    lead(0xE0, 12);
    follow(6);
    follow(0);
  } else {
    lead(0xF0, 18);
    follow(12);
    follow(6);
    follow(0);
  }
  return out;
}

/// Removes from `bytes` all that lies ahead of the first character that `found` accepts, or all of
/// them if it accepts none, and returns what it removed.
template <typename Predicate>
constexpr std::string_view TakeUntil(std::string_view& bytes, Predicate found) {
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const Decoded decoded = Decode(rest);
    if (found(decoded)) break;
    rest.remove_prefix(decoded.width);
  }
  const std::string_view taken = bytes.substr(0, bytes.size() - rest.size());
  bytes = rest;
  return taken;
}

}  // namespace lettercase
