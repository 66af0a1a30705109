// The simulated conference module's audio service: voice clips played from files for their
// scripted length, and one recorder writing into the messenger's voice folders.

#include <algorithm>

#include "sim/SimConfModule.h"
#include "sim/SimDiskFiles.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

namespace {

std::u16string ClipPathText(const WCHAR* text) {
  return text ? std::u16string(pt::WideView(text)) : u"";
}

bool IsClipFileAt(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

char16_t FoldedPathChar(char16_t c) {
  if (c == u'/') return u'\\';
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Inside the root, one level of session folder down at least, with no "." or ".." step.
bool IsUnderVoiceRoot(const std::u16string& path) {
  const std::u16string root = SimConfModule::AudioDeviceService::VoiceRoot();
  if (root.size() <= 1 || path.size() <= root.size()) return false;
  for (size_t i = 0; i < root.size(); ++i) {
    if (FoldedPathChar(path[i]) != FoldedPathChar(root[i])) return false;
  }
  size_t start = root.size();
  int steps = 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && FoldedPathChar(path[end]) != u'\\') ++end;
    const std::u16string step = path.substr(start, end - start);
    if (step.empty() || step == u"." || step == u"..") return false;
    ++steps;
    start = end + 1;
  }
  return steps >= 2;
}

// What a recording holds: the start of an Ogg stream, enough to tell it from nothing.
const char kSimRecordingBytes[] = "OggS\0\2sim-recording";

}  // namespace

std::u16string SimConfModule::AudioDeviceService::VoiceRoot() {
  return pt::FromNativePath(pt::DataRoot() + "/voice") + u"\\";
}

bool SimConfModule::AudioDeviceService::StartPlay(const WCHAR* path, UINT& handle) {
  const std::u16string file = ClipPathText(path);
  calls_.Add("StartPlay", LeafName(file));
  handle = 0xFFFFFFFFu;
  if (!IsClipFileAt(file)) return false;
  handle = nextHandle_++;
  Clip& clip = clips_[handle];
  clip.path = file;
  clip.timer = std::make_unique<Vrel::CTimerID>();
  const auto length = clipLengths_.find(LeafName(file));
  clip.timer->Start(length == clipLengths_.end() ? kDefaultClipMs : length->second, this, false);
  return true;
}

bool SimConfModule::AudioDeviceService::StopPlay(UINT handle) {
  calls_.Add("StopPlay", handle);
  // A clip that ended is still the player's until it is stopped, once.
  if (ended_.erase(handle) != 0) return true;
  return clips_.erase(handle) != 0;
}

void SimConfModule::AudioDeviceService::OnTimer(Vrel::CTimerID* timer) {
  const auto clip = std::find_if(clips_.begin(), clips_.end(),
                                 [timer](const auto& c) { return c.second.timer.get() == timer; });
  if (clip == clips_.end()) return;
  const UINT handle = clip->first;
  clips_.erase(clip);
  ended_.insert(handle);
  owner_.PostDeviceStatus(0, 1, static_cast<LPARAM>(handle));
}

bool SimConfModule::AudioDeviceService::ScriptFailPlayback() {
  if (clips_.empty()) return false;
  // The failed clip stays known, silent, until it is stopped.
  const auto clip = std::find_if(clips_.begin(), clips_.end(),
                                 [](const auto& c) { return c.second.timer->IsRunning(); });
  if (clip == clips_.end()) return false;
  clip->second.timer->Stop();
  owner_.PostDeviceStatus(1, 1, static_cast<LPARAM>(clip->first));
  return true;
}

bool SimConfModule::AudioDeviceService::StartRecord(const WCHAR* path) {
  const std::u16string file = ClipPathText(path);
  calls_.Add("StartRecord", LeafName(file));
  if (recording_ || !IsUnderVoiceRoot(file)) return false;
  if (!WriteDiskFile(file, std::string(kSimRecordingBytes, sizeof(kSimRecordingBytes) - 1)))
    return false;
  recording_ = true;
  recordingPath_ = file;
  return true;
}

bool SimConfModule::AudioDeviceService::StopRecord() {
  calls_.Add("StopRecord");
  if (!recording_) return false;
  recording_ = false;
  return true;
}

void SimConfModule::AudioDeviceService::ReleaseDevice() { calls_.Add("ReleaseDevice"); }

void SimConfModule::AudioDeviceService::SetRecordOption(int value, int reserved) {
  calls_.Add("SetRecordOption", value, reserved);
  recordOption_ = value;
}

int SimConfModule::AudioDeviceService::GetRecordLevel() {
  const int level = kLevels[levelStep_ % std::size(kLevels)];
  ++levelStep_;
  calls_.Add("GetRecordLevel");
  return level;
}

}  // namespace sim
