#pragma once
// The row of an app card: the header part every message row has, then the card read from the
// backend's card manager: a header line and a sub-header line (read-only rich edits), a body
// side bar and one section per group of elements. The card is the message filter of its
// rich edits (their link and menu messages reach MessageHandler).

#include <memory>
#include <set>
#include <vector>

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/cards/TemplateRecords.h"
#include "chat/items/richtext/RichTextSegment.h"
#include "duilib/UIlib.h"
#include "skarn/DrawMenuSink.h"

namespace ns_kavo_messager {
class IMessageTemplateBase;
}  // namespace ns_kavo_messager
namespace Skarn {
class CVerticalSideBarUI;
}  // namespace Skarn
class CAppTemplateMsgParser;
class CAppTemplateSubBody;
class CMarkdownUIRichEdit;
struct UrlDownloadProgress;

class CAppTemplateMsgItemUI : public CMessageItemWithHeaderAndAvatar,
                              public DuiLib::IMessageFilterUI,
                              public Skarn::IDrawMenuSink {
 public:
  CAppTemplateMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                        DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"AppTemplateMsgItemUI"; }
  int GetItemType() const override { return kItemAppCard; }
  void DoInit() override;

  // Reads the card of the message and builds it; false, and nothing changes, for an empty
  // message id or text. A second call adds sections to those there: ClearCard first.
  bool UpdateCard(const Vrel::CStringW& messageId, const Vrel::CStringW& text);
  void ClearCard();

  void GetContentSize(std::pair<int, int>& size) const override;
  bool IsFocusInside() const override;

  // The parser the card's rich edits find their addresses with; owned by the card.
  CAppTemplateMsgParser* GetParser() const { return m_pParser.get(); }
  // The message-filter face the card's rich edits hand their link and menu messages to.
  DuiLib::IMessageFilterUI* GetMessageFilter() { return this; }
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

  // Runs when the height of a section changed: the body follows it.
  void OnSectionHeightChanged();

 private:
  friend class AppCardTestApi;

  void BindControls();
  void BuildHeader();
  // One of the two lines: the text, style and styled pieces of the head or the sub-head.
  template <class Line>
  bool BuildLine(Line* line, CMarkdownUIRichEdit* edit, const WCHAR* defaultColor,
                 Vrel::CStringW& text, int& rich, Vrel::CStringW& plain,
                 std::vector<RichTextSegment>& images);
  void LoadHeaderImages(CMarkdownUIRichEdit* edit, const std::vector<RichTextSegment>& images);
  // The URL downloader's waiter (context: the card).
  static void OnInlineImageDownloaded(void* context, const WCHAR* file,
                                      const UrlDownloadProgress& result, const WCHAR* url,
                                      const WCHAR* requestId);
  void InsertDownloadedImage(const Vrel::CStringW& file, const Vrel::CStringW& url,
                             const Vrel::CStringW& requestId);
  void BuildBody();
  void AddSections(const std::vector<ns_kavo_messager::IMessageTemplateBase*>& elements,
                   int sectionMode);
  void AddSection(const std::vector<ns_kavo_messager::IMessageTemplateBase*>& elements,
                  const TemplateFooterInfo& footer, const TemplateSideBarInfo& sideBar,
                  const TemplateSectionState& state);
  bool OnBodySize(void* param);
  void FitHeaderWidth();
  void FitBodyHeight();
  std::vector<CAppTemplateSubBody*> Sections() const;

  DuiLib::CPaintManagerUI* m_pCardManager = nullptr;
  DuiLib::IDialogBuilderCallback* m_pCardCallback = nullptr;
  std::unique_ptr<CAppTemplateMsgParser> m_pParser;

  std::vector<RichTextSegment> m_headerImages;
  std::vector<RichTextSegment> m_subHeaderImages;
  std::set<Vrel::CStringW> m_pendingDownloads;

  DuiLib::CContainerUI* m_pTemplateMessageBody = nullptr;
  CMarkdownUIRichEdit* m_pEditHeader = nullptr;
  CMarkdownUIRichEdit* m_pEditSubHeader = nullptr;
  DuiLib::CContainerUI* m_pContainerBody = nullptr;
  Skarn::CVerticalSideBarUI* m_pBodySideBar = nullptr;
  DuiLib::CContainerUI* m_pContainerSubBodies = nullptr;

  Vrel::CStringW m_cardSessionId;
  Vrel::CStringW m_cardMessageId;
  Vrel::CStringW m_headerText;
  Vrel::CStringW m_subHeaderText;
  Vrel::CStringW m_sideBarColor = u"#0E71EB";
  int m_sectionMode = 1;
  int m_singleSection = 1;
  int m_richHeader = 0;
  int m_richSubHeader = 0;
  Vrel::CStringW m_headerPlain;
  Vrel::CStringW m_subHeaderPlain;
  // 1 while the card counts as a user of the shared link menu.
  int m_menuHolder = 0;
  int m_cardInitialised = 0;
  bool m_controlsBound = false;
};
