#pragma once
// The conference module "com.kavous.module.ConfApp" as the module frame calls it.

class IVrelDeviceUIAPI;

// The conference module's audio device and recording services; their operations come
// with their users.
// Role names: the captcha window's audio player (GetAudioPlayer) is this service, its
// PlayFile StartPlay, its StopClip StopPlay and its ReleaseAudio ReleaseDevice.
class IVrelAudioDeviceService {
 public:
  virtual ~IVrelAudioDeviceService() = default;

  // ---- voice clips: one player and one recorder on the meeting's audio device ----
  // Plays the file; `handle` names the clip until it ends, which the module hears as a
  // device report (0, 1, handle). False when it cannot be played.
  virtual bool StartPlay(const WCHAR* /*path*/, UINT& handle) {
    handle = 0xFFFFFFFFu;
    return false;
  }
  virtual bool StopPlay(UINT /*handle*/) { return false; }
  // Records from the microphone into the file at the path, which it creates.
  virtual bool StartRecord(const WCHAR* /*path*/) { return false; }
  virtual bool StopRecord() { return false; }
  // Lets the device go once no clip plays and nothing records.
  virtual void ReleaseDevice() {}
  // The recorder's option (role name: the administrator's recording switch) and a second
  // value the module passes as 0.
  virtual void SetRecordOption(int /*value*/, int /*reserved*/) {}
  // The microphone's level while recording.
  virtual int GetRecordLevel() { return 0; }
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
