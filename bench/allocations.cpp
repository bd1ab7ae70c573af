/*
 * Replaces the program's plain and sized new and delete with malloc and free, and counts on each
 * thread how often new is called.
 */
#include <cstdlib>
#include <new>

#include "report.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t bench::Allocations() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
