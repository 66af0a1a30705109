#include "chat/items/VoiceMsgItemUI.h"

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MediaRowParts.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/FileMessageActions.h"
#include "controls/DebugLine.h"
#include "duilib/ButtonUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/GifImageUI.h"
#include "duilib/LabelUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"

namespace {

constexpr int kVoiceFrameCount = 3;

Vrel::CStringW VoiceImage(const WCHAR* name, const WCHAR* tail) {
  Vrel::CStringW image;
  image.Format(u"res='%s' restype='TKIMGRES' %s", name, tail);
  return image;
}

Vrel::CStringW VoiceBubbleImage(const WCHAR* name, bool corners) {
  return VoiceImage(name, corners ? u"corner='15,15,15,15' " : u"");
}

Vrel::CStringW VoiceButtonImage(const WCHAR* name, const WCHAR* tint) {
  Vrel::CStringW image;
  image.Format(u"res='%s%s' restype='TKIMGRES' ", name, tint);
  return image;
}

const WCHAR* VoiceFrameImage(int frame) {
  switch (frame) {
    case 2: return chat_res::kImageVoiceIcon2;
    case 3: return chat_res::kImageVoiceIcon3;
    default: return chat_res::kImageVoiceIcon1;
  }
}

int VoiceOuterWidth(DuiLib::CControlUI* control) {
  const RECT padding = control->GetPadding();
  return control->GetFixedWidth() + padding.left + padding.right;
}

}  // namespace

CVoiceMsgItemUI::CVoiceMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                 DuiLib::IDialogBuilderCallback* callback,
                                 IVoiceMessageItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  m_pBody = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutVoiceMsgItem), u"XML",
                           &builderCallback, pManager);
  if (m_pBody) SetBodyControl(m_pBody);
  else WriteDebugLine(u"CVoiceMsgItemUI", u"the voice message's layout is missing");
  BindControls();
}

CVoiceMsgItemUI::~CVoiceMsgItemUI() {
  // A row that goes while its clip plays stops the clip: nothing else would.
  if (m_pManager && m_timerArmed) m_pManager->KillTimer(this, kVoiceAnimationTimer);
  // The chat manager is asked directly: the list (the sink) may already be gone while its
  // rows are torn down.
  if (m_active && m_fileReady)
    if (IPTUIChatManager* chat = GetPTUIChatManager())
      chat->StopVoiceMessage(GetSessionId().GetString(), m_messageId.GetString());
  const auto handler = DuiLib::MakeDelegate(this, &CVoiceMsgItemUI::OnVoiceNotify);
  if (m_pPlayButton) m_pPlayButton->OnNotify -= handler;
  if (m_pDuration) m_pDuration->OnNotify -= handler;
  if (m_pVoiceIcon) m_pVoiceIcon->OnNotify -= handler;
  if (m_pBubble)
    m_pBubble->OnNotify -= DuiLib::MakeDelegate(this, &CVoiceMsgItemUI::OnBubbleNotify);
}

void CVoiceMsgItemUI::BindControls() {
  if (!m_pBody) return;
  m_pVoiceArea = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_msg");
  m_pBubble = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_msgbk");
  m_pVoiceIcon = FindInMediaBody<DuiLib::CLabelUI>(m_pBody, u"lb_voiceplay");
  m_pDuration = FindInMediaBody<DuiLib::CLabelUI>(m_pBody, u"lb_voicemsg");
  m_pPlayButton = FindInMediaBody<DuiLib::CButtonUI>(m_pBody, u"btn_playvoice");
  m_pWaiting = FindInMediaBody<DuiLib::CGifImageUI>(m_pBody, u"gif_waitingdownload");
  if (m_pBubble)
    m_pBubble->OnNotify += DuiLib::MakeDelegate(this, &CVoiceMsgItemUI::OnBubbleNotify);
  const auto handler = DuiLib::MakeDelegate(this, &CVoiceMsgItemUI::OnVoiceNotify);
  if (m_pVoiceIcon) m_pVoiceIcon->OnNotify += handler;
  if (m_pDuration) m_pDuration->OnNotify += handler;
  if (m_pPlayButton) {
    m_pPlayButton->OnNotify += handler;
    m_pPlayButton->SetKeyboardEnabled(false);
  }
  if (m_pWaiting) {
    m_pWaiting->Stop();
    m_pWaiting->SetVisible(false);
  }
  UpdatePlayLook();
}

void CVoiceMsgItemUI::DoInit() {
  const bool first = !IsInitialised();
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first) return;
  // The bubble stands where the row's one-line summary would.
  if (DuiLib::CControlUI* line = FindSubControl(u"lb_item_line")) line->SetVisible(false);
  UpdateLayout();
}

// ---- filling ----

