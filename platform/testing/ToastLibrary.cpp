#include "testing/ToastLibrary.h"

#include <mutex>

namespace pt::testing {

namespace {

struct ToastLibraryState {
  std::mutex lock;
  std::vector<ToastLibraryCall> calls;
  int initializeResult = 0;
  int showResult = 0;
  toast::INotificationActivator* activator = nullptr;
};

ToastLibraryState& LibraryState() {
  static ToastLibraryState state;
  return state;
}

toast::INotificationActivator* CurrentActivator() {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  return LibraryState().activator;
}

}  // namespace

std::vector<ToastLibraryCall> ToastLibraryCalls() {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  return LibraryState().calls;
}

void ClearToastLibraryCalls() {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  LibraryState().calls.clear();
}

void SetToastLibraryInitializeResult(int result) {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  LibraryState().initializeResult = result;
}

void SetToastLibraryShowResult(int result) {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  LibraryState().showResult = result;
}

bool HasToastLibraryActivator() { return CurrentActivator() != nullptr; }

bool PlayToastActivated(std::u16string_view launch) {
  toast::INotificationActivator* activator = CurrentActivator();
  if (!activator) return false;
  const std::u16string text(launch);
  activator->Activated(text.c_str());
  return true;
}

bool PlayToastDismissed(std::u16string_view id, std::u16string_view group,
                        std::u16string_view dismiss, int reason) {
  toast::INotificationActivator* activator = CurrentActivator();
  if (!activator) return false;
  const std::u16string idText(id), groupText(group), dismissText(dismiss);
  activator->Dismissed(idText.c_str(), groupText.c_str(), dismissText.c_str(), reason);
  return true;
}

bool PlayToastFailed(std::u16string_view id, std::u16string_view group, HRESULT error) {
  toast::INotificationActivator* activator = CurrentActivator();
  if (!activator) return false;
  ToastLibraryCall shown;
  for (const ToastLibraryCall& call : ToastLibraryCalls())
    if (call.name == "ShowToastEx" && call.id == id && call.group == group) shown = call;
  const ToastLibraryContent& c = shown.content;
  const toast::ToastContent content{static_cast<INT_PTR>(c.scenario),
                                    c.title.c_str(),
                                    c.firstLine.c_str(),
                                    c.secondLine.c_str(),
                                    c.logo.c_str(),
                                    c.cropCircle ? 1 : 0,
                                    c.launch.c_str(),
                                    c.dismiss.c_str(),
                                    c.button1Text.c_str(),
                                    c.button1Param.c_str(),
                                    c.button2Text.c_str(),
                                    c.button2Param.c_str(),
                                    c.sound ? 1 : 0};
  const std::u16string idText(id), groupText(group);
  activator->Failed(idText.c_str(), groupText.c_str(), shown.expiration, &content, error);
  return true;
}

namespace toast_library {

void Record(ToastLibraryCall call) {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  LibraryState().calls.push_back(std::move(call));
}

ToastLibraryContent Copy(const toast::ToastContent& content) {
  auto text = [](const WCHAR* s) { return s ? std::u16string(s) : std::u16string(); };
  ToastLibraryContent out;
  out.scenario = content.scenario;
  out.title = text(content.title);
  out.firstLine = text(content.firstLine);
  out.secondLine = text(content.secondLine);
  out.logo = text(content.logo);
  out.cropCircle = content.cropCircle != 0;
  out.launch = text(content.launch);
  out.dismiss = text(content.dismiss);
  out.button1Text = text(content.button1Text);
  out.button1Param = text(content.button1Param);
  out.button2Text = text(content.button2Text);
  out.button2Param = text(content.button2Param);
  out.sound = content.sound != 0;
  return out;
}

int InitializeResult() {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  return LibraryState().initializeResult;
}

int ShowResult() {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  return LibraryState().showResult;
}

void SetActivator(toast::INotificationActivator* activator) {
  std::lock_guard<std::mutex> guard(LibraryState().lock);
  LibraryState().activator = activator;
}

}  // namespace toast_library

}  // namespace pt::testing
