#pragma once
// The footer line of an app card's section: a small icon, a text and a time, or the section's
// styled footer pieces followed by the time. Built from layout 11168; the sub body adds it
// after the section's elements when the section has a footer.

#include <map>
#include <vector>

#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "chat/items/cards/TemplateRecords.h"
#include "chat/items/richtext/RichText.h"
#include "duilib/UIlib.h"
#include "module/DownloadRecords.h"

class CMarkdownUIRichEdit;

// The footer's time of milliseconds since 1970, as the local time "03/05/2021 02:07 PM";
// empty for a time of 0 or less, or one the calendar cannot hold.
Vrel::CStringW FormatFooterTime(LONGLONG milliseconds);

class CAppTemplateFooterItem : public CAppTemplateContentElementUI, public CAppTemplateElementBase {
 public:
  CAppTemplateFooterItem(DuiLib::CPaintManagerUI* manager,
                         DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateFooterItem() override;

  LPCTSTR GetClass() const override { return u"AppTemplateFooterItem"; }
  void DoInit() override;
  SIZE EstimateSize(SIZE available) override;

  void SetFooter(const TemplateFooterInfo& info);
  // The text and the time shown: what the card's copy text takes of the footer.
  const Vrel::CStringW& GetFooterText() const { return m_strFooterText; }

  void GetAccessibleText(Vrel::CStringW& text) override;
  void OnAttachedToCard() override;

 private:
  friend class AppTemplateFooterItemTestApi;

  // Whether the footer's text shows with its styles, read back through its test API.
  bool IsStyled() const { return m_bStyled; }

  void Bind();
  bool OnNotify(void* param);
  void ShowPlainText();
  void ShowIcon(const Vrel::CStringW& path);
  void RequestInlineImages();
  void InsertImageFor(const Vrel::CStringW& url, const Vrel::CStringW& path);
  static void OnIconDownloaded(void* context, const WCHAR* localPath,
                               const UrlDownloadProgress& progress, const WCHAR* address,
                               const WCHAR* requestId);
  static void OnImageDownloaded(void* context, const WCHAR* localPath,
                                const UrlDownloadProgress& progress, const WCHAR* address,
                                const WCHAR* requestId);

  std::vector<RichTextSegment> m_segments;
  // Inline-image addresses asked for and not arrived, with the request each waits on.
  std::map<Vrel::CStringW, Vrel::CStringW> m_pendingImages;
  DuiLib::CControlUI* m_pIcon = nullptr;
  CMarkdownUIRichEdit* m_pEditInfo = nullptr;
  Vrel::CStringW m_strPendingIcon;
  Vrel::CStringW m_strFooterText;
  bool m_bStyled = false;
  Vrel::CStringW m_strStyledPlain;
};
