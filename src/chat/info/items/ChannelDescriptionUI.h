#pragma once
// The description row of a group chat's or channel's info panel: the group's description as
// read-only text, and for a user who manages the group an edit link (or, while the group has
// no description, the whole prompt) that turns the row into an input box with Cancel and
// Save. The row follows the messenger's group notices so that a description changed
// elsewhere, or a right to edit that was taken away, shows at once.

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "duilib/DuiString.h"
#include "module/NotificationCenter.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
class CPaintManagerUI;
class CRichEditUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChannelDescriptionUI final : public CChatMsgInfoItemBase, public INotifcationHandler {
 public:
  CChannelDescriptionUI(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback);
  ~CChannelDescriptionUI() override;

  void DoInit() override;
  void SetFocus() override;
  void ReLayout(int oldScale, int newScale) override;

  // The chat's id (a group or channel), set by the panel before it loads the row.
  void SetGroupId(const Vrel::CStringW& groupId) { m_groupId = groupId; }
  const Vrel::CStringW& GetGroupId() const { return m_groupId; }
  // Reads the group's description (trimmed); nothing changes without the session service or
  // the group.
  void LoadDescription();
  // Shows the row in its current mode: text, look, prompt, limits, height and spoken name.
  void Refresh();
  bool CanEditDescription() const;

 private:
  bool IsEditing() const { return m_editing; }

 public:
  const Vrel::CStringW& GetDescription() const { return m_description; }
  // Writes the trimmed text as the group's description; the messenger's answer (0: refused,
  // the error shows and edit mode stays; also 0, with nothing shown, without the messenger
  // or the group).
  int SaveDescription(const Vrel::CStringW& text);
  void ShowError(bool show);

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 private:
  friend class ChannelDescriptionUITestApi;

  void SubscribeNotifications();
  bool OnControlNotify(void* param);
  void OnTextChanged();
  void OnLinkClicked(const DuiLib::CDuiString& link);
  void EnterEditMode();
  void AppendEditLink();
  Vrel::CStringW GetEditLinkText(const Vrel::CStringW& text) const;
  Vrel::CStringW GetPromptText(bool mayEdit) const;
  void ApplyImages();
  void FitHeight();
  void UpdateAccName(bool mayEdit);
  // The text a group notice brings into edit mode leaves what the user typed in place.
  void RefreshKeepingTypedText();
  int EditContentHeight(int width);

  DuiLib::CRichEditUI* m_pEdit = nullptr;
  DuiLib::CControlUI* m_pCancel = nullptr;
  DuiLib::CControlUI* m_pSave = nullptr;
  DuiLib::CControlUI* m_pButtonBar = nullptr;
  DuiLib::CControlUI* m_pErrorBox = nullptr;
  DuiLib::CControlUI* m_pErrorLabel = nullptr;
  bool m_editing = false;
  Vrel::CStringW m_groupId;
  Vrel::CStringW m_description;
  Vrel::CStringW m_lastEditText;
  DWORD m_textColor = 0;
  bool m_inRefresh = false;
};
