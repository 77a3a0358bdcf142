/*
 * Changes the case of texts and pairs. The bytes of a text are immutable, so the case methods
 * assign a new `Text` over the field. Capitalising carries one flag from character to character,
 * while the plain changes go through `ToCase`, which can hand back the same storage.
 */
#include "lettercase.hpp"

#include <utility>

#include "platform/text_builder.hpp"
#include "platform/text_case.hpp"
#include "platform/unicode.hpp"

namespace lettercase {

Text НачатьСПрописной(const Text& s) {
  TextBuilder chars(s.Bytes().size());
  chars.AppendMapped(s.Bytes(), [upper = true](Character character) mutable {
    // No mapping leads into or out of these classes, so they can be tested ahead of the mapping.
    const bool white_space = IsWhiteSpace(character);
    const bool hyphen = IsHyphen(character);
    character = ToCase(upper ? Case::kUpper : Case::kLower, character);
    // In "GO-ON" the G meets a true flag and stays, the O becomes o, and the hyphen sets the flag
    // again: "Go-On".
    upper = white_space || hyphen;
    return character;
  });
  return std::move(chars).Finish();
}

void Part::ПерваяПрописная() { Name = НачатьСПрописной(Name); }

void Part::НижнийРегистр() { Name = ToCase(Case::kLower, Name); }

void Part::ВерхнийРегистр() { Name = ToCase(Case::kUpper, Name); }

void ПараСтрок::ПерваяПрописная() {
  первая = НачатьСПрописной(первая);
  вторая = НачатьСПрописной(вторая);
}

void ПараСтрок::НижнийРегистр() {
  первая = ToCase(Case::kLower, первая);
  вторая = ToCase(Case::kLower, вторая);
}

void ПараСтрок::ВерхнийРегистр() {
  первая = ToCase(Case::kUpper, первая);
  вторая = ToCase(Case::kUpper, вторая);
}

void ПараСтрок::Exchange() { std::swap(первая, вторая); }

Text ПараСтрок::String() const { return Format("%q+%q", первая, вторая); }

}  // namespace lettercase
