// The notifications row: its texts, an option group of its own, its height from its labels'
// texts, the choices it reports, and the Up and Down keys between its controls.

#include "chat/info/items/ChatMsgInfoNotificationsItem.h"

#include <algorithm>
#include <initializer_list>

#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "chat/info/items/IChatMsgInfoNotificationsItemSink.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/OptionUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "vadorar/Guid.h"

namespace {

// What the badge check box shows after its text: the tip icon, in brackets.
constexpr char16_t kNotifyRowBadgeIcon[] =
    u"( <i file='NOTIFICATION_TIP.SVG' restype='TKIMGRES'> )";

}  // namespace

// Drives three notify options, a badge check box and a mute button built from a layout, reporting
// the user's choices to one sink and the arrow keys that leave the row to another. The controls
// are bound first, then given texts and handlers, and the row starts with the height its layout
// states. Once the list gives the row a width, its size event replaces that height with one
// measured from the texts. Two flags guard this: m_subscribed keeps handlers from being attached
// twice, and m_sizing keeps the measuring from entering itself.
CChatMsgInfoNotificationsItem::CChatMsgInfoNotificationsItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatInfoNotificationsItem), u"XML",
                      callback, manager, this))
    WriteDebugLine(u"CChatMsgInfoNotificationsItem",
                   u"the row's layout is missing; it shows nothing");
  // Bound at once as well, so the controller may set the row before it joins its list.
  BindControls();
  SetTexts();
  Subscribe(true);
  SetLayoutHeight();
}

CChatMsgInfoNotificationsItem::~CChatMsgInfoNotificationsItem() { Subscribe(false); }

LPCTSTR CChatMsgInfoNotificationsItem::GetClass() const { return u"ChatMsgInfoNotificationsItem"; }

LPVOID CChatMsgInfoNotificationsItem::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CDuiString(name) == u"ChatMsgInfoNotificationsItem") return this;
  return CChatMsgInfoItemBase::GetInterface(name);
}

// Called from the constructor alone, so the pointers stay the same for the row's life and
// Subscribe detaches from the very controls it attached to. The code that uses them tests for
// null, as the layout may have failed to load.
void CChatMsgInfoNotificationsItem::BindControls() {
  m_pContainer =
      FindNamedControl<DuiLib::CContainerUI>(this, u"container_notifications", u"Container");
  m_pOptionAll = FindNamedControl<DuiLib::COptionUI>(this, u"option_all_messages", u"Option");
  m_pOptionPrivate =
      FindNamedControl<DuiLib::COptionUI>(this, u"option_private_messages", u"Option");
  m_pOptionNothing = FindNamedControl<DuiLib::COptionUI>(this, u"option_nothing", u"Option");
  m_pBadgeLabel = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_unread_message_badge", u"Label");
  m_pBadgeCheck =
      FindNamedControl<DuiLib::CCheckBoxUI>(this, u"chk_show_unread_badge", u"CheckBox");
  m_pPushLabel = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_push_notifications", u"Label");
  m_pMuteButton = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_mute_session", u"Button");
}

void CChatMsgInfoNotificationsItem::SetTexts() {
  const std::pair<DuiLib::COptionUI*, UINT> options[] = {
      {m_pOptionAll, chat_res::kStringNotifyOptionAll},
      {m_pOptionPrivate, chat_res::kStringNotifyOptionPrivate},
      {m_pOptionNothing, chat_res::kStringNotifyOptionNothing}};
  for (const auto& [option, textId] : options) {
    if (!option) continue;
    const Vrel::CStringW text = module_res::Text(textId);
    option->SetText(text.GetString());
    // The accessible name is a second resource string with the option's visible text put into it.
    if (DuiLib::CAccProxyObject* acc = option->GetAccProxyObject())
      acc->SetDisplayName(
          module_res::Formatted(chat_res::kStringNotifyOptionAccName, text.GetString())
              .GetString());
    option->SetCustomizeAccRole(u"whitespace");
  }
  if (m_pBadgeLabel)
    m_pBadgeLabel->SetText(module_res::Text(chat_res::kStringNotifyBadgeLabel).GetString());
  if (m_pPushLabel)
    m_pPushLabel->SetText(module_res::Text(chat_res::kStringNotifyPushLabel).GetString());
  if (m_pBadgeCheck) {
    // The icon's markup goes in as the argument of the resource string, so the string decides
    // where in the text the icon stands.
    const Vrel::CStringW label = module_res::Formatted(chat_res::kStringNotifyBadgeCheck,
                                                       static_cast<LPCTSTR>(kNotifyRowBadgeIcon));
    Vrel::CStringW text;
    text.Format(u"<f 2>%s</f>", label.GetString());
    m_pBadgeCheck->SetText(text.GetString());
    // The visible text holds markup, so the accessible name comes from a string of its own.
    if (DuiLib::CAccProxyObject* acc = m_pBadgeCheck->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(chat_res::kStringNotifyBadgeCheckAccName).GetString());
  }
}

