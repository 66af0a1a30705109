#pragma once
// The helper of one message list: it knows the list's session, its shared message menu and
// the sinks and item builder its items are made and answered with, and it is the items'
// context-menu sink. Until the message menu is built, it offers no menu and no entries.

#include <vector>

#include "chat/items/MessageItemSinks.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib
namespace Skarn {
class CSafeDrawMenu;
class IDrawMenuSink;
}  // namespace Skarn
class IAddMessageHandler;
class ILinkActionItemSink;
class CMessageItemBase;

class CChatMessageListHelper : public virtual IMessageContextMenuSink {
 public:
  // The kind of list the helper serves (1 until a list is attached).
  explicit CChatMessageListHelper(int mode) : m_nMode(mode) {}
  ~CChatMessageListHelper() override = default;

  void Attach(const Vrel::CStringW& sessionId, DuiLib::CControlUI* list,
              Skarn::CSafeDrawMenu* messageMenu) {
    m_strSessionId = sessionId;
    m_pList = list;
    m_pMessageMenu = messageMenu;
  }
  void SetMode(int mode) { m_nMode = mode; }
  void SetLinkActionSink(ILinkActionItemSink* sink) { m_pLinkActionSink = sink; }
  void SetDrawMenuSink(Skarn::IDrawMenuSink* sink) { m_pDrawMenuSink = sink; }
  void SetItemBuilder(IAddMessageHandler* builder) { m_pItemBuilder = builder; }

  const Vrel::CStringW& GetSessionId() const { return m_strSessionId; }
  DuiLib::CControlUI* GetList() const { return m_pList; }
  Skarn::CSafeDrawMenu* GetMessageMenu() const { return m_pMessageMenu; }
  int GetMode() const { return m_nMode; }
  ILinkActionItemSink* GetLinkActionSink() const { return m_pLinkActionSink; }
  Skarn::IDrawMenuSink* GetDrawMenuSink() const { return m_pDrawMenuSink; }
  IAddMessageHandler* GetItemBuilder() const { return m_pItemBuilder; }

  // ---- the list's message items ----
  // The message items of the attached list in list order, every one or those in its
  // visible range; service rows (links, notices without a message) are left out.
  void CollectAllItems(std::vector<CMessageItemBase*>& items) const;
  void CollectVisibleItems(std::vector<CMessageItemBase*>& items) const;

  // The message's item in the attached list, through the item builder; null without one.
  CMessageItemBase* FindMessageItem(const Vrel::CStringW& messageId) const;
  // The items take their messages' current records: every message item of the list, or the
  // one of a message. Nothing without the builder or the session service.
  void RefreshAllItems();
  void RefreshMessageItem(const Vrel::CStringW& messageId);
  // Builds the message's item again from its current record; force goes to the builder.
  void RebuildMessageItem(const Vrel::CStringW& messageId, bool force);

  CChatMessageListHelper(const CChatMessageListHelper&) = delete;
  CChatMessageListHelper& operator=(const CChatMessageListHelper&) = delete;

 private:
  Vrel::CStringW m_strSessionId;
  DuiLib::CControlUI* m_pList = nullptr;
  Skarn::CSafeDrawMenu* m_pMessageMenu = nullptr;
  int m_nMode;
  ILinkActionItemSink* m_pLinkActionSink = nullptr;
  Skarn::IDrawMenuSink* m_pDrawMenuSink = nullptr;
  IAddMessageHandler* m_pItemBuilder = nullptr;
};
