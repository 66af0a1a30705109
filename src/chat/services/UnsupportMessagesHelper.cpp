#include "chat/services/UnsupportMessagesHelper.h"

#include "module/NotificationCenter.h"

void CUnsupportMessagesHelper::OnUnsupportedMessages(int code, const WCHAR* first,
                                                     const WCHAR* second, const WCHAR* third) {
  UnsupportMessageEvent record;
  record.code = code;
  record.first = first ? first : u"";
  record.second = second ? second : u"";
  record.third = third ? third : u"";
  CNotificationCenter::GetInstance()->SendNotification(231, reinterpret_cast<WPARAM>(&record), 0);
}
