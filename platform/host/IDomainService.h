#pragma once
// The app module's domain service: which kind of service (normal or government) the next
// sign-in goes to.

class IDomainService {
 public:
  virtual ~IDomainService() = default;
  // 0 the normal service, 2 the government service; other values are the app module's.
  virtual void SetDomainKind(int kind) = 0;
};
