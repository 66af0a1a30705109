#pragma once
// The conference module "com.kavous.module.ConfApp" as the module frame calls it.

class IVrelDeviceUIAPI;

inline constexpr char kClassId_IVrelConfMgrAPI[] = "kavous.class.IVrelConfMgrAPI";

class IVrelConfMgrAPI {
 public:
  virtual ~IVrelConfMgrAPI() = default;
  // Registers the module's device face; null unregisters it.
  virtual void SetDeviceUI(IVrelDeviceUIAPI* deviceUI) = 0;
};
