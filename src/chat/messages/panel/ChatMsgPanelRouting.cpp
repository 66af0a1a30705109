// Where the notifications of the panel's controls go, the tool bar's labels that fold away
// when the bar is too narrow for them, and the encryption icon's tooltip.

#include "chat/messages/panel/ChatMsgPanel.h"

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ISessionService.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "duilib/HighDpi.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIDefine.h"
#include "host/IYLPTAppAPI.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char16_t kRoutingAsyncPrefix[] = u"asyncop_";
constexpr WCHAR kRoutingAsyncDockInOut[] = u"asyncop_dock_in_out";
// The app module's page for a contact the messenger bars.
constexpr WPARAM kRoutingBarredContactPage = 13;
constexpr int kRoutingFoldedToolWidth = 24;
constexpr int kRoutingEncryptionTipWidth = 180;

// A labelled tool and its label.
struct RoutingToolLabel {
  DuiLib::CControlUI* button;
  UINT text;
};

}  // namespace

bool CChatMsgPanel::RouteNotify(DuiLib::TNotifyUI& msg) {
  DuiLib::CControlUI* sender = msg.pSender;
  if (!sender || !GetSessionService()) return true;
  if (RouteHeaderNotify(msg)) return true;
  const std::u16string_view type = msg.sType.View();
  if (type == DUI_MSGTYPE_RETURN) {
    if (sender == m_pInput) OnInputReturn();
    return true;
  }
  if (type == DUI_MSGTYPE_LINK)
    return sender == m_pFakeInputLink ? OnFakeInputLink(msg.wParam) : true;
  if (type == DUI_MSGTYPE_TEXTCHANGED) {
    if (sender == m_pInput) {
      OnInputTextChanged();
    } else if (sender == m_pPinRichEdit) {
      FitPinnedText();
      FitPinnedBar();
    }
  } else if (type == DUI_MSGTYPE_VALUECHANGED) {
    if (sender == m_pAddToChatBox) UpdateSessionControls();
  } else if (type == DUI_MSGTYPE_KILLFOCUS) {
    if (sender == m_pOptionsBar) ShowDockButton(false);
  } else if (type == DUI_MSGTYPE_CLICK) {
    return RouteClick(msg);
  } else if (type == DUI_MSGTYPE_TIMER) {
    OnPanelTimer(msg);
  } else if (type.starts_with(kRoutingAsyncPrefix)) {
    if (sender == this)
      if (CChatMsgController* controller = GetMsgController())
        controller->OnAsyncOperation(Vrel::CStringW(msg.sType.GetData()), msg.wParam, msg.lParam);
  } else if (type == DUI_MSGTYPE_RICHEDITREQSIZE) {
    // The compose box asks for a new height as its content grows or shrinks.
    if (sender == m_pInput) FitComposeHeight();
    else if (sender == m_pEmojiDownloadTip)
      OnEmojiDownloadTipSize(reinterpret_cast<const RECT*>(msg.lParam));
  } else if (type == DUI_MSGTYPE_SEPAREADRAG) {
    if (sender == m_pWholeInput) {
      // The user dragged the compose area's edge: the height is kept for every chat, written
      // once the dragging has rested for a moment.
      m_nInputHeight = m_pWholeInput->GetFixedHeight();
      if (CChatUIManager* chat = GetChatUIManager()) chat->SaveEditBoxHeightLater(m_nInputHeight);
    }
  }
  return true;
}

