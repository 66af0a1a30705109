#include "sim/SimConfModule.h"

#include <cstring>

#include "host/IVrelMessageQueueService.h"
#include "sim/UiPoster.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace sim {

const char* SimConfModule::GetModuleId() { return kModuleId_ConfApp; }

void* SimConfModule::QueryClass(const char* classId) {
  if (classId && std::strcmp(classId, kClassId_IVrelConfMgrAPI) == 0)
    return static_cast<IVrelConfMgrAPI*>(this);
  return nullptr;
}

int SimConfModule::EndMeetingForQuit(const WCHAR* text, const WCHAR* reason) {
  requests_.push_back({"EndMeetingForQuit", std::u16string(pt::WideView(text)),
                       std::u16string(pt::WideView(reason))});
  // Without a meeting the client may quit at once; with one the conference ends it first.
  if (meetingState_ == 0) return 1;
  PostToUiThread([this]() { ScriptSetMeeting(0); });
  return 0;
}

void SimConfModule::RefreshMeetingState() {
  requests_.push_back({"RefreshMeetingState", u"", u""});
}

void SimConfModule::LeaveMeeting(const WCHAR* text, const WCHAR* reason) {
  requests_.push_back(
      {"LeaveMeeting", std::u16string(pt::WideView(text)), std::u16string(pt::WideView(reason))});
  if (meetingState_ != 0) PostToUiThread([this]() { ScriptSetMeeting(0); });
}

void SimConfModule::SendDirectShareCommand(const DirectShareParam& param) {
  requests_.push_back({"SendDirectShareCommand", pt::Utf8ToUtf16(std::to_string(param.command)),
                       pt::Utf8ToUtf16(std::to_string(param.shareMode))});
  if (param.command == DirectShareParam::kStop) shareState_ = 0;
}

void SimConfModule::SendConferenceRequest(const WCHAR* text, const WCHAR* command) {
  requests_.push_back({"SendConferenceRequest", std::u16string(pt::WideView(text)),
                       std::u16string(pt::WideView(command))});
}

void SimConfModule::AnswerConfirmation(INT_PTR data, int accepted, int reserved) {
  requests_.push_back({"AnswerConfirmation", pt::Utf8ToUtf16(std::to_string(data)),
                       pt::Utf8ToUtf16(std::to_string(accepted) + "," + std::to_string(reserved))});
}

void SimConfModule::SendSecondAnswer(INT_PTR data) {
  requests_.push_back({"SendSecondAnswer", pt::Utf8ToUtf16(std::to_string(data)), u""});
}

void SimConfModule::ScriptSetMeeting(int state, std::u16string id, LONGLONG number) {
  meetingState_ = state;
  meetingId_ = state ? std::move(id) : std::u16string();
  meetingNumber_ = state ? number : 0;
}

int SimConfModule::StartMeeting(LONGLONG number) {
  meetingCalls_.Add("StartMeeting", number);
  if (startRefusal_ != 0) return startRefusal_;
  RunStart(number);
  return 0;
}

int SimConfModule::StartConfByNumber(LONGLONG number) {
  meetingCalls_.Add("StartConfByNumber", number);
  if (startRefusal_ != 0) return startRefusal_;
  RunStart(number);
  return 0;
}

int SimConfModule::StartInstantMeeting(const std::vector<std::u16string>&,
                                       const std::vector<std::u16string>&, const WCHAR* topic,
                                       int videoOption) {
  meetingCalls_.Add("StartInstantMeeting", topic, videoOption);
  if (startRefusal_ != 0) return startRefusal_;
  RunStart(kInstantMeetingNumber);
  return 0;
}

void SimConfModule::RunStart(LONGLONG number) {
  const std::u16string id = u"sim-" + pt::Utf8ToUtf16(std::to_string(number));
  PostToUiThread([this, id, number]() {
    ScriptSetMeeting(1, id, number);
    ReportMeetingState(1);
    PostToUiThread([this, id, number]() {
      // A meeting ended or replaced meanwhile is not brought back.
      if (meetingState_ != 1 || meetingNumber_ != number) return;
      ScriptSetMeeting(2, id, number);
      ReportMeetingState(2);
    });
  });
}

// Each change is reported as the conference process does: the state itself (app event 22)
// and the global meeting state's refresh (app event 74).
void SimConfModule::ReportMeetingState(int state) {
  if (!appEvents_) return;
  appEvents_(22, state);
  appEvents_(74, 0);
}

template <class F>
void SimConfModule::PostToDeviceUI(const char* op, F call) {
  IVrelDeviceUIAPI* face = deviceUI_.Get();
  if (!face) {
    OutputDebugStringA("sim: device report with no device face registered\n");
    return;
  }
  const uint64_t generation = deviceUI_.Generation();
  PostToUiThread([this, face, generation, op, call]() {
    if (!deviceUI_.IsCurrent(face, generation)) {
      OutputDebugStringA("sim: device report dropped, the face was taken back\n");
      return;
    }
    deviceUI_.Invoke(face, op, call);
  });
}

void SimConfModule::PostDeviceStatus(WPARAM a, WPARAM b, LPARAM c) {
  PostToDeviceUI("IVrelDeviceUIAPI::OnDeviceStatus", [this, a, b, c](IVrelDeviceUIAPI* face) {
    deviceAnswers_.Add("OnDeviceStatus", face->OnDeviceStatus(a, b, c));
  });
}

void SimConfModule::PostDeviceNotice(WPARAM a, WPARAM b, LPARAM c) {
  PostToDeviceUI("IVrelDeviceUIAPI::OnDeviceNotice", [this, a, b, c](IVrelDeviceUIAPI* face) {
    deviceAnswers_.Add("OnDeviceNotice", face->OnDeviceNotice(a, b, c));
  });
}

}  // namespace sim
