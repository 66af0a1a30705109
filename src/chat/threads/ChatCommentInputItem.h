#pragma once
// The reply box under a thread: collapsed, a one-line reply button beside a plus avatar;
// open, the user's avatar, a rich edit with the compose box's behaviour, the attachment strip
// and the tools (emoji, files, screenshot, voice, code snippet). Return sends the reply into
// the thread. The owning thread item creates it, shows and hides it and asks whether it is in
// use. UI thread only.
//
// Building, height and the tools live in ChatCommentInputItem.cpp; focus, idle and the draft
// in ChatCommentInputItemFocus.cpp; sending in ChatCommentInputItemSend.cpp; voice recording
// in ChatCommentInputItemVoice.cpp.

#include <cstdint>
#include <memory>
#include <vector>

#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/FontStyleRanges.h"
#include "duilib/ContainerUI.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CPaintManagerUI;
class CRichEditUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
namespace Skarn {
class CNewAvatarUI;
}
class CAudioWaveDiagramProgressUI;
class CMessageThreadItem;
class CSessionEditInputHandler;
class ChatCommentInputItemTestApi;

class CChatCommentInputItem : public DuiLib::CContainerUI {
 public:
  static constexpr UINT kKillFocusDelayMs = 500;
  static constexpr UINT kTextChangeDelayMs = 200;
  static constexpr UINT kFocusLeaveDelayMs = 50;
  static constexpr UINT kVoiceTickMs = 100;
  static constexpr int64_t kMaxRecordMs = 60000;
  static constexpr int kMinHeight = 30;
  // Voice stop modes.
  static constexpr int kStopKeep = 0;
  static constexpr int kStopCancel = 1;
  static constexpr int kStopSend = 2;

  CChatCommentInputItem(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback,
                        const Vrel::CStringW& sessionId, const Vrel::CStringW& threadId);
  ~CChatCommentInputItem() override;
  CChatCommentInputItem(const CChatCommentInputItem&) = delete;
  CChatCommentInputItem& operator=(const CChatCommentInputItem&) = delete;

  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoInit() override;
  void ReLayout(int oldScale, int newScale) override;
  void ReLayoutSelf(int oldScale, int newScale) override;

