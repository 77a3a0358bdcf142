// The case mappings and the classes of one character, by Unicode 8.0.0.

#pragma once

#include <cstddef>
#include <cstdint>

#include "unicode_tables.hpp"

namespace lettercase {

/// A code point: 0 to 0x10FFFF.
using Character = std::int32_t;

enum class Case { kLower, kUpper };

constexpr const tables::Traits& TraitsOf(Character character) {
  using namespace tables;
  const auto code = static_cast<std::size_t>(character);
  if (code < kDirect) return kKinds[kKindOf[code]];
  return kKinds[kKindOf[kBlockOf[code / kBlockSize] * kBlockSize + code % kBlockSize]];
}

/// The simple mapping: one character to one, whatever the context or the language. A character
/// that has none maps to itself.
constexpr Character ToCase(Case target, Character character) {
  return character + TraitsOf(character).offsets[static_cast<std::size_t>(target)];
}

/// The `White_Space` property.
constexpr bool IsWhiteSpace(Character character) { return TraitsOf(character).white_space; }

/// The `Hyphen` property: the soft hyphen has it, the dashes and the minus sign do not.
constexpr bool IsHyphen(Character character) { return TraitsOf(character).hyphen; }

/// Letters, marks, numbers, punctuation, symbols and U+0020.
constexpr bool IsPrintable(Character character) { return TraitsOf(character).printable; }

}  // namespace lettercase