void CChatMsgInfoNotificationsItem::Subscribe(bool subscribe) {
  // Initialising again (the row moved to another list) must not attach the handlers twice.
  if (subscribe == m_subscribed) return;
  m_subscribed = subscribe;
  // Removed in both directions: before adding it leaves room for exactly one handler, and when
  // unsubscribing it is the whole work.
  OnSize -= DuiLib::MakeDelegate(this, &CChatMsgInfoNotificationsItem::OnRowSize);
  if (subscribe) OnSize += DuiLib::MakeDelegate(this, &CChatMsgInfoNotificationsItem::OnRowSize);
  // The casts give the list a single element type, since the pointers are of three classes.
  for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_pOptionAll),
                                      static_cast<DuiLib::CControlUI*>(m_pOptionPrivate),
                                      static_cast<DuiLib::CControlUI*>(m_pOptionNothing),
                                      static_cast<DuiLib::CControlUI*>(m_pBadgeCheck),
                                      static_cast<DuiLib::CControlUI*>(m_pMuteButton)}) {
    if (!control) continue;
    control->OnNotify -=
        DuiLib::MakeDelegate(this, &CChatMsgInfoNotificationsItem::OnControlNotify);
    if (subscribe)
      control->OnNotify +=
          DuiLib::MakeDelegate(this, &CChatMsgInfoNotificationsItem::OnControlNotify);
  }
}

// Sets the texts once more after the base is initialised. Subscribe returns at once here, because
// the constructor has already attached the handlers.
void CChatMsgInfoNotificationsItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  SetTexts();
  Subscribe(true);
}

void CChatMsgInfoNotificationsItem::SetManager(DuiLib::CPaintManagerUI* manager,
                                               DuiLib::CControlUI* parent, bool init) {
  DuiLib::COptionUI* const options[] = {m_pOptionAll, m_pOptionPrivate, m_pOptionNothing};
  // Out of the old window's group first, so joining the new window never adds them to it.
  for (DuiLib::COptionUI* option : options)
    if (option) option->SetGroup(u"");
  // The options have to be without a group while the manager changes, and they join the new one
  // only afterwards. The sequence runs in full even when the manager passed in is the same, so
  // each call ends with a new group name shared by the three options.
  CChatMsgInfoItemBase::SetManager(manager, parent, init);
  // A fresh name: two notifications rows in one window never unselect each other's options.
  const Vrel::CStringW group = Vrel::VrelGUID::GetStr();
  for (DuiLib::COptionUI* option : options)
    if (option) option->SetGroup(group.GetString());
}

// The one place that ties a level to its control. Null means either an unknown level or an option
// the layout did not give, and callers treat both alike. The loops over the levels rely on the
// values running from 1 to 3 without a gap.
DuiLib::COptionUI* CChatMsgInfoNotificationsItem::OptionOfLevel(int level) const {
  switch (level) {
    case kLevelAll: return m_pOptionAll;
    case kLevelPrivate: return m_pOptionPrivate;
    case kLevelNothing: return m_pOptionNothing;
    default: return nullptr;
  }
}

DuiLib::COptionUI* CChatMsgInfoNotificationsItem::SelectedOption() const {
  for (int level = kLevelAll; level <= kLevelNothing; ++level) {
    DuiLib::COptionUI* option = OptionOfLevel(level);
    if (option && option->IsSelected()) return option;
  }
  return nullptr;
}

void CChatMsgInfoNotificationsItem::SelectLevel(int level) {
  // The second argument keeps the change quiet. With a notification, OnControlNotify would report
  // the controller's own setting back to the sink as if the user had chosen it.
  if (DuiLib::COptionUI* option = OptionOfLevel(level)) option->Selected(true, false);
}

int CChatMsgInfoNotificationsItem::GetSelectedLevel() const {
  for (int level = kLevelAll; level <= kLevelNothing; ++level) {
    DuiLib::COptionUI* option = OptionOfLevel(level);
    if (option && option->IsSelected()) return level;
  }
  return 0;
}

void CChatMsgInfoNotificationsItem::SetMuteState(bool channel, bool muted) {
  // Both flags are kept, not just used for the text, because OnControlNotify passes them to the
  // tooltip when the mouse enters the button. A chat that is no channel and is muted, for
  // instance, gets kStringMuteButtonChatMuted.
  m_channel = channel;
  m_muted = muted;
  if (!m_pMuteButton) return;
  const UINT textId =
      channel
          ? (muted ? chat_res::kStringMuteButtonChannelMuted : chat_res::kStringMuteButtonChannel)
          : (muted ? chat_res::kStringMuteButtonChatMuted : chat_res::kStringMuteButtonChat);
  m_pMuteButton->SetText(module_res::Text(textId).GetString());
}

