// The test hooks' state: armed failures by operation name, the live objects, open passes
// and the record of calls.

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>

#include "win32/d2d/D2DObjects.h"

namespace pt::d2d {

namespace {

// Every operation a failure can be armed for.
constexpr const char* kOperations[] = {
    "D2D1CreateFactory",
    "CreatePathGeometry",
    "CreateDCRenderTarget",
    "BindDC",
    "CreateBitmap",
    "CreateBitmapFromWicBitmap",
    "CreateBitmapBrush",
    "CreateSolidColorBrush",
    "CreateCompatibleRenderTarget",
    "GetBitmap",
    "DrawGeometry",
    "FillGeometry",
    "DrawBitmap",
    "PushAxisAlignedClip",
    "PopAxisAlignedClip",
    "Clear",
    "BeginDraw",
    "EndDraw",
    "CopyFromBitmap",
    "CopyFromMemory",
    "Open",
    "Close",
    "SetFillMode",
    "BeginFigure",
    "AddLine",
    "AddLines",
    "AddArc",
    "EndFigure",
};

struct Hooks {
  std::mutex mutex;
  std::map<std::string, std::deque<HRESULT>, std::less<>> armed;
  bool recording = false;
  std::vector<std::string> calls;
};

Hooks& D2DHookState() {
  static Hooks* hooks = new Hooks;  // used by objects released at exit
  return *hooks;
}

std::atomic<int> g_liveD2DObjects{0};
std::atomic<int> g_openPasses{0};

}  // namespace

bool FailsNow(const char* operation, HRESULT* failure) {
  Hooks& h = D2DHookState();
  std::lock_guard lock(h.mutex);
  if (h.recording) h.calls.emplace_back(operation);
  if (h.armed.empty()) return false;
  auto it = h.armed.find(std::string_view(operation));
  if (it == h.armed.end()) return false;
  *failure = it->second.front();
  it->second.pop_front();
  if (it->second.empty()) h.armed.erase(it);
  return true;
}

void CountLive(int delta) { g_liveD2DObjects += delta; }
void CountOpenPass(int delta) { g_openPasses += delta; }

bool ArmFailure(std::string_view operation, HRESULT hr) {
  auto known = std::find_if(std::begin(kOperations), std::end(kOperations),
                            [&](const char* name) { return operation == name; });
  if (known == std::end(kOperations) || SUCCEEDED(hr)) return false;
  Hooks& h = D2DHookState();
  std::lock_guard lock(h.mutex);
  h.armed[std::string(operation)].push_back(hr);
  return true;
}

void ResetFailures() {
  Hooks& h = D2DHookState();
  std::lock_guard lock(h.mutex);
  h.armed.clear();
}

int LiveObjects() { return g_liveD2DObjects; }
int OpenPasses() { return g_openPasses; }

void SetRecording(bool on) {
  Hooks& h = D2DHookState();
  std::lock_guard lock(h.mutex);
  h.recording = on;
}

std::vector<std::string> RecordedCalls() {
  Hooks& h = D2DHookState();
  std::lock_guard lock(h.mutex);
  return h.calls;
}

void ClearRecordedCalls() {
  Hooks& h = D2DHookState();
  std::lock_guard lock(h.mutex);
  h.calls.clear();
}

}  // namespace pt::d2d
