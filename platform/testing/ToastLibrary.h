#pragma once
// The system toast library's side for tests: "kToastNotification.dll" records every call
// here with the content it was given, a test can make "Initialize" or "ShowToastEx" fail,
// and it can play the library's callbacks to the activator last set. The log and switches
// are process-wide and start empty and off.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "components/ToastNotification/ToastNotification.h"

namespace pt::testing {

struct ToastLibraryContent {
  int64_t scenario = 0;
  std::u16string title, firstLine, secondLine, logo;
  bool cropCircle = false;
  std::u16string launch, dismiss, button1Text, button1Param, button2Text, button2Param;
  bool sound = false;
};

struct ToastLibraryCall {
  std::string name;     // the export called
  std::u16string text;  // "Initialize": the shortcut path
  std::u16string id, group;
  unsigned int expiration = 0;
  ToastLibraryContent content;  // "ShowToastEx"
  bool hasActivator = false;    // "SetActivator": set (true) or cleared
};

std::vector<ToastLibraryCall> ToastLibraryCalls();
void ClearToastLibraryCalls();
// Nonzero: the export answers that code instead of 0.
void SetToastLibraryInitializeResult(int result);
void SetToastLibraryShowResult(int result);
bool HasToastLibraryActivator();

// The library's callbacks; false when no activator is set.
bool PlayToastActivated(std::u16string_view launch);
bool PlayToastDismissed(std::u16string_view id, std::u16string_view group,
                        std::u16string_view dismiss, int reason);
// Hands back the content of the last "ShowToastEx" with that id and group.
bool PlayToastFailed(std::u16string_view id, std::u16string_view group, HRESULT error);

// Used by the library itself.
namespace toast_library {
void Record(ToastLibraryCall call);
ToastLibraryContent Copy(const toast::ToastContent& content);
int InitializeResult();
int ShowResult();
void SetActivator(toast::INotificationActivator* activator);
}  // namespace toast_library

}  // namespace pt::testing