void CVoiceMsgItemUI::SetVoiceData(const Vrel::CStringW& messageId, const Vrel::CStringW& text,
                                   int seconds) {
  m_messageId = messageId;
  m_messageText = text;
  // The backend's length is unsigned on the wire: a value past 2^31 arrives negative, and no
  // clip is shorter than nothing.
  m_seconds = seconds < 0 ? 0 : seconds;
  if (m_pDuration) m_pDuration->SetText(GetDurationText().GetString());
  UpdateLayout();
  UpdateSendingIndicator();
  if (m_pBubble) Skarn::CAccHelper::SetAccDisplayName(m_pBubble, GetText().GetData());
}

Vrel::CStringW CVoiceMsgItemUI::GetDurationText() const {
  Vrel::CStringW length;
  length.Format(u" %d:%02d", m_seconds / 60, m_seconds % 60);
  return module_res::Text(chat_res::kStringVoiceMessage) + length;
}

void CVoiceMsgItemUI::SetPlaying(bool fileReady) {
  m_fileReady = fileReady;
  if (m_active) m_active = RequestPlay();
  UpdatePlayLook();
}

void CVoiceMsgItemUI::UpdateFailRow() {
  ShowFailedSendRow(IsMessageFailedById(GetSessionId(), m_messageId));
}

void CVoiceMsgItemUI::SetBubbleMine(bool mine) {
  if (auto* name = dynamic_cast<DuiLib::CButtonUI*>(m_pLbSendername)) name->SetHandCursor(!mine);
  m_mine = mine;
  if (!m_pBubble) return;
  if (IsShownAsPinned() || IsHighlighted()) {
    m_pBubble->SetBkImage(VoiceBubbleImage(chat_res::kImageBubblePinned, false).GetString());
  } else {
    const WCHAR* image = mine ? chat_res::kImageBubbleOwn : chat_res::kImageBubbleNormal;
    m_pBubble->SetBkImage(VoiceBubbleImage(image, true).GetString());
  }
  m_pBubble->SetCustomizeAccRole(u"grouping");
}

bool CVoiceMsgItemUI::UpdateBubble() {
  if (!m_pBubble) return false;
  if (IsShownAsPinned() || IsHighlighted()) {
    m_pBubble->SetBkImage(VoiceBubbleImage(chat_res::kImageBubblePinned, false).GetString());
    return true;
  }
  const WCHAR* image = m_mine ? chat_res::kImageBubbleOwn : chat_res::kImageBubbleNormal;
  m_pBubble->SetBkImage(VoiceBubbleImage(image, true).GetString());
  m_pBubble->SetCustomizeAccRole(u"grouping");
  return false;
}

void CVoiceMsgItemUI::SetSenderJid(const Vrel::CStringW& jid) {
  CMessageItemWithHeaderAndAvatar::SetSenderJid(jid);
}

void CVoiceMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  if (!m_pVoiceArea || !m_pBubble || !m_pVoiceIcon || !m_pDuration || !m_pPlayButton) return;
  const int width =
      VoiceOuterWidth(m_pPlayButton) + VoiceOuterWidth(m_pDuration) + VoiceOuterWidth(m_pVoiceIcon);
  if (m_pBubble->GetFixedWidth() != width) m_pBubble->SetFixedWidth(width);
  size = {0, m_pVoiceArea->GetFixedHeight(true)};
  const_cast<CVoiceMsgItemUI*>(this)->SetBubbleMine(m_mine);
}

// ---- playing ----

bool CVoiceMsgItemUI::RequestPlay() {
  return m_pSink && m_pSink->PlayVoice(GetSessionId(), m_messageId, !m_fileReady);
}

bool CVoiceMsgItemUI::OnVoiceNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK) return true;
  if (msg->pSender != m_pPlayButton && msg->pSender != m_pDuration && msg->pSender != m_pVoiceIcon)
    return true;
  if (m_pSink) {
    if (!m_active) {
      m_active = RequestPlay();
    } else if (!m_fileReady) {
      // Pressed again while the file is fetched: the wait ends here, the fetch runs out.
      m_active = false;
    } else if (m_pSink->StopVoice(GetSessionId(), m_messageId)) {
      m_active = false;
    }
  }
  UpdatePlayLook();
  if (m_pPlayButton && m_pPlayButton->IsFocused()) m_pPlayButton->NotifyAccStatusChange();
  return true;
}

void CVoiceMsgItemUI::RefreshPlayButton() {
  m_active = false;
  UpdatePlayLook();
}

bool CVoiceMsgItemUI::ShowsStopLook() const { return m_active && m_fileReady; }

bool CVoiceMsgItemUI::IsWaitingShown() const { return m_pWaiting && m_pWaiting->IsVisible(); }

