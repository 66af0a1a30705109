/*
 * Builds a list row from a layout resource and lets its owner switch the row's state text, waiting
 * animation and height. The constructor looks up the two child controls; DoInit looks them up
 * again and starts an animation asked for earlier. A child the layout lacks stays null, and the
 * setters then skip it.
 */
#include "chat/messages/MsgLoadingItem.h"

#include "chat/ResourceIds.h"
#include "controls/DebugLine.h"
#include "duilib/DialogBuilder.h"
#include "duilib/GifImageUI.h"
#include "duilib/LabelUI.h"

namespace {

constexpr DWORD kMsgLoadingTextColor = 0xFF232333;

}  // namespace

CMsgLoadingItem::CMsgLoadingItem(DuiLib::CPaintManagerUI* pManager,
                                 DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutMsgLoadingItem), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CMsgLoadingItem", u"the loading row's layout is missing; it shows nothing");
  BindControls();
}

CMsgLoadingItem::~CMsgLoadingItem() = default;

void CMsgLoadingItem::BindControls() {
  DuiLib::CControlUI* text = FindSubControl(u"lb_state_text");
  DuiLib::CControlUI* waiting = FindSubControl(u"gif_waiting");
  // GetInterface answers by control class, so a child with the right name but another class also
  // ends as null.
  m_pStateText = text ? static_cast<DuiLib::CLabelUI*>(text->GetInterface(u"Label")) : nullptr;
  m_pWaiting =
      waiting ? static_cast<DuiLib::CGifImageUI*>(waiting->GetInterface(u"GifImage")) : nullptr;
}

void CMsgLoadingItem::DoInit() {
  DuiLib::CListContainerElementUI::DoInit();
  BindControls();
  // Asked to play before the row had a window: its frames start now.
  if (m_pWaiting && m_animate && m_pWaiting->IsVisible()) m_pWaiting->Play();
}

DuiLib::CDuiString CMsgLoadingItem::GetAccText() const {
  // A hidden text reads as empty, without a lone line break; a shown "Loading" reads as that word
  // plus the break.
  if (!m_pStateText || !m_pStateText->IsVisible()) return DuiLib::CDuiString();
  DuiLib::CDuiString text = m_pStateText->GetText();
  text += u"\r\n";
  return text;
}

void CMsgLoadingItem::SetLoadingState(bool showText, bool showAnimation, int height) {
  // Kept even when there is no animation control, because DoInit reads it after binding again.
  m_animate = showAnimation;
  if (m_pStateText) m_pStateText->SetVisible(showText);
  if (m_pWaiting) {
    m_pWaiting->SetVisible(showAnimation);
    if (showAnimation) m_pWaiting->Play();
    else m_pWaiting->Stop();
  }
  SetFixedHeight(height);
}

void CMsgLoadingItem::SetLoadingText(const Vrel::CStringW& text) {
  if (m_pStateText) m_pStateText->SetText(text.GetString());
}

void CMsgLoadingItem::UpdateTextColor() {
  if (m_pStateText) m_pStateText->SetTextColor(kMsgLoadingTextColor);
}
