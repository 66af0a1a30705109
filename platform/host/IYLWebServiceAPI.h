#pragma once
// The web-service module "com.Yalder.module.WebService", class
// "kavous.class.IYLWebServiceAPI": hands out the request factory.

#include "host/IYLWebServiceRequest.h"
#include "host/IYLWebServiceRequestFactory.h"

inline constexpr char kClassId_IYLWebServiceAPI[] = "kavous.class.IYLWebServiceAPI";

class IYLWebServiceAPI {
 public:
  virtual ~IYLWebServiceAPI() = default;
  virtual IYLWebServiceRequestFactory* GetRequestFactory() = 0;
};
