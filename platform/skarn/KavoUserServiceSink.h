#pragma once
// The user service's sink face of the sign-in window. The service reports nothing through
// it that a window must act on, so it has no operations of its own yet.

class IKavoUserServiceSink {
 public:
  virtual ~IKavoUserServiceSink() = default;
};
