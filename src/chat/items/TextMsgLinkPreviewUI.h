#pragma once
// A preview under a text message: in card mode a card of a web link's preview data (site
// tag, title, description, picture and icon) with rounded corners that opens the link when
// pressed; in wrapper mode the frame around one unfurled link card, which only gives its
// size. The text row that made it places it in its preview container. UI thread only.

#include "duilib/DialogBuilderCallback.h"
#include "duilib/VerticalLayoutUI.h"
#include "host/MessageItemRecords.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CRichEditUI;
}
class CChatImageUI;
class CTextMsgItemUI;

namespace link_preview {
// The card's fixed sizes (design units): narrow under 600 pixels of room, else wide.
constexpr int kNarrowWidth = 325;
constexpr int kNarrowImageHeight = 173;
constexpr int kNarrowTextHeight = 182;
constexpr int kWideWidth = 566;
constexpr int kWideHeight = 180;
constexpr int kWideImageWidth = 252;
constexpr int kWideTextWidth = 314;
constexpr int kNarrowMaxRoom = 599;
// A remote description is cut to this many UTF-16 units.
constexpr int kDescriptionMaxUnits = 1023;
}  // namespace link_preview

class CTextMsgLinkPreviewUI : public DuiLib::CVerticalLayoutUI,
                              public DuiLib::IDialogBuilderCallback {
 public:
  CTextMsgLinkPreviewUI(DuiLib::CPaintManagerUI* pManager, CTextMsgItemUI* owner, bool wrapper);
  ~CTextMsgLinkPreviewUI() override;
  CTextMsgLinkPreviewUI(const CTextMsgLinkPreviewUI&) = delete;
  CTextMsgLinkPreviewUI& operator=(const CTextMsgLinkPreviewUI&) = delete;

  LPCTSTR GetClass() const override { return u"TextMsgLinkPreviewUI"; }
  void DoInit() override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;

  DuiLib::CControlUI* CreateControl(LPCTSTR className) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateControl(className);
  }

  void SetPreviewData(const ns_kavo_messager::LinkPreviewData& data);
  const ns_kavo_messager::LinkPreviewData& GetPreviewData() const { return m_data; }
  // The preview's outer size in pixels for `available` pixels of room.
  void GetPreviewSize(SIZE& size, int available);
  void SetLink(const Vrel::CStringW& link) { m_link = link; }
  const Vrel::CStringW& GetLink() const { return m_link; }
  CTextMsgItemUI* GetOwnerItem() const { return m_pOwnerItem; }

  // A local file a preview may show: a path, never an address of some scheme.
  static bool IsLocalPreviewFile(const std::u16string& file);
  // The first `units` of a remote text, one fewer when the cut would split a surrogate pair.
  static std::u16string CutRemoteText(const std::u16string& text, int units);

 private:
  friend class TextMsgLinkPreviewTestApi;

  // Whether the preview is a wrapper and whether it shows a picture, read back through its
  // test API.
  bool IsWrapper() const { return m_wrapper != 0; }
  bool HasImage() const { return m_hasImage != 0; }

  void FitTitleHeight();
  void FitDescriptionLines();
  bool OnTextAreaSize(void* param);
  bool OnPreviewEvent(void* param);
  bool HasAllControls() const;
  // The rules of the narrow and the wide card.
  void ApplyNarrowRule();
  void ApplyWideRule();
  void FitPicture();
  // The width a text box of the text container lays out at, in pixels.
  int TextBoxWidth(DuiLib::CControlUI* box) const;

  ns_kavo_messager::LinkPreviewData m_data;
  CTextMsgItemUI* m_pOwnerItem = nullptr;
  DuiLib::CContainerUI* m_pMain = nullptr;
  DuiLib::CContainerUI* m_pImageContainer = nullptr;
  CChatImageUI* m_pImage = nullptr;
  DuiLib::CContainerUI* m_pTextContainer = nullptr;
  DuiLib::CRichEditUI* m_pTitle = nullptr;
  DuiLib::CRichEditUI* m_pDescription = nullptr;
  CChatImageUI* m_pIcon = nullptr;
  DuiLib::CControlUI* m_pTag = nullptr;
  Vrel::CStringW m_link;
  Vrel::CStringW m_maskImage;
  UINT m_hasImage = 0;
  UINT m_initialised = 0;
  BYTE m_wrapper = 0;
};
