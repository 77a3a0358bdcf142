/*
 * Shared helpers for the tests: a table row, a loop that checks a conversion row by row, a test
 * for shared storage and a way to build long inputs.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "lettercase.hpp"

namespace lettercase {

using namespace std::string_view_literals;

// Inputs with a zero byte need the `sv` suffix, since a view made from a plain literal ends at the
// first zero.
struct Row {
  std::string_view name;
  std::string_view input;
  std::string_view expected;
};

/// Checks `convert`, from `Text` to `Text`, on each row.
void ExpectRows(auto convert, std::initializer_list<Row> rows) {
  for (const auto& [name, input, expected] : rows) {
    EXPECT_EQ(convert(Text(input)).Bytes(), expected) << name;
  }
}

// Compares addresses, not contents: equal texts in separate buffers give false.
inline bool ShareStorage(const Text& first, const Text& second) {
  return first.Bytes().data() == second.Bytes().data();
}

// A count of zero or less gives an empty string.
inline std::string Repeat(std::string_view bytes, int count) {
  std::string result;
  while (count-- > 0) result += bytes;
  return result;
}

}  // namespace lettercase
