#pragma once
// The attachments of an app card. Each attachment is a card-wide tile: an optional preview
// picture on top, then the file's type icon, name, description and size; a click opens its
// link. A run of consecutive attachments stands under one header row that counts them and
// folds them away or shows them again. The sub body makes the header, then the tiles, and
// updates the header's count after each tile.

#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "duilib/UIlib.h"
#include "module/DownloadRecords.h"
#include "vadorar/StringT.h"

namespace ns_kavo_messager {
class IMessageTemplateAttachments;
class IMessageTemplateText;
}  // namespace ns_kavo_messager

// The preview box's size, in pixels of the picture file.
inline constexpr int kAttachmentPreviewWidth = 278;
inline constexpr int kAttachmentPreviewHeight = 162;

// The part of a width x height picture the preview shows (source) and where in the preview
// box it goes (dest): a large picture covers the box, cut to its centre; one smaller than the
// box in a direction is centred unscaled in that direction. False, with nothing written, for
// a picture without area.
bool FitAttachmentPreview(int width, int height, RECT& source, RECT& dest);

// The header row of a group of attachments (layout 11169).
class CAppTemplateAttachmentOverallItem : public CAppTemplateContentElementUI,
                                          public CAppTemplateElementBase {
 public:
  CAppTemplateAttachmentOverallItem(DuiLib::CPaintManagerUI* manager,
                                    DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateAttachmentOverallItem() override;

  LPCTSTR GetClass() const override { return u"AppTemplateAttachmentOverallItem"; }
  void DoInit() override;
  SIZE EstimateSize(SIZE available) override;

  // The header reads "1 attachment" or the count of them.
  void SetAttachmentCount(int count);
  // The button's text: what the card's copy text takes of the header.
  Vrel::CStringW GetHeaderText() const;

  void GetAccessibleText(Vrel::CStringW& text) override;
  void SetKeyboardNavigable(bool navigable) override;
  bool HasFocus() override;

 private:
  friend class AppTemplateAttachmentOverallItemTestApi;

  // Whether the group is collapsed, read back through the header's test API.
  bool IsCollapsed() const { return m_bCollapsed != 0; }

  void Bind();
  bool OnNotify(void* param);
  // Shows the collapsed flag: the fold image, the attachments after the header hidden or
  // shown, and the state told to screen readers.
  void ApplyCollapsed();

  DuiLib::CButtonUI* m_pBtnCollapse = nullptr;
  int m_bCollapsed = 0;
};

// One attachment tile (layout 11165).
class CAppTemplateAttachmentItem : public CAppTemplateContentElementUI,
                                   public CAppTemplateElementBase {
 public:
  CAppTemplateAttachmentItem(DuiLib::CPaintManagerUI* manager,
                             DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateAttachmentItem() override;

  LPCTSTR GetClass() const override { return u"AppTemplateAttachmentItem"; }
  void DoInit() override;
  SIZE EstimateSize(SIZE available) override;
  void DoEvent(DuiLib::TEventUI& event) override;

  void SetAttachmentElement(ns_kavo_messager::IMessageTemplateAttachments* element);

  // What the card's copy text takes of the tile.
  const Vrel::CStringW& GetFileName() const { return m_strFileName; }
  const Vrel::CStringW& GetDescription() const { return m_strDescription; }
  const Vrel::CStringW& GetSizeText() const { return m_strSize; }
  const Vrel::CStringW& GetLink() const { return m_strLink; }
  bool IsPreviewShown() const;

  void GetAccessibleText(Vrel::CStringW& text) override;
  void SetKeyboardNavigable(bool navigable) override;
  bool HasFocus() override;

 private:
  void Bind();
  bool OnNotify(void* param);
  // The label markup of a title or description: its colour, bold and italic, each as the
  // text's style gives it or else the default; the text itself shows as written.
  static Vrel::CStringW TextMarkup(const Vrel::CStringW& text,
                                   ns_kavo_messager::IMessageTemplateText* source,
                                   const WCHAR* color, int bold);
  void FillTitle(ns_kavo_messager::IMessageTemplateAttachments* element,
                 ns_kavo_messager::IMessageTemplateText* title);
  void FillDescription(ns_kavo_messager::IMessageTemplateText* description);
  void RequestPreview(ns_kavo_messager::IMessageTemplateAttachments* element);
  // The picture of the local file as the preview; the tile without preview for an empty
  // file or one that is no picture.
  void ShowPreview(const Vrel::CStringW& path);
  void SetHoverLook(bool on);
  void Open();
  static void OnPreviewDownloaded(void* context, const WCHAR* localPath,
                                  const UrlDownloadProgress& progress, const WCHAR* address,
                                  const WCHAR* requestId);

  DuiLib::CButtonUI* m_pBtnPreview = nullptr;
  DuiLib::CContainerUI* m_pContainerBody = nullptr;
  DuiLib::CLabelUI* m_pIcon = nullptr;
  DuiLib::CLabelUI* m_pLbName = nullptr;
  DuiLib::CLabelUI* m_pLbSize = nullptr;
  DuiLib::CLabelUI* m_pLbDescription = nullptr;
  DuiLib::CButtonUI* m_pBtnDownload = nullptr;
  Vrel::CStringW m_strPendingPreview;
  Vrel::CStringW m_strFileName;
  Vrel::CStringW m_strDescription;
  Vrel::CStringW m_strLink;
  Vrel::CStringW m_strSize;
};
