#pragma once
// What the list helper keeps to itself, for tests: its message menu and the menu's sink, and
// the target the menu acts on (the message, the edited item, the file, the meeting number, the
// phone number and the link a right click found).

#include "chat/threads/ChatMessageListHelper.h"

class ChatMessageListHelperTestApi {
 public:
  static Skarn::CSafeDrawMenu* GetMessageMenu(const CChatMessageListHelper& object) {
    return object.GetMessageMenu();
  }
  static Skarn::IDrawMenuSink* GetDrawMenuSink(const CChatMessageListHelper& object) {
    return object.GetDrawMenuSink();
  }
  static void SetMenuTargetMessageId(CChatMessageListHelper& object, const Vrel::CStringW& id) {
    object.SetMenuTargetMessageId(id);
  }
  static CMessageItemBase* GetMenuEditedItem(const CChatMessageListHelper& object) {
    return object.GetMenuEditedItem();
  }
  static void SetMenuMeetingNumber(CChatMessageListHelper& object, const Vrel::CStringW& number) {
    object.SetMenuMeetingNumber(number);
  }
  static void SetMenuPhoneNumber(CChatMessageListHelper& object, const Vrel::CStringW& number) {
    object.SetMenuPhoneNumber(number);
  }
  static void SetMenuSelectedLink(CChatMessageListHelper& object, const Vrel::CStringW& link) {
    object.SetMenuSelectedLink(link);
  }
  static void SetMenuTarget(CChatMessageListHelper& object, const Vrel::CStringW& sessionId,
                            const Vrel::CStringW& messageId, const Vrel::CStringW& extra,
                            int32_t messageType, int64_t fileIndex) {
    object.SetMenuTarget(sessionId, messageId, extra, messageType, fileIndex);
  }
  static int64_t GetMenuTargetFileIndex(const CChatMessageListHelper& object) {
    return object.GetMenuTargetFileIndex();
  }
  static const Vrel::CStringW& GetMenuMeetingNumber(const CChatMessageListHelper& object) {
    return object.GetMenuMeetingNumber();
  }
  static const Vrel::CStringW& GetMenuPhoneNumber(const CChatMessageListHelper& object) {
    return object.GetMenuPhoneNumber();
  }
  static const Vrel::CStringW& GetMenuLink(const CChatMessageListHelper& object) {
    return object.GetMenuLink();
  }
};
