/*
 * Turns a layout class name into a new control by looking it up in a constant table of names and
 * creator functions. Most classes share one template creator; the chat image has its own because
 * its constructor takes an argument. A further control needs its header and a line in the table.
 */
#include "controls/CollapsingLayoutUI.h"
#include "controls/ControlFactory.h"

#include <string_view>

#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "controls/AudioWaveDiagramProgressUI.h"
#include "controls/ChatImageContainerUI.h"
#include "controls/ChatImageUI.h"
#include "controls/CircleProgressUI.h"
#include "controls/D2DImageUI.h"
#include "controls/FocusBorderButton.h"
#include "controls/HighlightLabel.h"
#include "controls/KVHLayoutUI.h"
#include "controls/ListUIEx.h"
#include "controls/PhotoWallElementUI.h"
#include "controls/PopupWindowMaskView.h"
#include "controls/TunedTextUI.h"
#include "controls/UpTailVertiaclLayoutUI.h"
#include "duilib/DuiString.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/VerticalSideBarUI.h"
#include "module/YLPTUI.h"

namespace {

// Both members are compile-time constants, so the table needs no set-up at run time and can't be
// read before it is ready.
struct ControlClass {
  std::u16string_view name;
  DuiLib::CControlUI* (*make)();
};

// Gives each class a plain function of the same signature, which the table can point to; T must
// have a default constructor.
template <class T>
DuiLib::CControlUI* Make() {
  return new T;
}

// A chat image checks its files against the app module's file-transfer policy.
DuiLib::CControlUI* MakeChatImage() {
  // The module is asked at each creation, not once. Without a module the image gets a null policy,
  // which its constructor accepts.
  CYLPTUI* ui = GetYLPTUI();
  return new CChatImageUI(ui ? ui->GetFilePolicyMgr() : nullptr);
}

// Layout class names compare without case, as the builder's own classes do.
constexpr ControlClass kClasses[] = {
    {u"ListEx", &Make<CListUIEx>},
    {u"KVHLayoutUI", &Make<CKVHLayoutUI>},
    {u"HighlightLabel", &Make<CHighlightLabel>},
    {u"PhotoWallElement", &Make<CPhotoWallElementUI>},
    {u"TunedText", &Make<CTunedTextUI>},
    {u"AudioWaveDiagramProgress", &Make<CAudioWaveDiagramProgressUI>},
    {u"UpTailVerticalLayout", &Make<CUpTailVertiaclLayoutUI>},
    {u"FocusBorderButton", &Make<CFocusBorderButton>},
    {u"CircleProgress", &Make<CCircleProgressUI>},
    {u"PopupWindowMaskView", &Make<CPopupWindowMaskView>},
    {u"NewAvatarUI", &Make<Skarn::CNewAvatarUI>},
    {u"D2DImage", &Make<CD2DImageUI>},
    {u"ChatImage", &MakeChatImage},
    {u"ChatImageContainer", &Make<CChatImageContainerUI>},
    {u"TextLinkRichEdit", &Make<CTextLinkUIRichEdit>},
    {u"MarkdownRichEdit", &Make<CMarkdownUIRichEdit>},
    {u"RichEditEx", &Make<CRichEditUIEx>},
    {u"AppTemplateContent", &Make<CAppTemplateContentUI>},
    {u"VerticalSideBar", &Make<Skarn::CVerticalSideBarUI>},
    {u"TextEditStyleLayout", &Make<CTextEditStyleLayoutUI>},
    {u"CollapsingHorizontalLayout", &Make<CCollapsingHorizontalLayoutUI>},
    {u"EmojiGifImage", &Make<CEmojiGifImageUI>},
};

}  // namespace

// Each match makes a new object and hands over a bare pointer, so the caller must take charge of
// it. The name is the table's, not what GetClass answers: "circleprogress" finds the ring,
// "CircleProgressUI" gives null.
DuiLib::CControlUI* CreateCommonControl(LPCTSTR className) {
  if (!className) return nullptr;
  // The first match wins, so a second entry whose name differs only in case would never be
  // reached.
  for (const ControlClass& entry : kClasses)
    if (DuiLib::CompareNoCase(entry.name, className) == 0) return entry.make();
  return nullptr;
}
