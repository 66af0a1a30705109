// The more-options row: the option kind's text, a tooltip when the button cuts it, and the
// click and keys it hands to the panel's controller.

#include "chat/info/items/ChatMsgInfoMoreOptionItem.h"

#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "chat/info/items/IChatMsgInfoMoreOptionItemSink.h"
#include "controls/DebugLine.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"

// Builds the row from its layout, keeps a handler on its one button, and turns that button's
// notifications into calls on the sink. The setters merely store the option kind and the channel
// flag; UpdateText turns them into the visible text, so it has to be called after either changes.
// The constructor and DoInit both bind through BindControls, which detaches the handler before
// attaching it. Key presses are offered to the key sink before the base class sees them, and
// selecting the row or giving it the focus ends at the button.
CChatMsgInfoMoreOptionItem::CChatMsgInfoMoreOptionItem(DuiLib::CPaintManagerUI* manager,
                                                       DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatInfoMoreOptionItem), u"XML", callback,
                      manager, this))
    WriteDebugLine(u"CChatMsgInfoMoreOptionItem", u"the row's layout is missing; it shows nothing");
  // Bound at once as well, so the controller may set the text before the row joins its list.
  BindControls();
  SetFixedHeight(kRowHeight);
}

CChatMsgInfoMoreOptionItem::~CChatMsgInfoMoreOptionItem() {
  // The base class's destructor runs after this one, so the button in the row's tree can still be
  // reached here to drop the handler that points at this object.
  if (m_pOptionButton)
    m_pOptionButton->OnNotify -=
        DuiLib::MakeDelegate(this, &CChatMsgInfoMoreOptionItem::OnButtonNotify);
}

LPCTSTR CChatMsgInfoMoreOptionItem::GetClass() const { return u"ChatMsgInfoMoreOptionItem"; }

LPVOID CChatMsgInfoMoreOptionItem::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CDuiString(name) == u"ChatMsgInfoMoreOptionItem") return this;
  return CChatMsgInfoItemBase::GetInterface(name);
}

void CChatMsgInfoMoreOptionItem::BindControls() {
  DuiLib::CControlUI* control = FindSubControl(u"btn_more_option");
  auto* button =
      control ? static_cast<DuiLib::CButtonUI*>(control->GetInterface(u"Button")) : nullptr;
  // Detached while the pointer still names the earlier button. If the lookup above found nothing,
  // the pointer becomes null below and the methods that use the button do nothing.
  if (m_pOptionButton)
    m_pOptionButton->OnNotify -=
        DuiLib::MakeDelegate(this, &CChatMsgInfoMoreOptionItem::OnButtonNotify);
  m_pOptionButton = button;
  // Initialising again (the row moved to another list) must not attach the handler twice.
  if (m_pOptionButton)
    m_pOptionButton->OnNotify +=
        DuiLib::MakeDelegate(this, &CChatMsgInfoMoreOptionItem::OnButtonNotify);
}

void CChatMsgInfoMoreOptionItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  BindControls();
  SetFixedHeight(kRowHeight);
}

UINT CChatMsgInfoMoreOptionItem::OptionTextId(int kind, bool channel) {
  switch (kind) {
    case kOptionAlertOn: return chat_res::kStringMoreOptionAlertOn;
    case kOptionAlertOff: return chat_res::kStringMoreOptionAlertOff;
    case kOptionAcceptContact: return chat_res::kStringMoreOptionAcceptContact;
    case kOptionAddContact: return chat_res::kStringMoreOptionAddContact;
    case kOptionRemoveContact: return chat_res::kStringMoreOptionRemoveContact;
    case kOptionBlock: return chat_res::kStringMoreOptionBlock;
    case kOptionUnblock: return chat_res::kStringMoreOptionUnblock;
    case kOptionAddMembers: return chat_res::kStringMoreOptionAddMembers;
    case kOptionEdit:
      return channel ? chat_res::kStringMoreOptionEditChannel : chat_res::kStringMoreOptionEditChat;
    case kOptionManageMembers: return chat_res::kStringMoreOptionManageMembers;
    case kOptionPostingPermission: return chat_res::kStringMoreOptionPostingPermission;
    case kOptionDelete: return chat_res::kStringMoreOptionDelete;
    case kOptionLeave:
      return channel ? chat_res::kStringMoreOptionLeaveChannel
                     : chat_res::kStringMoreOptionLeaveChat;
    case kOptionRemoveThisContact: return chat_res::kStringMoreOptionRemoveThisContact;
    case kOptionDeleteChat:
      return channel ? chat_res::kStringMoreOptionDeleteChannel
                     : chat_res::kStringMoreOptionDeleteChat;
    // UpdateText takes 0 as no text, which is also what a new row gets, since its kind starts at
    // 0.
    default: return 0;
  }
}