void CChatMsgInfoNotificationsItem::SetLayoutHeight() {
  // The layout's own heights until the texts are measured at the row's width: a row of no
  // height is never placed, and would never hear of its size.
  if (!m_pContainer) return;
  const RECT inset = m_pContainer->GetInset();
  // Summed in the layout's units, not in pixels as RecalcHeightAt does. With an inset of 8 above
  // and below and two visible children 20 high, each with 4 of padding on top, the row becomes 16
  // + 24 + 24 = 64.
  int height = inset.top + inset.bottom;
  for (int i = 0; i < m_pContainer->GetCount(); ++i) {
    DuiLib::CControlUI* child = m_pContainer->GetItemAt(i);
    if (!child || !child->IsVisible()) continue;
    height += child->GetPadding().top + child->GetPadding().bottom + child->GetFixedHeight();
  }
  SetFixedHeight(height);
}

bool CChatMsgInfoNotificationsItem::OnRowSize(void*) {
  // While the list places the row, its position is the one just given, not the list's
  // record of it, which the list updates after the row is placed.
  RecalcHeightAt(m_rcItem.right - m_rcItem.left);
  return true;
}

// For calls from outside a layout pass, when the position GetPos gives is up to date; OnRowSize
// takes the width from m_rcItem instead.
void CChatMsgInfoNotificationsItem::RecalcHeight() {
  const RECT pos = GetPos();
  RecalcHeightAt(pos.right - pos.left);
}

void CChatMsgInfoNotificationsItem::RecalcHeightAt(int rowWidth) {
  // The m_sizing test drops the size events that the height changes below raise while this call is
  // still running.
  if (!m_pManager || !m_pContainer || m_sizing) return;
  if (rowWidth <= 0) return;  // not laid out yet: its size event comes later
  // Setting the heights lays the row out again, which raises its size event once more.
  m_sizing = true;
  const DuiLib::CHighDpi& dpi = *m_pManager->GetDPIObj();
  // From here on the sums are in pixels: inset and padding are converted, and the calls that take
  // true work with scaled values already.
  const RECT inset = dpi.ToPixel(m_pContainer->GetInset());
  HDC hdc = m_pManager->GetPaintDC();
  int height = inset.top + inset.bottom;
  for (int i = 0; i < m_pContainer->GetCount(); ++i) {
    DuiLib::CControlUI* child = m_pContainer->GetItemAt(i);
    // In DuiLib buttons, options and check boxes derive from the label, so they answer to this
    // name and are measured too. A child that does not answer, or is hidden, adds nothing to the
    // height.
    auto* label = child ? static_cast<DuiLib::CLabelUI*>(child->GetInterface(u"Label")) : nullptr;
    if (!label || !label->IsVisible()) continue;
    const RECT padding = dpi.ToPixel(label->GetPadding());
    const RECT textPadding = label->GetTextPadding(true);
    // The width left for the text: a row of 400 with an inset of 10, padding of 5 and text padding
    // of 3 on each side leaves 400 - 20 - 10 - 6 = 364. The minimum of 1 keeps a very narrow row
    // from giving an empty or reversed box.
    const int width = std::max(1, rowWidth - inset.left - inset.right - padding.left -
                                      padding.right - textPadding.left - textPadding.right);
    RECT rc{0, 0, width, 9999};
    const DuiLib::CDuiString text = label->GetText();
    int textHeight = 0;
    // An empty text is not measured; its label shrinks to its text padding.
    if (!text.IsEmpty()) {
      // DT_CALCRECT makes the drawing calls measure instead of paint: they fit rc to the wrapped
      // text, and the height is read from it afterwards.
      const UINT style = label->GetTextStyle() | DT_CALCRECT;
      // A label with markup has to be measured by the function that understands it, or the tags
      // would count as text.
      if (label->IsShowHtml())
        DuiLib::CRenderEngine::DrawHtmlText(hdc, m_pManager, rc, text, label->GetTextColor(),
                                            nullptr, nullptr, nullptr, label->GetFont(), style);
      else
        DuiLib::CRenderEngine::DrawText(hdc, m_pManager, rc, text, label->GetTextColor(),
                                        label->GetFont(), style);
      textHeight = std::max(0L, static_cast<long>(rc.bottom - rc.top));
    }
    const int labelHeight = textHeight + textPadding.top + textPadding.bottom;
    // Set only on a difference, as a new height causes another layout. Once the width has settled
    // nothing changes any more, so size events that arrive after this call come to rest.
    if (label->GetFixedHeight(true) != labelHeight) label->SetFixedHeight(labelHeight, true);
    // The label's whole height, its text padding too, so no label is cut at the row's foot.
    height += padding.top + padding.bottom + labelHeight;
  }
  if (GetFixedHeight(true) != height) SetFixedHeight(height, true);
  // Cleared last, after the row's own height is set, because that change can raise the size event
  // as well.
  m_sizing = false;
}

