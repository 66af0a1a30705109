#pragma once
// Makes web-service requests and sends them when they are given back.

class IYLWebServiceRequest;

class IYLWebServiceRequestFactory {
 public:
  virtual ~IYLWebServiceRequestFactory() = default;
  // A new request, owned by the factory; null when none can be made.
  virtual IYLWebServiceRequest* CreateRequest() = 0;
  // Sends the request and takes it back (also when sending fails); non-zero when sent.
  virtual int SendRequest(IYLWebServiceRequest* request, int flags) = 0;
};