  void SetOwner(CMessageThreadItem* owner) { m_pOwner = owner; }
  CMessageThreadItem* GetOwner() const { return m_pOwner; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  const Vrel::CStringW& GetThreadId() const { return m_threadId; }
  DuiLib::CRichEditUI* GetEdit() const { return m_pEdit; }
  CChatInputBoxHelper& GetInputBoxHelper() { return m_inputBoxHelper; }

  // ---- called by the thread item, the list helper and the message panel ----
  void RefreshMyAvatar();
  void UpdateToolButtons();
  void OpenEditor(bool focus, bool viaHolder);
  void FocusInput();
  void RemoveInputFocus();
  bool HasFocusWithin() const;
  bool IsInUse(bool ignoreOwner) const;
  bool IsToolButtonFocused() const;
  void SetToolsKeyboardEnabled(bool enabled);
  void InsertNewLine();
  void OnInputCommand(int code);
  void SendReply(int& handled);
  int StopVoiceRecording(int mode);
  void InsertMention(const Vrel::CStringW& jid);
  void AttachFile(int ignored, const Vrel::CStringW& path);

 private:
  // The edit row shows (the editor is open).
  bool IsEditorShown() const;

 public:
  // ---- the draft ----
  Vrel::CStringW GetInputText() const;
  void SetInputText(const Vrel::CStringW& text);
  void GetDraftStyles(const Vrel::CStringW& text, FontStyleMaskMap& out) const;
  void ApplyTextStyles(const FontStyleMaskMap& styles);
  // The style kind an attachment of this kind and path is kept under in a draft; 0 when the
  // kind is kept without one.
  static int64_t DraftAttachmentKind(int kind, const Vrel::CStringW& path);

  // ---- sending ----
  // Answers whether the library should take the key: false after a refused permission.
  bool OnReturnPressed();
  bool SendTextReply(const Vrel::CStringW& text, const std::vector<UINT>& emojiIds,
                     bool attachments);
  Vrel::CStringW GetCheckText() const;
  // The held check's decision came: the box no longer holds its id.
  void ClearPendingCheckId() { m_pendingCheckId.Empty(); }

 private:
  const Vrel::CStringW& GetPendingCheckId() const { return m_pendingCheckId; }

 public:
  // ---- voice ----
  bool StartVoiceRecording();
  void OnVoiceRecordTick();
  void UpdateVoiceRecordView(bool show, bool stopped, int64_t elapsedMs, int level);
  bool IsVisibleInList() const;

 private:
  friend class ChatCommentInputItemTestApi;

  bool IsRecording() const { return !m_recordingPath.IsEmpty(); }

  void BindControls();
  void AddDelegates();
  void RemoveDelegates();
  void CreateInputHandler();
  void AdjustHeight();
  void ShowEditArea();
  void UpdateInputFrame();
  void SetReplyButtonHot(bool hot);
  void CollapseIfIdle();
  void StartScreenshot();
  void PickFiles();
  void OpenCodeSnippetEditor();
  void OnTimer(Vrel::CTimerID* timer);
  void OnTextChanged(bool fromTextChange);
  bool OnSizeEvent(void* param);
  bool OnReplyButtonNotify(void* param);
  bool OnEditNotify(void* param);
  bool OnRecordPanelSize(void* param);
  bool OnToolButtonClick(void* param);
  bool OnFocusHolderEvent(void* param);
  bool OnFileContainerNotify(void* param);
  // The window of the strip comes to the top and the edit takes the focus.
  void BringWindowAndFocusEdit(bool raise);
  bool SendAttachmentItem(DuiLib::CControlUI* control);
  void SendSegments(const Vrel::CStringW& text, bool attachments, bool& sent);
  void FinishSentReply();
  void ReleasePendingCheck();
  int SendVoiceReply();
  void ForgetRecording();
  bool HasFocus(const DuiLib::CControlUI* control) const;

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  DuiLib::CControlUI* m_pAvatarPlus = nullptr;
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CContainerUI* m_pWinInput = nullptr;
  DuiLib::CButtonUI* m_pBtnInput = nullptr;
  DuiLib::CContainerUI* m_pEditRow = nullptr;
  DuiLib::CRichEditUI* m_pEdit = nullptr;
  DuiLib::CControlUI* m_pBtnEmoji = nullptr;
  DuiLib::CControlUI* m_pBtnFile = nullptr;
  DuiLib::CControlUI* m_pBtnRecordVoice = nullptr;
  DuiLib::CControlUI* m_pBtnCodeSnippet = nullptr;
  DuiLib::CControlUI* m_pBtnScreenshot = nullptr;
  DuiLib::CControlUI* m_pFocusHolder = nullptr;
  DuiLib::CContainerUI* m_pInputLayout = nullptr;
  DuiLib::CContainerUI* m_pFileContainer = nullptr;
  DuiLib::CContainerUI* m_pWinRecordVoice = nullptr;
  DuiLib::CControlUI* m_pBtnRecordCancel = nullptr;
  CAudioWaveDiagramProgressUI* m_pRecordProgress = nullptr;
  DuiLib::CLabelUI* m_pLbRecordTime = nullptr;
  DuiLib::CControlUI* m_pBtnRecordSend = nullptr;
  DuiLib::CControlUI* m_pRecordRightPadding = nullptr;

  CChatInputBoxHelper m_inputBoxHelper;
  std::unique_ptr<CSessionEditInputHandler> m_pInputHandler;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_threadId;
  CMessageThreadItem* m_pOwner = nullptr;
  Vrel::CTimerProcStubTemplate<CChatCommentInputItem> m_timerSink;
  Vrel::CTimerID m_killFocusTimer;
  Vrel::CTimerID m_textChangeTimer;
  Vrel::CTimerID m_focusLeaveTimer;
  uint8_t m_focusBeingMoved = 0;
  uint8_t m_textBeingSet = 0;
  uint8_t m_toolRunning = 0;
  uint8_t m_toolDialogOpen = 0;
  Vrel::CStringW m_recordingPath;
  Vrel::CTimerID m_voiceTickTimer;
  int64_t m_recordStartMs = 0;
  int64_t m_recordElapsedMs = 0;
  uint8_t m_initialised = 0;
  uint8_t m_adjustingHeight = 0;
  Vrel::CStringW m_lastText;
  Vrel::CStringW m_pendingCheckId;
};
