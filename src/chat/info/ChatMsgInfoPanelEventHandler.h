#pragma once
// What the chat info panel and its rows report to the chat info controller: the view's own
// events and the star and close actions, then each row kind's sink.

#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "chat/info/items/IChatMsgInfoGroupMemberItemSink.h"
#include "chat/info/items/IChatMsgInfoMoreOptionItemSink.h"
#include "chat/info/items/IChatMsgInfoNotificationsItemSink.h"
#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"

class CChatMsgInfoPanelEventHandler : public CPTUIEventHandlerBase,
                                      public IChatMsgInfoClassifiedTagItemSink,
                                      public IChatMsgInfoGroupMemberItemSink,
                                      public IChatMsgInfoNotificationsItemSink,
                                      public IChatMsgInfoMoreOptionItemSink,
                                      public IChatMsgInfoViewAllItemSink,
                                      public IChatMsgInfoAccEventSink {
 public:
  // The rows call their sinks; the generic event only tells that the view goes (code 1).
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override = 0;
  virtual void ToggleSessionStar() = 0;
  // Shows the panel when hidden, else hides it (the panel's close button).
  virtual void ToggleInfoPanel() = 0;
};

// The panel asks its controller nothing: every query answers 0.
class CChatMsgInfoPanelDataSource : public CPTUIDataSourceBase {};