Vrel::CStringW CChatMsgInfoMoreOptionItem::CutConfirmName(const Vrel::CStringW& name) {
  // A name of exactly 32 units comes back whole. One of 33 is cut to at most 32 and gains three
  // dots, so the result can be longer than the name was.
  if (name.GetLength() <= kMaxConfirmNameLength) return name;
  Vrel::CStringW cut = module_res::TextHead(name, kMaxConfirmNameLength);
  cut += u"...";
  return cut;
}

void CChatMsgInfoMoreOptionItem::UpdateText() {
  if (!m_pOptionButton) return;
  const UINT textId = OptionTextId(m_optionKind, m_channel);
  const Vrel::CStringW text = textId ? module_res::Text(textId) : Vrel::CStringW();
  m_pOptionButton->SetText(text.GetString());
  DuiLib::CPaintManagerUI* manager = m_pOptionButton->GetManager();
  // Without a manager there is no device context to measure with: the text is already set, but the
  // tooltip stays as it was.
  if (!manager) return;
  const SIZE measured = DuiLib::CRenderEngine::NewGetTextSize(
      manager->GetPaintDC(), manager, text.GetString(), m_pOptionButton->GetFont(),
      m_pOptionButton->GetTextStyle(), RECT{0, 0, 9999, 9999});
  // The text is measured in pixels, the maximum width is the layout's.
  const bool cut = manager->GetDPIObj()->ToPixel(m_pOptionButton->GetMaxWidth()) < measured.cx;
  // At 150 percent scaling a maximum width of 200 becomes 300 pixels: a text 310 wide gets the
  // tooltip, one of exactly 300 does not. It is set in both cases, so the tooltip of an earlier,
  // longer text does not stay behind.
  m_pOptionButton->SetToolTip(cut ? text.GetString() : u"");
}

bool CChatMsgInfoMoreOptionItem::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pOptionButton) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    // The kind is read at the click, so a row whose kind was changed reports the new one.
    if (m_sink) m_sink->OnOptionClicked(m_optionKind);
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    // The focus can reach a button that is scrolled out of view, so the row is brought into sight.
    EnsureVisible();
  }
  // Others listening to the button still hear of it.
  return true;
}

void CChatMsgInfoMoreOptionItem::DoEvent(DuiLib::TEventUI& event) {
  // Both results that return here keep the key from the base class; any other event, or a key that
  // was not sent, goes on to it.
  switch (RouteKeyDown(event, m_keySink)) {
    case KeyRoute::kSent:
    case KeyRoute::kNoListBody: return;
    case KeyRoute::kNotKeyDown:
    case KeyRoute::kNotSent: break;
  }
  CChatMsgInfoItemBase::DoEvent(event);
}

bool CChatMsgInfoMoreOptionItem::Select(bool select) {
  const bool done = CChatMsgInfoItemBase::Select(select);
  // The focus moves after the base has done its selecting, and the answer is the base's even when
  // there is no button. Unselecting leaves the focus where it is.
  if (select && m_pOptionButton) m_pOptionButton->SetFocus();
  return done;
}

// One control takes the focus here, so the direction it comes from makes no difference.
void CChatMsgInfoMoreOptionItem::TakeFocus(bool) { Select(true); }

bool CChatMsgInfoMoreOptionItem::HasFocusedChild() const {
  return m_pOptionButton && m_pOptionButton->IsFocused();
}

bool CChatMsgInfoMoreOptionItem::IsItemFocused() const { return HasFocusedChild(); }
