#pragma once
// The header row of a chat info section: one full-width button with the section's icon, its
// title and a collapse arrow. A click asks the controller to collapse or expand the section;
// the extended list docks the header at its edge while the section scrolls, and screen
// readers hear whether the section is expanded.

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "controls/ListUIEx.h"
#include "duilib/DuiString.h"

class IChatMsgInfoAccEventSink;
class IChatMsgInfoClassifiedTagItemSink;
namespace DuiLib {
class CAccProxyObject;
class CButtonUI;
class CControlUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatMsgInfoClassifiedTagItem final : public CChatMsgInfoItemBase, public IDockItem {
 public:
  // The header's fixed height, in layout units.
  static constexpr int kHeaderHeight = 40;

  CChatMsgInfoClassifiedTagItem(DuiLib::CPaintManagerUI* manager,
                                DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoClassifiedTagItem() override;

  LPCTSTR GetClass() const override { return u"ChatMsgInfoClassifiedTagItem"; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void TakeFocus(bool fromStart) override;
  bool IsItemFocused() const override;

  void SetTagSink(IChatMsgInfoClassifiedTagItemSink* sink) { m_pTagSink = sink; }
  void SetKeySink(IChatMsgInfoAccEventSink* sink) { m_pKeySink = sink; }
  // Non-zero: the section's rows are hidden.
  void SetCollapsed(int collapsed) { m_collapsed = collapsed; }
  int GetCollapsed() const { return m_collapsed; }
  void SetTitle(LPCTSTR title) { m_title = title ? title : u""; }
  const DuiLib::CDuiString& GetTitle() const { return m_title; }
  DuiLib::CButtonUI* GetButton() const { return m_pButton; }

  // Icon, text colour, title and arrow for the section and the collapsed state.
  void UpdateView();
  void ToggleCollapsed();
  // The button's accessibility object, through which the controller names the header; null
  // without the button.
  DuiLib::CAccProxyObject* GetButtonAccProxy();

  // The section's icon for a state: empty for a section that has none.
  static DuiLib::CDuiString SectionIcon(int sectionId, bool collapsed);

 private:
  bool OnButtonNotify(void* param);

  DuiLib::CControlUI* m_pBackground = nullptr;  // owned by the row's children
  DuiLib::CButtonUI* m_pButton = nullptr;       // owned by the row's children
  IChatMsgInfoClassifiedTagItemSink* m_pTagSink = nullptr;
  IChatMsgInfoAccEventSink* m_pKeySink = nullptr;
  int m_collapsed = 1;
  DuiLib::CDuiString m_title;
};
