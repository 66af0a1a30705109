#pragma once
// The contact profile of a one-to-one chat's info panel: the peer's department, job title,
// location, note, phone numbers and e-mail as tag/value rows. Each value is a read-only
// field that takes the focus and can be copied through a small menu; rows without a value
// hide, and Up/Down walk the shown fields, handing over to the list at either end.

#include <vector>

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "skarn/DrawMenuSink.h"

namespace ns_kavo_messager {
class IMessengerBuddy;
}  // namespace ns_kavo_messager
namespace DuiLib {
class CContainerUI;
class CLabelUI;
class CPaintManagerUI;
class CRichEditUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
namespace Skarn {
class CSafeDrawMenu;
}  // namespace Skarn

class CChatMsgInfoContactProfileItem final : public CChatMsgInfoItemBase,
                                             public Skarn::IDrawMenuSink {
 public:
  // The rows in the order they are filled and walked.
  enum Field {
    kFieldDepartment,
    kFieldJobTitle,
    kFieldLocation,
    kFieldPersonalNote,
    kFieldMobileNumber,
    kFieldProfilePhoneNumber,
    kFieldInternalNumber,
    kFieldExtensionNumber,
    kFieldDirectNumbers,
    kFieldEmail,
    kFieldPersonalLink,
    kFieldCount,
  };
  static constexpr int kCommandCopy = 103;

  CChatMsgInfoContactProfileItem(DuiLib::CPaintManagerUI* manager,
                                 DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoContactProfileItem() override;
  CChatMsgInfoContactProfileItem(const CChatMsgInfoContactProfileItem&) = delete;
  CChatMsgInfoContactProfileItem& operator=(const CChatMsgInfoContactProfileItem&) = delete;

  void DoInit() override;
  void SetKeySink(IChatMsgInfoAccEventSink* sink) { m_keySink = sink; }

  // Fills the rows from the buddy; nothing for null. A refill reuses the direct-number
  // fields it made before and hides those it no longer needs.
  void SetContactInfo(ns_kavo_messager::IMessengerBuddy* buddy);
  // The row's height: the shown rows' heights and paddings.
  void FitHeight();
  // Remembers which shown field has the focus; false when none has it.
  bool FindFocusedField();
  // Up (38) and Down (40) move the focus to the previous or next shown field, or hand the key
  // to the list at the first or last one.
  void MoveFieldFocus(int keyCode);
  void TakeFocus(bool fromStart) override;

  // The copy menu's command.
  void OnMenuCommand(int id) override;
  void OnMenuClosed(int /*id*/) override {}
  void OnMenuReserved(int /*value*/) override {}
  void OnMenuItemSelected(int /*id*/) override {}

  // What the panel and the accessibility count read: the fields of the last fill.
  int GetShownFieldCount() const { return m_shownFieldCount; }

 private:
  const std::vector<DuiLib::CRichEditUI*>& GetFocusList() const { return m_focusList; }
  int GetFocusedFieldIndex() const { return m_focusedIndex; }

 public:
  DuiLib::CControlUI* GetFieldLayout(Field field) const;
  DuiLib::CLabelUI* GetFieldTag(Field field) const;
  // The value field (null for the direct numbers, whose fields sit in the container).
  DuiLib::CRichEditUI* GetFieldValue(Field field) const;
  DuiLib::CContainerUI* GetDirectNumberContainer() const { return m_directNumbers; }

 private:
  Skarn::CSafeDrawMenu* GetCopyMenu() const { return m_menu; }

 public:
  // Opens the copy menu for one of the row's fields (selecting all of an unselected text);
  // false when nothing shows.
  bool ShowCopyMenu(DuiLib::CRichEditUI* field);
  // Puts the focused field's selection on the clipboard; false when there is nothing to copy.
  bool CopySelection();

 private:
  friend class ChatMsgInfoContactProfileItemTestApi;

  struct FieldRow {
    DuiLib::CControlUI* layout = nullptr;
    DuiLib::CLabelUI* tag = nullptr;
    DuiLib::CControlUI* value = nullptr;  // a read-only field, or the direct-number container
  };

  void BindControls();
  bool CreateCopyMenu();
  void ShowField(Field field, const DuiLib::CDuiString& text);
  void AppendShown(DuiLib::CRichEditUI* value);
  void SetPhoneNumbers(ns_kavo_messager::IMessengerBuddy* buddy);
  int FillDirectNumbers(const std::vector<std::u16string>& numbers, const WCHAR* jid);
  void SizeDirectNumbers(int count);
  void FitRow(const FieldRow& row);
  SIZE MeasureField(DuiLib::CRichEditUI* value);
  static DuiLib::CDuiString FormatPhoneNumber(const WCHAR* raw, const WCHAR* jid);
  bool OnFieldNotify(void* param);
  bool IsOwnField(DuiLib::CControlUI* control) const;
  bool IsDirectNumberField(DuiLib::CControlUI* control) const;
  void ScrollDirectNumberIntoView(DuiLib::CControlUI* field);
  DuiLib::CRichEditUI* Value(Field field) const;

  DuiLib::CControlUI* m_frame = nullptr;
  FieldRow m_rows[kFieldCount];
  DuiLib::CContainerUI* m_directNumbers = nullptr;
  int m_shownFieldCount = 0;
  std::vector<DuiLib::CRichEditUI*> m_focusList;
  int m_focusedIndex = 0;
  IChatMsgInfoAccEventSink* m_keySink = nullptr;
  DuiLib::IDialogBuilderCallback* m_callback = nullptr;
  Skarn::CSafeDrawMenu* m_menu = nullptr;
  bool m_bound = false;
};
