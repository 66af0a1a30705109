#pragma once
// An owned reference to a COM object: released when replaced or when the holder goes, null
// when absent. `Put` hands the slot to a creating call, which fills it with a new reference.

#include <utility>

template <class T>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() { Reset(); }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }

  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

  void Reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  // Releases what is held and gives the slot for an out parameter.
  T** Put() {
    Reset();
    return &p_;
  }
  // Takes another reference to an object already held elsewhere.
  void Share(T* p) {
    if (p) p->AddRef();
    Reset();
    p_ = p;
  }

 private:
  T* p_ = nullptr;
};
