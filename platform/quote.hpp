// Bytes written so that they can be read, whatever they are.

#pragma once

#include <string_view>

#include "text_builder.hpp"

namespace lettercase {

/// Appends `bytes` as a double-quoted literal, well-formed and all printable. The quotation mark,
/// the backslash and U+0007 to U+000D have their short escapes; the other characters below U+0020,
/// and each ill-formed byte, are `\xhh`; all else that is not printable, U+007F included, is
/// `\uhhhh` or `\Uhhhhhhhh`.
void AppendQuoted(TextBuilder& out, std::string_view bytes);

/// Appends two hexadecimal digits for each of `bytes`.
void AppendHex(TextBuilder& out, std::string_view bytes, Case letters);

}  // namespace lettercase
