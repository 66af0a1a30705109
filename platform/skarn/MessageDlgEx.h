#pragma once
// The library's own message box: a title, an optional icon, a text with an optional second
// text, and up to two buttons. It never acts on the choice itself: OK reports its command to
// the sink; Cancel, the close box, Esc, any other close and the auto-close time report the
// cancel command. A command of -1 reports nothing. Every report carries the dialog's data
// value and text and the flag 0. The dialog reports at most once, then destroys its window;
// the object stays with whoever created it.

#include "skarn/KUIWindowBaseImpl.h"
#include "skarn/MessageCmdEvent.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Skarn {

enum MsgIconType : int {
  MSG_ICON_NONE = 0,
  MSG_ICON_INFO = 1,
  MSG_ICON_WARNING = 2,
  MSG_ICON_ERROR = 3,
};

class CMessageDlgEx : public CKUIWindowBaseImpl {
 public:
  // A null sink is allowed: the dialog then reports nothing.
  explicit CMessageDlgEx(IMessageCmdEvent* sink);
  ~CMessageDlgEx() override;

  // Texts by string id (0: none, which hides the line or the button) or by text.
  void SetTitle(UINT id);
  void SetTitle(const Vrel::CStringW& text);
  void SetMsgIcon(MsgIconType icon);
  void SetInfo(UINT id);
  void SetInfo(const Vrel::CStringW& text);
  void SetInfoDes(UINT id);
  void SetInfoDes(const Vrel::CStringW& text);
  void SetOkText(UINT id);
  void SetOkText(const Vrel::CStringW& text);
  void SetCancelText(UINT id);
  void SetCancelText(const Vrel::CStringW& text);
  void SetCmdCode(DLG_CMD_CODE code) { m_cmdCode = code; }
  void SetCancelCmdCode(DLG_CMD_CODE code) { m_cancelCmdCode = code; }
  void SetData(INT_PTR data) { m_data = data; }
  void SetData(const Vrel::CStringW& text) { m_dataText = text; }
  // Seconds until the dialog closes by itself as if cancelled; 0 never. Counted from the
  // window's creation, or from this call when the window exists already.
  void SetAutoCloseTime(int seconds);
  // Puts the texts, the icon and the buttons into the window's controls.
  void RefreshUI();

  const Vrel::CStringW& GetTitle() const { return m_title; }
  const Vrel::CStringW& GetInfo() const { return m_info; }
  const Vrel::CStringW& GetInfoDes() const { return m_infoDes; }
  const Vrel::CStringW& GetOkText() const { return m_okText; }
  const Vrel::CStringW& GetCancelText() const { return m_cancelText; }
  MsgIconType GetMsgIcon() const { return m_icon; }
  INT_PTR GetData() const { return m_data; }

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;

 private:
  // Reports the OK or the cancel command once, then destroys the window. Nothing of the
  // object is touched after the sink returns: the sink may delete the dialog.
  void Choose(bool ok);
  void StartAutoCloseTimer();

  IMessageCmdEvent* m_sink = nullptr;
  Vrel::CStringW m_title;
  Vrel::CStringW m_info;
  Vrel::CStringW m_infoDes;
  Vrel::CStringW m_okText;
  Vrel::CStringW m_cancelText;
  MsgIconType m_icon = MSG_ICON_NONE;
  DLG_CMD_CODE m_cmdCode = -1;
  DLG_CMD_CODE m_cancelCmdCode = -1;
  INT_PTR m_data = 0;
  Vrel::CStringW m_dataText;
  int m_autoCloseSeconds = 0;
  bool m_reported = false;
};

}  // namespace Skarn
