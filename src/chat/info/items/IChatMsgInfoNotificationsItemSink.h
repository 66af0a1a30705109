#pragma once
// What the notifications row reports to the panel's controller: the user's choices only. The
// controller writes them to the chat's settings; the row changes nothing itself.

class IChatMsgInfoNotificationsItemSink {
 public:
  // Which messages notify: 1 all messages, 2 private messages, 3 nothing.
  virtual void OnNotifyLevelChanged(int level) = 0;
  // The unread badge check box, as the user left it.
  virtual void OnShowUnreadBadgeChanged(bool checked) = 0;
  // The mute button: the controller mutes or unmutes the chat.
  virtual void OnMuteSessionClicked() = 0;

 protected:
  virtual ~IChatMsgInfoNotificationsItemSink() = default;
};