bool CChatMsgInfoNotificationsItem::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  DuiLib::CControlUI* sender = msg->pSender;
  if (msg->sType == DUI_MSGTYPE_SELECTCHANGED) {
    // The check box sends the same message as the options, so it is told apart by its sender
    // before the levels are tried.
    if (sender == m_pBadgeCheck && m_pBadgeCheck) {
      if (m_sink) m_sink->OnShowUnreadBadgeChanged(m_pBadgeCheck->GetCheck());
    } else {
      // Choosing one option also unselects the one chosen before; only the choice is news.
      for (int level = kLevelAll; level <= kLevelNothing; ++level) {
        // Going from all to nothing can bring two messages: the one from the first option finds it
        // unselected and is dropped, the one from the third reports level 3.
        DuiLib::COptionUI* option = OptionOfLevel(level);
        if (option && sender == option && option->IsSelected() && m_sink)
          m_sink->OnNotifyLevelChanged(level);
      }
    }
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    // Applies to whichever of the five subscribed controls took the focus, the mute button
    // included.
    EnsureVisible();
  } else if (msg->sType == DUI_MSGTYPE_CLICK) {
    // The click changes neither m_muted nor the button's text; both stay as they are until
    // SetMuteState is called.
    if (sender == m_pMuteButton && m_sink) m_sink->OnMuteSessionClicked();
  } else if (msg->sType == DUI_MSGTYPE_MOUSEENTER) {
    // The tooltip is asked for with the flags as they stand at this moment, so SetMuteState must
    // have been called for it to match the chat.
    if (sender == m_pMuteButton && m_pMuteButton)
      m_muteTooltip.Request(m_pMuteButton, m_channel ? 1 : 0, m_muted ? 1 : 0);
  } else if (msg->sType == DUI_MSGTYPE_MOUSELEAVE) {
    if (sender == m_pMuteButton) m_muteTooltip.OnAnchorLeft();
  }
  // Others listening to the controls still hear of them.
  return true;
}

void CChatMsgInfoNotificationsItem::FocusSelectedOption() {
  // With no option selected the focus stays where it was, both for Down from the check box and for
  // entry from below.
  if (DuiLib::COptionUI* option = SelectedOption()) option->SetFocus();
}

void CChatMsgInfoNotificationsItem::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_KEYDOWN && (event.chKey == VK_UP || event.chKey == VK_DOWN)) {
    // A negative index means the row is in no list body. There is then no neighbour to name to the
    // key sink, and the keys get no handling here, not even the moves inside the row.
    const int index = GetIndexInListBody();
    if (index >= 0) {
      const bool up = event.chKey == VK_UP;
      // The check box is the row's upper edge and the last option its lower one. Up from the first
      // and Down from the second leave the row through the key sink, together with the row's
      // index.
      if (m_pBadgeCheck && event.pSender == m_pBadgeCheck) {
        // Down goes to the option that is selected, not to the nearest one, so walking through the
        // panel does not change the choice.
        if (!up) FocusSelectedOption();
        else if (m_keySink) m_keySink->OnItemKeyDown(VK_UP, index);
      } else if (m_pOptionNothing && event.pSender == m_pOptionNothing) {
        if (!up && m_keySink) m_keySink->OnItemKeyDown(VK_DOWN, index);
      } else if (m_pOptionAll && event.pSender == m_pOptionAll) {
        // Up from the first option returns to the check box. Down from it, and both keys on the
        // middle option, are left to the base class.
        if (up && m_pBadgeCheck) m_pBadgeCheck->SetFocus();
      }
    }
  }
  // The base class gets every event, including the keys acted on above.
  CChatMsgInfoItemBase::DoEvent(event);
}

void CChatMsgInfoNotificationsItem::TakeFocus(bool fromStart) {
  if (fromStart) {
    if (m_pBadgeCheck) m_pBadgeCheck->SetFocus();
  } else {
    FocusSelectedOption();
  }
}

bool CChatMsgInfoNotificationsItem::HasFocusedChild() const {
  for (const DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_pBadgeCheck),
                                            static_cast<DuiLib::CControlUI*>(m_pOptionAll),
                                            static_cast<DuiLib::CControlUI*>(m_pOptionPrivate),
                                            static_cast<DuiLib::CControlUI*>(m_pOptionNothing)})
    if (control && control->IsFocused()) return true;
  return false;
}

bool CChatMsgInfoNotificationsItem::IsItemFocused() const {
  // Unlike HasFocusedChild, this also accepts whatever the base class counts as focus on the row.
  return HasFocusedChild() || CChatMsgInfoItemBase::IsItemFocused();
}