bool CChatMsgPanel::RouteClick(DuiLib::TNotifyUI& msg) {
  if (msg.pSender == m_pBtnEmojiDownload || msg.pSender == m_pBtnCancelEmojiDownload)
    return OnEmojiDownloadBarClick(msg.pSender);
  if (msg.pSender == m_pCancelAddToChat) {
    // Leaving the new-chat page destroys this panel with its button, so it happens after the
    // click has been handled.
    if (CChatUIManager* chat = GetChatUIManager())
      PostMethodInvoke(chat, &CChatUIManager::CloseNewChatPage);
    return false;
  }
  if (msg.pSender == m_pBtnDockInOut) {
    // The chat moves to another window, with this panel: that happens once the click is over.
    if (m_pPaintManager) m_pPaintManager->SendNotify(this, kRoutingAsyncDockInOut, 0, 0, true);
    return false;
  }
  if (msg.pSender == m_pPinContentMore) {
    OnPinnedMoreClick();
  } else if (msg.pSender == m_pBtnUpload) {
    // The computer stays offered while the compose box has room for another attachment.
    const bool roomLeft =
        m_pFilesContainer && m_pFilesContainer->GetCount() < CChatInputBoxHelper::kMaxAttachments;
    ShowUploadMenu(m_pBtnUpload, Vrel::CStringW(), false, roomLeft);
  } else if (msg.pSender == m_pBtnCodeSnippet) {
    OnCodeSnippetClick();
  } else if (msg.pSender == m_pBtnMeet) {
    OnMeetButtonClick();
  } else if (msg.pSender == m_pBtnMeetOption) {
    ShowMeetOptionMenu();
  } else if (msg.pSender == m_pBtnScreenShotOption) {
    ShowScreenCaptureMenu();
  } else if (msg.pSender == m_pBtnRoomNewChatScreen || msg.pSender == m_pBtnRoomMeet) {
    StartMeeting(IsMeetVideoOn());
  } else if (msg.pSender == m_pBtnOneChatNewScreen) {
    OnOneChatNewScreenClick();
  } else if (msg.pSender == m_pBtnUnreadMsgDown) {
    OnUnreadDownClick();
  } else if (msg.pSender == m_pBtnUnreadMsgUp) {
    OnUnreadUpClick();
  } else if (msg.pSender == m_pBtnMarkAsUnread) {
    ResetListMarks();
    JumpToMarkedUnread();
  } else if (msg.pSender == m_pBtnJumpToRecentMsgs) {
    ResetListMarks();
    RequestScrollToLatest(true);
  } else if (msg.pSender == m_pBtnJumpToLatest) {
    m_bHintShown = 0;
    ResetListMarks();
    JumpToLatest();
    UpdateNewMessagesTip(true);
  } else if (msg.pSender == m_pBtnJumpToFirstUnread) {
    // The list goes to the separator above the first unread message, which the button
    // offered while it lay above the visible rows.
    m_bHintShown = 0;
    ResetListMarks();
    RequestScrollToHint(false);
    UpdateNewMessagesTip(true);
    return false;
  }
  return true;
}

// The code snippet tool writes a new snippet for the chat in the edit window; without the
// code editor it opens the editor's download window, which opens the edit window once the
// editor is installed. In the new-chat page the button stays disabled: the page takes no
// package while its chat has no id.
void CChatMsgPanel::OnCodeSnippetClick() {
  if (!CheckNewChatRecipient() || !m_pPaintManager || m_strSessionId.IsEmpty()) return;
  if (!GetSourceCodeEditMgr().EnsureLoaded()) {
    CYLWndContainer::GetInstance()->ShowCodeSnippetDownloadWnd(
        m_pPaintManager->GetPaintWindow(), m_strSessionId, Vrel::CStringW(), Vrel::CStringW());
    return;
  }
  CYLWndContainer::GetInstance()->ShowCodeSnippetEditWnd(
      m_pPaintManager->GetPaintWindow(), CCodeSnippetEditWnd::kModeNew, m_strSessionId,
      Vrel::CStringW(), Vrel::CStringW(), Vrel::CStringW(), Vrel::CStringW(), Vrel::CStringW(),
      nullptr);
}

