#pragma once
// The action buttons of an app card: at most six buttons that the sending app defines (text,
// value and style each). When the element has more actions than fit (its limit, at most
// six), the last button is a More button that opens the shared link menu with the rest.
// Pressing a button or choosing a menu entry sends the action to the card manager; the app's
// answer reaches the card as an update of its message, so the item keeps no pressed state.
// Built from layout 11170.

#include <map>

#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "duilib/UIlib.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"

namespace ns_kavo_messager {
class IMessageTemplateActions;
}  // namespace ns_kavo_messager

// What pressing a button or choosing a menu entry sends; the More button's record holds
// its text alone.
struct AppTemplateActionRecord {
  Vrel::CStringW text;
  Vrel::CStringW elementId;
  Vrel::CStringW value;
  Vrel::CStringW reserved;
  bool enabled = true;
};

class CAppTemplateButtonActionsItem : public CAppTemplateContentElementUI,
                                      public CAppTemplateElementBase,
                                      public Skarn::IDrawMenuSink {
 public:
  // Buttons shown at most, and the widest an action button grows (logical).
  static constexpr unsigned kMaxButtons = 6;
  static constexpr int kMaxButtonWidth = 120;

  CAppTemplateButtonActionsItem(DuiLib::CPaintManagerUI* manager,
                                DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateButtonActionsItem() override;

  LPCTSTR GetClass() const override { return u"AppTemplateButtonActionsItem"; }
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;

  // Builds the buttons and the More menu's entries; nothing without the container or the
  // element.
  void SetActionsElement(ns_kavo_messager::IMessageTemplateActions* element);
  SIZE EstimateSize(SIZE available) override;

  // Opens the More menu below the anchor (at the cursor without one).
  void ShowMoreMenu(DuiLib::CControlUI* anchor);
  void SendAction(const AppTemplateActionRecord& record);

  // The menu's pick.
  void OnMenuCommand(int id) override;

  void GetAccessibleText(Vrel::CStringW& text) override;
  void SetKeyboardNavigable(bool navigable) override;
  bool HasFocus() override;

 private:
  friend class AppCardActionsTestApi;

  bool OnNotify(void* param);
  void MakeActionButton(DuiLib::CButtonUI* button, const AppTemplateActionRecord& record,
                        int style);
  void MakeMoreButton(DuiLib::CButtonUI* button);
  // Every button of the container, in order.
  template <class F>
  void ForEachButton(F&& f);

  DuiLib::CContainerUI* m_pButtons = nullptr;
  Vrel::CStringW m_strMoreId;
  int m_nMenuHold = 0;
  std::map<DuiLib::CButtonUI*, AppTemplateActionRecord> m_buttonActions;
  std::map<int, AppTemplateActionRecord> m_menuActions;
};
