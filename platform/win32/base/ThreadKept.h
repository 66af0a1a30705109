#pragma once

namespace pt {

// A value kept for the calling thread that answers null once the thread's copy is destroyed.
// The objects of static storage are destroyed after the main thread's thread-local ones, and
// their destructors may still delete handles or release DCs: a cache they reach then must
// not be touched. The flag is trivially destructible, so it stays readable to the thread's end.
template <class T>
T* ThreadKept() {
  thread_local bool gone = false;
  if (gone) return nullptr;
  struct Holder {
    T value{};
    Holder() = default;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() { gone = true; }
  };
  thread_local Holder holder;
  return &holder.value;
}

}  // namespace pt
