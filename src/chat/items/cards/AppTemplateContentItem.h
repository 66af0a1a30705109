#pragma once
// The element item that shows text in an app card: a plain line, a message element's text or
// one field (its key over its value). Values may be styled with inline pictures, may be one
// link that opens in the browser, may show the signed-in user's own value highlighted, fold
// after 10 lines behind a show-more button, and may be edited in the card's edit window.
// Built from layout 11164; the sub body makes one per text, message or field, sets the
// element id, attaches it to its card and fills it, then the column lays it out.

#include <map>
#include <vector>

#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "chat/items/richtext/RichText.h"
#include "duilib/UIlib.h"
#include "module/DownloadRecords.h"

class CMarkdownUIRichEdit;
namespace ns_kavo_messager {
class IMessageTemplateMessage;
class IMessageTemplateField;
class IMessageTemplateStyle;
}  // namespace ns_kavo_messager

enum AppTemplateContentStyle : int {
  AppTemplateContentStyle_Plain = 1,
  AppTemplateContentStyle_Secondary = 2,
  AppTemplateContentStyle_Message = 3,
  AppTemplateContentStyle_Field = 4,
};

class CAppTemplateContentItem : public CAppTemplateContentElementUI,
                                public CAppTemplateElementBase,
                                public DuiLib::IMessageFilterUI {
 public:
  // A value taller than this many lines folds behind the show-more button; expanded, it
  // shows at most kExpandedLines.
  static constexpr int kFoldedLines = 10;
  static constexpr int kExpandedLines = 399;

  CAppTemplateContentItem(DuiLib::CPaintManagerUI* manager,
                          DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateContentItem() override;

  LPCTSTR GetClass() const override { return u"AppTemplateContentItem"; }
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;

  void SetElementId(const Vrel::CStringW& id) { m_strElementId = id; }
  // Plain and secondary styles show `text`; the message and field styles show the element.
  void SetContent(AppTemplateContentStyle style, const Vrel::CStringW& text,
                  ns_kavo_messager::IMessageTemplateMessage* message = nullptr,
                  ns_kavo_messager::IMessageTemplateField* field = nullptr);
  void SetMessageElement(ns_kavo_messager::IMessageTemplateMessage* message);
  void SetFieldElement(ns_kavo_messager::IMessageTemplateField* field);
  void SetPlainText(const Vrel::CStringW& text, AppTemplateContentStyle style);
  // The backend's answer to an edit made in the card's edit window.
  void UpdateValue(const Vrel::CStringW& text, bool success);

  SIZE EstimateSize(SIZE available) override;

  void GetAccessibleText(Vrel::CStringW& text) override;
  void SetKeyboardNavigable(bool navigable) override;
  bool HasFocus() override;
  void OnAttachedToCard() override;

  // Before the window: Return or Space opens a focused link, a right click opens no menu.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override;

 private:
  friend class AppTemplateContentItemTestApi;

  bool HasEdits() const { return m_pKeyEdit && m_pValueEdit && m_pEditAction; }
  bool OnNotify(void* param);
  bool OnValueEditEvent(void* param);
  // The value edit's text shown anew as plain text: style, then addresses and numbers.
  void ShowPlainValue(const Vrel::CStringW& text);
  void ReadStyle(ns_kavo_messager::IMessageTemplateStyle* style);
  void ApplyLinkFlag();
  // The styled pieces written into the value edit, and their pictures asked for.
  void WriteStyledValue(const std::vector<ns_kavo_messager::TemplateStyledSegment>& pieces);
  void RequestInlineImages();
  void InsertImageFor(const Vrel::CStringW& url, const Vrel::CStringW& path);
  static void OnImageDownloaded(void* context, const WCHAR* localPath,
                                const UrlDownloadProgress& progress, const WCHAR* address,
                                const WCHAR* requestId);
  void ToggleShowMore();
  void OpenEditWindow();
  void UpdateShowMoreText();
  bool IsOver(DuiLib::CControlUI* control, LPARAM lParam) const;
  void SetLinkLook(bool on);
  void RelayoutInParent();

  std::vector<RichTextSegment> m_segments;
  // Inline-image addresses asked for and not arrived, with the request each waits on.
  std::map<Vrel::CStringW, Vrel::CStringW> m_pendingImages;
  CMarkdownUIRichEdit* m_pKeyEdit = nullptr;
  DuiLib::CContainerUI* m_pValueContainer = nullptr;
  CMarkdownUIRichEdit* m_pValueEdit = nullptr;
  DuiLib::CContainerUI* m_pEditAction = nullptr;
  DuiLib::CButtonUI* m_pEditButton = nullptr;
  DuiLib::CButtonUI* m_pShowMore = nullptr;
  Vrel::CStringW m_strKeyText;
  Vrel::CStringW m_strValue;
  Vrel::CStringW m_strLinkUrl;
  Vrel::CStringW m_strFieldKey;
  Vrel::CStringW m_strElementId;
  TemplateTextStyle m_textStyle;
  int m_bEditable = 0;
  int m_bHighlightIfMine = 0;
  int m_bExpanded = 0;
  int m_nContentStyle = 0;
  DuiLib::CPaintManagerUI* m_pFilterManager = nullptr;
  bool m_bStyled = false;
  Vrel::CStringW m_strStyledPlain;
};
