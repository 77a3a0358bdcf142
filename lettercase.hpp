// Letter case of Russian, Latin and any other text, by the simple mappings of Unicode 8.0.0.
// No operation here fails, whatever the bytes of a text.

#pragma once

#include <cstdint>

#include "platform/printer.hpp"
#include "platform/text.hpp"

namespace lettercase {

/// A new text in which the first character of every word of `s` is in upper case and every other
/// character in lower case. A word begins at the start and behind each white-space or hyphen
/// character, so one that opens with a bracket or a digit gets no capital. Each ill-formed byte
/// becomes U+FFFD.
Text НачатьСПрописной(const Text& s);

/// An identifier with a name. The methods replace `Name` and leave `Id` alone.
struct Part {
  std::intptr_t Id;
  Text Name;

  /// Capitalises by `НачатьСПрописной`.
  void ПерваяПрописная();

  /// Lower and upper case. A text in which no character changes stays the very text it was. In any
  /// other, ill-formed bytes are kept ahead of the first change and become U+FFFD after it.
  void НижнийРегистр();
  void ВерхнийРегистр();
};

/// A pair of texts.
struct ПараСтрок {
  Text первая;
  Text вторая;

  /// As for `Part`, each text on its own: `вторая` opens a word whatever `первая` ends with.
  void ПерваяПрописная();
  void НижнийРегистр();
  void ВерхнийРегистр();

  /// Swaps the texts without copying their bytes.
  void Exchange();

  /// Both texts quoted and joined by a plus sign: `"Go "+"Qt"`. `Format` and `Print` show a pair
  /// so.
  Text String() const;
};

}  // namespace lettercase
