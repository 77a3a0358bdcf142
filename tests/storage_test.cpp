/*
 * Checks who owns the bytes of a text, when two texts share them and how much memory an operation
 * takes. The global `operator new` is replaced by one that adds each request to a counter, which
 * `BytesAllocatedBy` reads before and after some work. `ShareStorage` tells whether two texts
 * point at the same bytes.
 */
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/text_builder.hpp"
#include "support.hpp"

namespace {
// A running total of bytes requested; releasing memory does not lower it.
std::atomic<std::size_t> allocated_bytes;
}

// Inlined, these would look to the compiler like a `free` of memory that came from `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocated_bytes += size;
  void* const memory = std::malloc(size);
  if (memory == nullptr) std::abort();
  return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace lettercase {
namespace {

// Gives all that was requested during `work`, even if already freed, so temporary buffers count
// too. Requests of other threads would be included.
std::size_t BytesAllocatedBy(auto work) {
  const std::size_t before = allocated_bytes;
  work();
  return allocated_bytes - before;
}

TEST(Storage, ATextOwnsItsBytes) {
  std::string source("a\0\xFF"sv);
  Text text(source);
  source.assign("xyz");
  const Text moved = std::move(text);
  EXPECT_EQ(moved.Bytes(), "a\0\xFF"sv);
  EXPECT_EQ(text.Bytes(), "");  // NOLINT(*-use-after-move,*.Move): what is left must be safe.
}

// Both texts are in upper case already, so the conversion has nothing to change, and the
// ill-formed byte alone must not cause a new text. After the exchange each half shares storage
// with the opposite half of `original`.
TEST(Storage, CopyingExchangingAndChangingNothingAllocateNothing) {
  const ПараСтрок original{"GO \xFF", "НА"};
  ПараСтрок пара;
  const auto work = [&] {
    пара = original;
    пара.Exchange();
    пара.ВерхнийРегистр();
  };
  EXPECT_EQ(BytesAllocatedBy(work), 0U);
  EXPECT_TRUE(ShareStorage(пара.первая, original.вторая));
  EXPECT_TRUE(ShareStorage(пара.вторая, original.первая));
}

TEST(Storage, AChangeLeavesCopiesOfTheOldTextAlone) {
  const Text name = "Ловрек";
  Part part{1, name};
  part.НижнийРегистр();
  EXPECT_EQ(name.Bytes(), "Ловрек");
}

// Holds even for "Ловрек", which is already right, and for the empty text, unlike the conversions
// that hand back the same storage.
TEST(Storage, CapitalisingAlwaysMakesANewText) {
  for (const Text text : {"Ловрек", ""}) {
    EXPECT_FALSE(ShareStorage(НачатьСПрописной(text), text)) << text.Bytes();
  }
}

TEST(Storage, CapitalisingTakesLittleMoreThanTheSizeOfTheText) {
  // The final 0xFF grows to three bytes, so the result needs 240,003 bytes for an input of
  // 240,001, just over the input's size. The bound below is 360,001, so growing by a second buffer
  // of full size would fail.
  const Text text(Repeat("программы на ", 10'000) + "\xFF");
  const std::size_t allocated = BytesAllocatedBy([&] { НачатьСПрописной(text); });
  EXPECT_GT(allocated, text.Bytes().size());
  EXPECT_LT(allocated, text.Bytes().size() * 3 / 2);
}

// Sums stop at PTRDIFF_MAX. Plain addition would turn SIZE_MAX + 2 into 1, and a buffer of that
// size would be far too small.
TEST(Storage, SizesDoNotWrap) {
  constexpr std::size_t kLimit = PTRDIFF_MAX;
  EXPECT_EQ(AddSizes(kLimit - 3, 2), kLimit - 1);
  EXPECT_EQ(AddSizes(kLimit, kLimit), kLimit);
  EXPECT_EQ(AddSizes(SIZE_MAX, 2), kLimit);
  EXPECT_EQ(AddSizes(2, SIZE_MAX), kLimit);
}

}  // namespace
}  // namespace lettercase
