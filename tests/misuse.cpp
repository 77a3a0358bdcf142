// Compiled once for each call that must not compile; see CMakeLists.txt.

#include "lettercase.hpp"

using namespace lettercase;

void Misuse(const Text& text) { CALL; }
