#pragma once
// The conference module "com.kavous.module.ConfApp" as the module frame calls it.

class IVrelDeviceUIAPI;

// The conference module's audio device and recording services; their operations come
// with their users.
class IVrelAudioDeviceService {
 public:
  virtual ~IVrelAudioDeviceService() = default;
};
class IVrelRecordingService {
 public:
  virtual ~IVrelRecordingService() = default;
};

inline constexpr char kClassId_IVrelConfMgrAPI[] = "kavous.class.IVrelConfMgrAPI";

class IVrelConfMgrAPI {
 public:
  virtual ~IVrelConfMgrAPI() = default;
  // Registers the module's device face; null unregisters it.
  virtual void SetDeviceUI(IVrelDeviceUIAPI* deviceUI) = 0;

  // Services of the conference module; null when it offers none.
  // The audio device service (headsets and speakers of the meeting).
  virtual IVrelAudioDeviceService* GetAudioDeviceService() { return nullptr; }
  // The recording service (local recordings).
  virtual IVrelRecordingService* GetRecordingService() { return nullptr; }
};
