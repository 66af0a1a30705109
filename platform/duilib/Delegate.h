#pragma once
// Delegates (an object and one of its methods, or a plain function) and the event sources
// of controls. Two delegates are equal when they name the same object and the same method,
// so `-=` removes what `+=` added. A delegate answers bool: false stops the event.
// Hash agrees with Equals, so delegates can key a hashed set.

#include <cstring>
#include <memory>
#include <vector>

#include "win32/WinTypes.h"

namespace DuiLib {

class CDelegateBase {
 public:
  virtual ~CDelegateBase() = default;
  bool Equals(const CDelegateBase& rhs) const;
  bool operator==(const CDelegateBase& rhs) const { return Equals(rhs); }
  size_t Hash() const;
  bool operator()(void* param) { return Invoke(param); }
  virtual CDelegateBase* Copy() const = 0;

 protected:
  CDelegateBase(void* object, const void* method, size_t size);
  CDelegateBase(const CDelegateBase&) = default;
  void* GetObject() const { return m_pObject; }
  const void* GetMethod() const { return m_method; }
  virtual bool Invoke(void* param) = 0;

 private:
  void* m_pObject;
  alignas(void*) unsigned char m_method[2 * sizeof(void*)];
  size_t m_size;
};

class CDelegateStatic : public CDelegateBase {
 public:
  typedef bool (*Fn)(void*);
  explicit CDelegateStatic(Fn fn) : CDelegateBase(nullptr, &fn, sizeof(fn)) {}
  CDelegateBase* Copy() const override { return new CDelegateStatic(*this); }

 protected:
  bool Invoke(void* param) override {
    Fn fn;
    std::memcpy(&fn, GetMethod(), sizeof(fn));
    return fn(param);
  }
};

template <class O, class T = O>
class CDelegate : public CDelegateBase {
 public:
  typedef bool (T::*Fn)(void*);
  CDelegate(O* obj, Fn fn) : CDelegateBase(static_cast<T*>(obj), &fn, sizeof(fn)) {
    static_assert(sizeof(Fn) <= 2 * sizeof(void*), "method pointer too large");
  }
  CDelegateBase* Copy() const override { return new CDelegate(*this); }

 protected:
  bool Invoke(void* param) override {
    Fn fn;
    std::memcpy(&fn, GetMethod(), sizeof(fn));
    return (static_cast<T*>(GetObject())->*fn)(param);
  }
};

template <class O, class T>
CDelegate<O, T> MakeDelegate(O* obj, bool (T::*fn)(void*)) {
  return CDelegate<O, T>(obj, fn);
}

inline CDelegateStatic MakeDelegate(bool (*fn)(void*)) { return CDelegateStatic(fn); }

class CEventSource {
 public:
  typedef bool (*FnType)(void*);
  CEventSource() = default;
  CEventSource(const CEventSource&) = delete;
  CEventSource& operator=(const CEventSource&) = delete;

  explicit operator bool() const;
  void operator+=(const CDelegateBase& d);
  void operator+=(FnType fn) { (*this) += MakeDelegate(fn); }
  void operator-=(const CDelegateBase& d);
  void operator-=(FnType fn) { (*this) -= MakeDelegate(fn); }
  // Calls each delegate in the order added; stops at the first that answers false.
  // Delegates may be removed while the source runs; they are skipped from then on.
  bool operator()(void* param);
  int GetCount() const;

 private:
  struct Lists {
    std::vector<std::unique_ptr<CDelegateBase>> delegates;
    std::vector<std::unique_ptr<CDelegateBase>> removed;
    int running = 0;
  };
  void Compact();
  // Made by the first delegate added: every control has several sources, most never used,
  // and a source without lists is one pointer that its control's teardown need not visit.
  std::unique_ptr<Lists> m_pLists;
};

}  // namespace DuiLib
