// Large C++ allocations go straight to the system's virtual memory rather
// than the process heap. The renderer's caches make and drop buffers of many
// sizes all day; in the heap their holes pile up and the process keeps
// growing, while pages given back with VirtualFree are gone at once.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// From this size on a block is a run of whole pages of its own.
constexpr std::size_t kLargeBytes = 64 * 1024;
// Every block starts with a header that says where it came from, one whole
// alignment unit long so that the caller's part stays aligned for any type.
constexpr std::size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::uintptr_t kFromHeap = 0x48656170;
constexpr std::uintptr_t kFromPages = 0x50616765;

void* tryAllocate(std::size_t bytes) {
  if (bytes > SIZE_MAX - kHeader) return nullptr;
  const bool large = bytes >= kLargeBytes;
  void* block = large ? VirtualAlloc(nullptr, bytes + kHeader, MEM_COMMIT | MEM_RESERVE,
                                     PAGE_READWRITE)
                      : std::malloc(bytes + kHeader);
  if (block == nullptr) return nullptr;
  *static_cast<std::uintptr_t*>(block) = large ? kFromPages : kFromHeap;
  return static_cast<char*>(block) + kHeader;
}

void* allocate(std::size_t bytes) {
  for (;;) {
    if (void* p = tryAllocate(bytes)) return p;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void release(void* p) noexcept {
  if (p == nullptr) return;
  void* block = static_cast<char*>(p) - kHeader;
  const std::uintptr_t from = *static_cast<std::uintptr_t*>(block);
  if (from == kFromPages) {
    VirtualFree(block, 0, MEM_RELEASE);
  } else if (from == kFromHeap) {
    std::free(block);
  } else {
    std::abort();  // not ours, or overwritten: freeing it would corrupt the heap
  }
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  try {
    return allocate(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept {
  return operator new(bytes, tag);
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
