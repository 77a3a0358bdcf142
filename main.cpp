// The demonstration: prints "Ловрек программы на Go Qt", with no line end.

#include <cstdio>
#include <cstdlib>

#include "lettercase.hpp"

using namespace lettercase;

namespace {

/// Ends the run if output was lost. Output that nobody is there to read is no loss.
void Check(WriteResult result) {
  if (!result.error || NobodyListens(result.error)) return;
  std::fprintf(stderr, "lettercase: cannot write to standard output: %s\n",
               result.error.message().c_str());
  std::exit(EXIT_FAILURE);
}

}  // namespace

int main() {
  SurviveBrokenPipes();

  Part part{.Id = 1, .Name = "ловрек"};
  part.ПерваяПрописная();
  Check(Print(part.Name));

  Part пример{.Id = 8427, .Name = " ПРОГРАММЫ НА "};
  пример.НижнийРегистр();
  Check(Print(пример.Name));

  ПараСтрок строка{.первая = "GO ", .вторая = "Qt"};
  строка.ПерваяПрописная();
  Check(Print(строка.первая, строка.вторая));
}
