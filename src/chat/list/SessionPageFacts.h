#pragma once
// What the page of a room-system or directory contact knows beyond its controls, for a
// reader that sees the page only through its controls (a host's report): the page's view
// hands it out from `GetInterface(kSessionPageFacts)`. Only virtual calls, so a reader
// outside the module needs no symbol of it.

#include <string>

inline constexpr char16_t kSessionPageFacts[] = u"SessionPageFacts";

class ISessionPageFacts {
 public:
  // The contact whose page it is; empty before it is bound.
  virtual std::u16string GetPageSessionId() const = 0;
  // The page's controller id in the chat tab; 0 without a controller.
  virtual unsigned GetPageControllerId() const = 0;

 protected:
  ~ISessionPageFacts() = default;
};
