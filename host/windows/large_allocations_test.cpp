/*
 * Exercises the replaced global operator new and delete through ordinary C++ allocations and uses
 * VirtualQuery to see where the memory came from. The sizes lie on both sides of the point where
 * blocks turn into pages of their own, and one test follows an address after its release to see
 * that the pages are gone.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

bool aligned(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0;
}

// Whether the block holding `p` is pages of its own rather than heap.
bool ownPages(const void* p) {
  // Pages of its own start exactly one header before the caller's pointer, so the region's
  // allocation base must be that address. A heap block lies somewhere inside a larger region,
  // whose base does not match.
  MEMORY_BASIC_INFORMATION info{};
  if (VirtualQuery(p, &info, sizeof info) == 0) return false;
  return info.Type == MEM_PRIVATE && info.AllocationBase == static_cast<const char*>(p) -
                                                                __STDCPP_DEFAULT_NEW_ALIGNMENT__;
}

TEST(LargeAllocations, EverySizeIsAlignedUsableAndFreed) {
  // The limit applies to the bytes asked for, before the header is added: 65535 still goes to the
  // heap, though the header takes it past 64 KiB, and 65536 gets pages. Zero must also give a
  // pointer that is not null.
  for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{100},
                            std::size_t{64 * 1024 - 1}, std::size_t{64 * 1024},
                            std::size_t{64 * 1024 + 1}, std::size_t{3 << 20}}) {
    SCOPED_TRACE(bytes);
    std::unique_ptr<char[]> block(new char[bytes]);
    ASSERT_NE(block.get(), nullptr);
    EXPECT_TRUE(aligned(block.get()));
    EXPECT_EQ(ownPages(block.get()), bytes >= 64 * 1024);
    if (bytes > 0) {
      std::memset(block.get(), 0x5A, bytes);
      EXPECT_EQ(block[bytes - 1], 0x5A);
    }
  }
}

TEST(LargeAllocations, FreedPagesGoBackToTheSystem) {
  void* block = ::operator new(std::size_t{8} << 20);
  MEMORY_BASIC_INFORMATION info{};
  ASSERT_NE(VirtualQuery(block, &info, sizeof info), 0u);
  // Taken before the delete, because afterwards the address may only be queried, not read through.
  void* base = info.AllocationBase;
  ::operator delete(block);
  ASSERT_NE(VirtualQuery(base, &info, sizeof info), 0u);
  EXPECT_EQ(info.State, static_cast<DWORD>(MEM_FREE));
}

TEST(LargeAllocations, ImpossibleSizesFailAsTheStandardSays) {
  // Hidden from the compiler, which refuses such sizes when it sees them.
  volatile std::size_t sizes[] = {SIZE_MAX - 8, std::size_t{1} << 50};
  // With a 16-byte header, SIZE_MAX - 8 would wrap round to a request for 7 bytes, so the overflow
  // check turns it down. 1 << 50 passes that check and is refused by VirtualAlloc.
  for (std::size_t huge : sizes) {
    EXPECT_EQ(::operator new(huge, std::nothrow), nullptr);
    EXPECT_EQ(::operator new[](huge, std::nothrow), nullptr);
    EXPECT_THROW((void)::operator new(huge), std::bad_alloc);
  }
  // The containers that hold the caches' pixels grow and shrink through it.
  std::vector<uint32_t> pixels;
  // At four bytes a pixel these are 40, 400000, 40 and 8000000 bytes, so shrink_to_fit moves the
  // contents between heap and pages in both directions.
  for (std::size_t n : {10u, 100000u, 10u, 2000000u}) {
    pixels.assign(n, 7u);
    pixels.shrink_to_fit();
    EXPECT_EQ(pixels.back(), 7u);
  }
}

}  // namespace
