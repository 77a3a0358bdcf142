// Format and Print.

#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "standard_output.hpp"
#include "text.hpp"

namespace lettercase {
namespace detail {

template <typename T>
concept HasString = requires(const T& value) {
  { value.String() } -> std::same_as<Text>;
};

template <typename T>
concept Printable = std::convertible_to<const T&, Text> || HasString<T>;

struct Operand {
  explicit Operand(Text value) : text(std::move(value)), is_text(true) {}
  explicit Operand(const HasString auto& value) : text(value.String()) {}

  Text text;
  bool is_text = false;
};

// Not constexpr: a format that reaches one of these does not compile, and the error names it.
void FormatHasAnUnknownVerb();
void FormatDoesNotHaveOneVerbForEachOperand();

/// A format that is known to suit `operand_count` operands.
template <std::size_t operand_count>
class CheckedFormat {
 public:
  consteval CheckedFormat(const std::convertible_to<std::string_view> auto& format)
      : bytes_(format) {
    std::size_t verbs = 0;
    for (std::size_t at = 0; at < bytes_.size(); ++at) {
      if (bytes_[at] != '%') continue;
      ++at;
      if (bytes_.find_first_of("vsqxX", at) != at) FormatHasAnUnknownVerb();
      ++verbs;
    }
    if (verbs != operand_count) FormatDoesNotHaveOneVerbForEachOperand();
  }

  std::string_view Bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
};

Text Substitute(std::string_view checked_format, std::initializer_list<Operand> operands);
Text Join(std::initializer_list<Operand> operands);

}  // namespace detail

/// `format` with each verb replaced by the next operand: a text, or a value that stands for its
/// `String()`. %v and %s write it as it is, %q quoted, %x and %X as two hexadecimal digits a byte.
/// Anything else behind a percent sign, or a wrong number of operands, does not compile.
template <detail::Printable... Operands>
Text Format(detail::CheckedFormat<sizeof...(Operands)> format, const Operands&... operands) {
  return detail::Substitute(format.Bytes(), {detail::Operand(operands)...});
}

/// Writes the operands to standard output in one write, with no line end. A space goes between two
/// of them only where neither is a text.
template <detail::Printable... Operands>
WriteResult Print(const Operands&... operands) {
  return WriteStandardOutput(detail::Join({detail::Operand(operands)...}).Bytes());
}

}  // namespace lettercase
