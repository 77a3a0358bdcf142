/*
 * Builds the single text behind `Format` and `Print`. The operands arrive already turned into
 * texts, their sizes are summed for the first allocation, and the pieces are then appended in
 * order.
 */
#include "printer.hpp"

#include <utility>

#include "quote.hpp"
#include "text_builder.hpp"

namespace lettercase::detail {
namespace {

std::size_t TotalSize(std::initializer_list<Operand> operands) {
  std::size_t total = 0;
  for (const Operand& operand : operands) total = AddSizes(total, operand.text.Bytes().size());
  return total;
}

void AppendByVerb(TextBuilder& out, char verb, std::string_view bytes) {
  switch (verb) {
    case 'q':
      return AppendQuoted(out, bytes);
    case 'x':
      return AppendHex(out, bytes, Case::kLower);
    case 'X':
      return AppendHex(out, bytes, Case::kUpper);
    // Both `v` and `s` land here.
    default:
      return out.Append(bytes);
  }
}

}  // namespace

Text Substitute(std::string_view checked_format, std::initializer_list<Operand> operands) {
  TextBuilder out(AddSizes(checked_format.size(), TotalSize(operands)));
  for (const Operand& operand : operands) {
    // The format was checked at compile time to hold one verb for each operand, so `find` succeeds
    // and a letter follows the percent sign. With "%q+%q" the first round leaves "+%q" and the
    // second leaves nothing.
    const std::size_t percent = checked_format.find('%');
    out.Append(checked_format.substr(0, percent));
    AppendByVerb(out, checked_format[percent + 1], operand.text.Bytes());
    checked_format.remove_prefix(percent + 2);
  }
  out.Append(checked_format);
  return std::move(out).Finish();
}

Text Join(std::initializer_list<Operand> operands) {
  TextBuilder out(TotalSize(operands));
  bool after_non_text = false;
  for (const Operand& operand : operands) {
    if (after_non_text && !operand.is_text) out.Append(' ');
    out.Append(operand.text.Bytes());
    after_non_text = !operand.is_text;
  }
  return std::move(out).Finish();
}

}  // namespace lettercase::detail
