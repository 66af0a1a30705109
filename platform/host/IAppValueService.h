#pragma once
// An app-module service that keeps objects by a pair of values and answers two values of
// each (role name: the app-value service). Objects are the service's, borrowed at once.

class IAppValueObject {
 public:
  virtual int GetFirstValue() = 0;
  virtual int GetSecondValue() = 0;

 protected:
  ~IAppValueObject() = default;
};

class IAppValueService {
 public:
  // The object kept under the two values; null when there is none.
  virtual IAppValueObject* FindObject(int first, int second) = 0;

 protected:
  ~IAppValueService() = default;
};
