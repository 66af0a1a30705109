#pragma once
// The row of a voice message: under the common header, a bubble with the play button, the
// animated voice icon and the clip's length. Pressing asks the list to play the clip (or to
// fetch it first); while the file is fetched a spinner turns, while it plays the button stops
// it and the icon animates.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CGifImageUI;
class CLabelUI;
}  // namespace DuiLib

class CVoiceMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  // The paint manager's timer of the icon's animation and its period.
  static constexpr UINT kVoiceAnimationTimer = 1000;
  static constexpr UINT kVoiceAnimationMs = 500;
  // The row kind its menus are built for.
  static constexpr int kVoiceMenuKind = 4;

  CVoiceMsgItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                  IVoiceMessageItemSink* sink);
  ~CVoiceMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"VoiceMsgItemUI"; }
  int GetItemType() const override { return kItemVoice; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  DuiLib::CDuiString GetText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override;

  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  void SetSenderJid(const Vrel::CStringW& jid) override;
  void RunContentCommand(int command) override;
  int QueryContentCommand(int command) override;
  bool UpdateBubble() override;
  bool IsFocusInside() const override;
  void SetThreadKeyboardEnabled(bool enabled) override;
  void GetContentSize(std::pair<int, int>& size) const override;
  void UpdateView() override {}

  // The message, its text and the clip's length in seconds (a negative length shows 0:00).
  void SetVoiceData(const Vrel::CStringW& messageId, const Vrel::CStringW& text, int seconds);
  // Whether the clip's file is on hand; an active row then plays it at once.
  void SetPlaying(bool fileReady);
  // The failed-send row from the backend's send state of the message.
  void UpdateFailRow();
  // The user's own message: the own bubble, and no hand on the sender's name.
  void SetBubbleMine(bool mine);
  // The list heard that the clip stopped playing: the row goes back to its idle look.
  void RefreshPlayButton();

  IVoiceMessageItemSink* GetSink() const { return m_pSink; }
  bool IsVoiceFileReady() const { return m_fileReady; }
  int GetVoiceSeconds() const { return m_seconds; }
  int GetAnimationFrame() const { return m_frame; }
  // What the row's parts show: the length label, the play button's look and the icon.
  Vrel::CStringW GetDurationText() const;
  bool ShowsStopLook() const;
  // The clip's spoken description: its name and its length in seconds.
  Vrel::CStringW GetVoiceDescription() const;

 private:
  friend class VoiceMsgItemTestApi;

  // Whether the clip plays, the icon's picture and whether the waiting mark shows, read
  // back through the row's test API.
  bool IsVoiceActive() const { return m_active; }
  Vrel::CStringW GetVoiceIconImage() const;
  bool IsWaitingShown() const;

  void BindControls();
  bool OnVoiceNotify(void* param);
  bool OnBubbleNotify(void* param);
  void UpdatePlayLook();
  // Asks the sink to play; true when the request went out.
  bool RequestPlay();

  IVoiceMessageItemSink* m_pSink;
  DuiLib::CControlUI* m_pBody = nullptr;
  DuiLib::CContainerUI* m_pVoiceArea = nullptr;
  DuiLib::CContainerUI* m_pBubble = nullptr;
  DuiLib::CLabelUI* m_pVoiceIcon = nullptr;
  DuiLib::CLabelUI* m_pDuration = nullptr;
  DuiLib::CButtonUI* m_pPlayButton = nullptr;
  DuiLib::CGifImageUI* m_pWaiting = nullptr;
  Vrel::CStringW m_messageId;
  Vrel::CStringW m_messageText;
  bool m_fileReady = false;
  bool m_active = false;
  bool m_mine = false;
  bool m_timerArmed = false;
  int m_seconds = 0;
  int m_frame = 1;
  mutable Vrel::CStringW m_accText;
};
