#pragma once
// A select of an app card: the element's label over a combo box that offers a fixed list of
// options the app sends, the members of the conversation, or the user's group
// conversations (the two dynamic lists are read once, when the combo first opens or takes
// the focus). The combo shows the confirmed choice or a prompt, takes typed text when more
// than five options are offered, and sends a new choice to the card manager; a saving icon
// shows until the backend confirms it, and a failure brings the confirmed choice back with
// the element's failure tip. Built from layout 11166.

#include <vector>

#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "duilib/UIlib.h"
#include "vadorar/StringT.h"

class CMarkdownUIRichEdit;
namespace ns_kavo_messager {
class IMessageTemplateSelect;
class IMessengerSession;
}  // namespace ns_kavo_messager

struct AppTemplateSelectOption {
  Vrel::CStringW text;
  Vrel::CStringW value;
};

enum AppTemplateOptionSource : int {
  SessionMembers = 0,
  MyGroups = 1,
  StaticOptions = 2,
};

class CAppTemplateDropdownItem : public CAppTemplateContentElementUI,
                                 public CAppTemplateElementBase {
 public:
  // The saving states of SetSavingState.
  static constexpr int kSavingDone = 1;
  static constexpr int kSaving = 2;
  static constexpr int kSavingIdle = 3;
  static constexpr int kSavingFailed = 4;
  // More options than this make the combo searchable.
  static constexpr int kSearchableAbove = 5;

  CAppTemplateDropdownItem(DuiLib::CPaintManagerUI* manager,
                           DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateDropdownItem() override;

  LPCTSTR GetClass() const override { return u"AppTemplateDropdownItem"; }
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;

  // Nothing unless the four controls and the element exist.
  void SetSelectElement(ns_kavo_messager::IMessageTemplateSelect* element);
  bool AddOption(const Vrel::CStringW& text, const Vrel::CStringW& value, bool enabled);

  void RefreshSelection();
  void ShowPrompt();
  bool ApplySelectedOptions();
  int FindSelectedIndex(const std::vector<AppTemplateSelectOption>& selected) const;

  void LoadMemberOptions();
  void LoadGroupOptions();
  void UpdateSearchMode();

  void OnDropListClosed();
  // The backend's answer to a choice; ignored unless it answers the pending request.
  void OnSelectResult(const Vrel::CStringW& requestId,
                      const std::vector<AppTemplateSelectOption>& options, bool success);
  void SetSavingState(int state);
  // The chosen options of the manager's answer (text and value after each other); an
  // unpaired last text is dropped.
  static std::vector<AppTemplateSelectOption> OptionsOfResult(
      const std::vector<Vrel::CStringW>& texts);

  const Vrel::CStringW& GetElementId() const { return m_strElementId; }
  Vrel::CStringW GetSelectedText() const;
  // Closes the combo's drop list when it is open.
  void CloseDropList();

  SIZE EstimateSize(SIZE available) override;
  void GetAccessibleText(Vrel::CStringW& text) override;
  void SetKeyboardNavigable(bool navigable) override;
  void OnAttachedToCard() override;

 private:
  friend class AppCardDropdownTestApi;

  bool OnNotify(void* param);
  bool IsDynamic() const {
    return m_nOptionSource == SessionMembers || m_nOptionSource == MyGroups;
  }
  // Reads the dynamic options once.
  void LoadDynamicOptions();
  // The group sessions of the messenger that make options, in the group order; stops after
  // `most` (0: all).
  std::vector<ns_kavo_messager::IMessengerSession*> GroupSessions(size_t most) const;
  void ScrollEditToStart();

  CMarkdownUIRichEdit* m_pLabel = nullptr;
  DuiLib::CContainerUI* m_pContainer = nullptr;
  DuiLib::CComboUI* m_pCombo = nullptr;
  DuiLib::CControlUI* m_pSavingIcon = nullptr;
  Vrel::CStringW m_strElementId;
  Vrel::CStringW m_strLabel;
  std::vector<AppTemplateSelectOption> m_selected;
  bool m_bHasSelection = false;
  int m_nOptionSource = StaticOptions;
  bool m_bNeedsLoading = false;
  Vrel::CStringW m_strPendingRequest;
  bool m_bFailed = false;
};