Vrel::CStringW CVoiceMsgItemUI::GetVoiceIconImage() const {
  return m_pVoiceIcon ? Vrel::CStringW(m_pVoiceIcon->GetBkImage()) : Vrel::CStringW();
}

void CVoiceMsgItemUI::UpdatePlayLook() {
  const bool waiting = m_active && !m_fileReady;
  if (m_pWaiting) {
    if (waiting) m_pWaiting->Play();
    else m_pWaiting->Stop();
    m_pWaiting->SetVisible(waiting);
  }
  const bool playing = ShowsStopLook();
  if (m_pPlayButton) {
    const WCHAR* image = playing ? chat_res::kImageVoiceStop : chat_res::kImageVoicePlay;
    m_pPlayButton->SetBkImage(VoiceButtonImage(image, u"").GetString());
    m_pPlayButton->SetPushedImage(VoiceButtonImage(image, u"|:#FF0B5EBF").GetString());
    m_pPlayButton->SetHotImage(VoiceButtonImage(image, u"|:#FF0C68D5").GetString());
    Skarn::CAccHelper::SetAccDisplayName(
        m_pPlayButton,
        module_res::Text(playing ? chat_res::kStringVoiceStop : chat_res::kStringVoicePlay)
            .GetString());
  }
  if (playing) {
    if (m_pManager && !m_timerArmed)
      m_timerArmed = m_pManager->SetTimer(this, kVoiceAnimationTimer, kVoiceAnimationMs);
    return;
  }
  if (m_pManager && m_timerArmed) m_pManager->KillTimer(this, kVoiceAnimationTimer);
  m_timerArmed = false;
  m_frame = 1;
  if (m_pVoiceIcon)
    m_pVoiceIcon->SetBkImage(
        VoiceImage(chat_res::kImageVoiceIcon3, u"highcontrast_coloradaptive='true'").GetString());
}

void CVoiceMsgItemUI::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_TIMER && event.pSender == this &&
      event.wParam == kVoiceAnimationTimer) {
    m_frame = m_frame % kVoiceFrameCount + 1;
    if (m_pVoiceIcon)
      m_pVoiceIcon->SetBkImage(VoiceImage(VoiceFrameImage(m_frame), u"").GetString());
  }
  CMessageItemWithHeaderAndAvatar::DoEvent(event);
}

// ---- menus and keyboard ----

void CVoiceMsgItemUI::RunContentCommand(int command) {
  if (!m_pSink || !m_pSink->ResetContextMenu()) return;
  m_pSink->ShowContextMenu(GetSessionId(), m_messageId, kVoiceMenuKind, this, Vrel::CStringW(),
                           command, this, 0, POINT{-1, -1});
}

int CVoiceMsgItemUI::QueryContentCommand(int command) {
  if (!m_pSink) return 0;
  return m_pSink->CountContextMenuItems(GetSessionId(), m_messageId, kVoiceMenuKind, this,
                                        Vrel::CStringW(), command);
}

bool CVoiceMsgItemUI::OnBubbleNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->sType == DUI_MSGTYPE_MENU) RunContentCommand(0);
  return true;
}

bool CVoiceMsgItemUI::IsFocusInside() const {
  return CMessageItemWithHeaderAndAvatar::IsFocusInside() ||
         (m_pPlayButton && m_pPlayButton->IsFocused());
}

void CVoiceMsgItemUI::SetThreadKeyboardEnabled(bool enabled) {
  CMessageItemWithHeaderAndAvatar::SetThreadKeyboardEnabled(enabled);
  if (m_pPlayButton) m_pPlayButton->SetKeyboardEnabled(enabled);
}

// ---- what screen readers hear ----

Vrel::CStringW CVoiceMsgItemUI::GetVoiceDescription() const {
  return module_res::Text(chat_res::kStringVoiceMessage) + u"\r\n" +
         module_res::Formatted(chat_res::kStringVoiceSeconds, m_seconds);
}

DuiLib::CDuiString CVoiceMsgItemUI::GetText() const {
  if (!m_pLbMsgtime || !m_pLbSendername || !m_pDuration) return DuiLib::CDuiString();
  Vrel::CStringW text(m_pLbSendername->GetText().GetData());
  text += u" ";
  const Vrel::CStringW tag = GetExternalTagAccText();
  if (!tag.IsEmpty()) text += tag + u" ";
  text += Vrel::CStringW(m_pLbMsgtime->GetText().GetData());
  text += u"\r\n";
  text += GetVoiceDescription();
  text += u"\r\n";
  m_accText = text;
  return DuiLib::CDuiString(text.GetString());
}

DuiLib::CDuiString CVoiceMsgItemUI::GetAccDisplayName() const {
  GetText();
  return DuiLib::CDuiString(m_accText.GetString());
}
