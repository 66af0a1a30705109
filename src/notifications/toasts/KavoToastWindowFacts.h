#pragma once
// What a shown in-app toast stands for beyond its labels, for a reader that sees it only as a
// window (a host's report): the toast's window object answers it. Only virtual calls, so the
// reader needs no symbol of the module.

#include <string>

class IKavoToastWindowFacts {
 public:
  // The group the toast belongs to: its kind's name and suffix, or the conference process's
  // own group.
  virtual std::u16string GetToastGroup() const = 0;

 protected:
  ~IKavoToastWindowFacts() = default;
};
