/*
 * Changes the case of a whole text, and allocates only once a character that changes is found.
 */
#include "text_case.hpp"

#include <string_view>
#include <utility>

#include "text_builder.hpp"
#include "utf8.hpp"

namespace lettercase {

Text ToCase(Case target, const Text& text) {
  const auto convert = [target](Character character) { return ToCase(target, character); };
  const auto changes = [convert](Decoded next) {
    return convert(next.character) != next.character;
  };

  std::string_view rest = text.Bytes();
  const std::string_view unchanged = TakeUntil(rest, changes);
  if (rest.empty()) return text;

  // Lowering "ab C" copies "ab " as it stands, and only "C" goes through the mapping.
  TextBuilder result(text.Bytes().size());
  result.Append(unchanged);
  result.AppendMapped(rest, convert);
  return std::move(result).Finish();
}

}  // namespace lettercase
