#pragma once

#include "text.hpp"
#include "unicode.hpp"

namespace lettercase {

/// `text` with every character in the `target` case; `text` itself, storage and all, if no
/// character changes. Ill-formed bytes are kept ahead of the first change and become U+FFFD after
/// it.
Text ToCase(Case target, const Text& text);

}  // namespace lettercase