// The notice in place of the compose box carries one of two links: the barred contact's, for
// which the app module opens its page, and the contact request's, which the user may accept.
bool CChatMsgPanel::OnFakeInputLink(WPARAM index) {
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(m_pFakeInputLink);
  if (!label || index > static_cast<WPARAM>(INT_MAX)) return false;
  const DuiLib::CDuiString content = label->GetLinkContent(static_cast<int>(index));
  if (content.IsEmpty()) return false;
  const Vrel::CStringW link(content.GetData());
  if (link.CompareNoCase(module_res::Text(chat_res::kStringNoticeBarredLink)) == 0) {
    if (IYLPTAppAPI* app = GetPTAppAPI())
      app->ShowOwnedDialog(m_pPaintManager->GetPaintWindow(), kRoutingBarredContactPage, 0);
  } else if (link.CompareNoCase(module_res::Text(module_res::kStringContactAccept)) == 0) {
    if (ISessionService* service = GetSessionService())
      service->AskAcceptContactRequest(m_strSessionId.GetString());
  }
  return true;
}

// ---- the tool bar's labels ----

bool CChatMsgPanel::OnActionBarSize(void*) {
  DuiLib::CControlUI* const tools[] = {m_pBtnScreenShot,  m_pBtnUpload,           m_pBtnRecordVoice,
                                       m_pBtnCodeSnippet, m_pBtnScreenShotOption, m_pBtnSendEmoji};
  if (!IsVisible() || !m_pActionBar || !m_pPaintManager ||
      std::find(std::begin(tools), std::end(tools), nullptr) != std::end(tools))
    return false;
  // Widths are compared in layout units, so the bar folds at the same place at every scale.
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  const RECT bar = m_pActionBar->GetPos();
  const int width = dpi->ToLogic(static_cast<int>(bar.right - bar.left));
  if (m_nToolbarFullWidth != 0) {
    if (m_nToolbarFullWidth <= width) {
      m_nToolbarFullWidth = 0;
      SetToolLabelsShown(true);
    }
    return true;
  }
  int needed = 0;
  for (DuiLib::CControlUI* tool : tools) {
    if (!tool->IsNativeVisible()) continue;
    const RECT padding = tool->GetPadding();
    // A label that sizes itself to its text asks for its text's width.
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(tool);
    const int own = label && label->IsAutoWidth() ? dpi->ToLogic(label->EstimateSize({0, 0}).cx)
                                                  : tool->GetFixedWidth();
    needed += static_cast<int>(padding.left + padding.right) + own;
  }
  // A bar of no width is not laid out yet: it says nothing about the room the labels have.
  if (width >= 1 && needed > width) {
    SetToolLabelsShown(false);
    m_nToolbarFullWidth = needed;
  }
  return true;
}

// Folded, the four labelled tools are icons of one size that tell their labels as tooltips;
// unfolded, they size themselves to their labels again.
void CChatMsgPanel::SetToolLabelsShown(bool shown) {
  const RoutingToolLabel tools[] = {{m_pBtnScreenShot, chat_res::kStringScreenshot},
                                    {m_pBtnUpload, chat_res::kStringUploadFile},
                                    {m_pBtnRecordVoice, chat_res::kStringRecordVoice},
                                    {m_pBtnCodeSnippet, chat_res::kStringCodeSnippet}};
  for (const RoutingToolLabel& tool : tools) {
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(tool.button);
    if (!label) continue;
    const Vrel::CStringW text = module_res::Text(tool.text);
    label->SetText(shown ? text : Vrel::CStringW());
    label->SetAutoWidth(shown);
    if (!shown) label->SetFixedWidth(kRoutingFoldedToolWidth);
    label->SetToolTip(shown ? Vrel::CStringW() : text);
  }
}

// ---- the encryption icon ----

bool CChatMsgPanel::OnEncryptionIconEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_pEncryptionIcon || event->pSender != m_pEncryptionIcon) return true;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (event->Type == DuiLib::UIEVENT_MOUSEENTER)
    container->ShowNewTooltip(m_pEncryptionIcon, m_strEncryptionTip, kRoutingEncryptionTipWidth, 0,
                              false, Vrel::CStringW(), nullptr, false);
  else if (event->Type == DuiLib::UIEVENT_MOUSELEAVE) container->HideNewTooltip();
  return true;
}
