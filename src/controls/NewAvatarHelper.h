#pragma once
// What the chat pages' avatars do on hover and click: a click on an avatar beside a reply in
// a thread opens a chat with its person, when the session service knows that person as a
// contact the user may chat with.

#include "skarn/NewAvatarUI.h"

class CNewAvatarHelper final : public Skarn::INewAvatarNotifyHandler {
 public:
  bool OnAvatarNotify(DuiLib::TNotifyUI& msg) override;
  bool OnAvatarCancelProfile(Skarn::CNewAvatarUI* avatar) override;

 private:
  // True when the click is consumed without opening a chat.
  static bool OpenChatOf(Skarn::CNewAvatarUI& avatar);
};
