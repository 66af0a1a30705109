#pragma once
// The chat info panel's notifications section, one row: which messages notify (all, private,
// nothing), a check box for the unread badge of followed threads, and the button that mutes
// or unmutes the chat. The row shows what the controller sets and reports what the user
// chooses; the controller writes the choices to the chat's settings.

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "controls/MuteSessionTooltipHandler.h"

class IChatMsgInfoAccEventSink;
class IChatMsgInfoNotificationsItemSink;
namespace DuiLib {
class CButtonUI;
class CCheckBoxUI;
class CContainerUI;
class CLabelUI;
class COptionUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatMsgInfoNotificationsItem final : public CChatMsgInfoItemBase {
 public:
  // The notify levels the sink hears and SelectLevel takes.
  enum Level { kLevelAll = 1, kLevelPrivate = 2, kLevelNothing = 3 };

  CChatMsgInfoNotificationsItem(DuiLib::CPaintManagerUI* manager,
                                DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoNotificationsItem() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  // The three options get a group of their own in every window the row joins.
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  // From above the check box takes the focus, from below the selected option.
  void TakeFocus(bool fromStart) override;
  // The check box or one of the options; the mute button is no stop of the panel's keys.
  bool HasFocusedChild() const override;
  bool IsItemFocused() const override;

  void SetSink(IChatMsgInfoNotificationsItemSink* sink) { m_sink = sink; }
  void SetAccEventSink(IChatMsgInfoAccEventSink* sink) { m_keySink = sink; }
  // Selects the option of a level (1 to 3) without reporting it; other values change nothing.
  void SelectLevel(int level);

 private:
  // The selected level, 0 while none is.
  int GetSelectedLevel() const;

 public:
  // Records the chat's kind and state and names the mute button after them.
  void SetMuteState(bool channel, bool muted);

 private:
  bool IsMuted() const { return m_muted; }
  bool IsChannel() const { return m_channel; }

 public:
  // The controller sets the check box without notification through it.
  DuiLib::CCheckBoxUI* GetBadgeCheckBox() const { return m_pBadgeCheck; }

 private:
  const CMuteSessionTooltipHandler& GetMuteTooltip() const { return m_muteTooltip; }

 public:
  // Sizes every label of the row to its text at the row's width, and the row to their sum.
  void RecalcHeight();

 private:
  friend class ChatMsgInfoNotificationsItemTestApi;

  void BindControls();
  void SetTexts();
  void Subscribe(bool subscribe);
  bool OnControlNotify(void* param);
  bool OnRowSize(void* param);
  void RecalcHeightAt(int rowWidth);
  void SetLayoutHeight();
  DuiLib::COptionUI* OptionOfLevel(int level) const;
  DuiLib::COptionUI* SelectedOption() const;
  void FocusSelectedOption();

  DuiLib::CContainerUI* m_pContainer = nullptr;  // the controls are owned by the row's tree
  DuiLib::COptionUI* m_pOptionAll = nullptr;
  DuiLib::COptionUI* m_pOptionPrivate = nullptr;
  DuiLib::COptionUI* m_pOptionNothing = nullptr;
  DuiLib::CLabelUI* m_pBadgeLabel = nullptr;
  DuiLib::CCheckBoxUI* m_pBadgeCheck = nullptr;
  DuiLib::CLabelUI* m_pPushLabel = nullptr;
  DuiLib::CButtonUI* m_pMuteButton = nullptr;
  bool m_muted = false;
  bool m_channel = true;
  CMuteSessionTooltipHandler m_muteTooltip;
  bool m_subscribed = false;
  bool m_sizing = false;
  IChatMsgInfoNotificationsItemSink* m_sink = nullptr;
  IChatMsgInfoAccEventSink* m_keySink = nullptr;
};
