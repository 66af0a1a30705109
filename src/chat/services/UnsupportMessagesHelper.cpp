#include "chat/services/UnsupportMessagesHelper.h"

#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

void CUnsupportMessagesHelper::OnUnsupportedMessages(int code, const WCHAR* first,
                                                     const WCHAR* second, const WCHAR* third) {
  UnsupportMessageEvent record;
  record.code = code;
  record.first = first ? first : u"";
  record.second = second ? second : u"";
  record.third = third ? third : u"";
  SendHub<kNotifyUnsupportedMessageResolved>(&record, 0);
}
