#pragma once
// One command of the chat info panel's more-options section: a link-like button whose text
// follows the option kind. The row only reports a click with its kind; the panel's controller
// chooses the kinds that apply to the chat, their colour, and carries the command out.

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "vadorar/StringT.h"

class IChatMsgInfoAccEventSink;
class IChatMsgInfoMoreOptionItemSink;
namespace DuiLib {
class CButtonUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatMsgInfoMoreOptionItem final : public CChatMsgInfoItemBase {
 public:
  // The option kinds, 1 to 15, in the order the section lists them.
  enum OptionKind {
    kOptionAlertOn = 1,
    kOptionAlertOff = 2,
    kOptionAcceptContact = 3,
    kOptionAddContact = 4,
    kOptionRemoveContact = 5,
    kOptionBlock = 6,
    kOptionUnblock = 7,
    kOptionAddMembers = 8,
    kOptionEdit = 9,
    kOptionManageMembers = 10,
    kOptionPostingPermission = 11,
    kOptionDelete = 12,
    kOptionLeave = 13,
    kOptionRemoveThisContact = 14,
    kOptionDeleteChat = 15,
  };
  // The colours the controller draws the options in: the two that cannot be undone in red.
  static constexpr DWORD kColorOption = 0xFF0E71EB;
  static constexpr DWORD kColorDestructiveOption = 0xFFE02828;
  static constexpr int kRowHeight = 32;
  // A contact's name in a confirmation is cut after this many characters.
  static constexpr int kMaxConfirmNameLength = 32;

  CChatMsgInfoMoreOptionItem(DuiLib::CPaintManagerUI* manager,
                             DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoMoreOptionItem() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool Select(bool select = true) override;
  void TakeFocus(bool fromStart) override;
  bool HasFocusedChild() const override;
  bool IsItemFocused() const override;

  void SetSink(IChatMsgInfoMoreOptionItemSink* sink) { m_sink = sink; }
  void SetAccEventSink(IChatMsgInfoAccEventSink* sink) { m_keySink = sink; }
  void SetOptionKind(int kind) { m_optionKind = kind; }
  int GetOptionKind() const { return m_optionKind; }
  // A channel's options name the channel (edit, leave, delete); other chats' name the chat.
  void SetChannel(bool channel) { m_channel = channel; }
  // Shows the text of the option kind; a text wider than the button can show becomes its
  // tooltip, so the whole command can still be read.
  void UpdateText();
  DuiLib::CButtonUI* GetOptionButton() const { return m_pOptionButton; }

  // The text id of an option kind (kinds 9, 13 and 15 by the channel flag); 0 outside 1 to
  // 15.
  static UINT OptionTextId(int kind, bool channel);

 private:
  friend class ChatMsgInfoMoreOptionItemTestApi;

  // A contact's name as a confirmation names it: at most 32 characters, then "...", never
  // half of a character made of a surrogate pair.
  static Vrel::CStringW CutConfirmName(const Vrel::CStringW& name);

  void BindControls();
  bool OnButtonNotify(void* param);

  DuiLib::CButtonUI* m_pOptionButton = nullptr;  // owned by the row's tree
  IChatMsgInfoMoreOptionItemSink* m_sink = nullptr;
  IChatMsgInfoAccEventSink* m_keySink = nullptr;
  int m_optionKind = 0;
  bool m_channel = false;
};
