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
#include "chat/items/cards/AppCardFacts.h"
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
struct AppTemplateSelectOption;
class CAppTemplateSubBody;
class CMarkdownUIRichEdit;
struct UrlDownloadProgress;

class CAppTemplateMsgItemUI : public CMessageItemWithHeaderAndAvatar,
                              public DuiLib::IMessageFilterUI,
                              public Skarn::IDrawMenuSink,
                              public IAppCardFacts {
 public:
  CAppTemplateMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                        DuiLib::IDialogBuilderCallback* callback);
  ~CAppTemplateMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"AppTemplateMsgItemUI"; }
  LPVOID GetInterface(LPCTSTR name) override;
  // ---- IAppCardFacts ----
  std::vector<AppCardElementFact> GetElementFacts() const override;
  int GetItemType() const override { return kItemAppCard; }
  void DoInit() override;

  // Reads the card of the message and builds it; false, and nothing changes, for an empty
  // message id or text. A second call adds sections to those there: ClearCard first.
  bool UpdateCard(const Vrel::CStringW& messageId, const Vrel::CStringW& text);
  void ClearCard();

  // A backend answer to an edit made in the card's edit window, for the element's content
  // item (the key is empty for a message element's text).
  void OnContentEditEvent(const Vrel::CStringW& elementId, const Vrel::CStringW& fieldKey,
                          INT_PTR unused, const Vrel::CStringW& text, bool success);
  // The backend's answer to a choice in a select of the card, for the select's dropdown.
  void OnDropdownEvent(const Vrel::CStringW& elementId, const Vrel::CStringW& requestId,
                       const std::vector<AppTemplateSelectOption>& options, bool success);

  void GetContentSize(std::pair<int, int>& size) const override;
  bool IsFocusInside() const override;

  // ---- the row's answers to its list ----
  // What a screen reader hears of the row: the header line's parts, the two lines and the
  // sections' texts; the row's accessible name too.
  DuiLib::CDuiString GetText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override { return GetText(); }
  bool IsReplyable() const override { return false; }
  bool CanAddReaction() const override { return false; }
  // Tab walks the elements of every section while on.
  void SetThreadKeyboardEnabled(bool enabled) override;
  // The message's menu through the list's menu face: shown, or only counted.
  void ShowContextMenu(int source);
  int GetContextMenuItemCount(int source);
  void DoEvent(DuiLib::TEventUI& event) override;
  // A card about to go closes the drop lists of its selects; the container destroys it.
  bool DoNotAutoDestroyMe() override;
  void HoverItem(bool hovered) override;
  // The card hears its window's messages (right clicks, link activations) in every window
  // its list moves to.
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  // The list helper's copy command: the header, the sub-header and the sections' texts on
  // the clipboard of the card's window.
  void CopyCardText();
  Vrel::CStringW GetCardCopyText() const;

  // ---- links and menus ----
  // A link of one of the card's edits was clicked (position mode 1: a menu opens at the
  // pointer) or activated from the keyboard (2: at the link's end).
  void OnLinkActivated(const RichTextSegment& segment, CMarkdownUIRichEdit* edit, int positionMode);
  // Hands the address to the chat page, which opens it as a link.
  void OpenUrl(const Vrel::CStringW& url);
  void DialNumber(const Vrel::CStringW& number);
  void ShowLinkMenu(CMarkdownUIRichEdit* edit);
  void ShowTextMenu(DuiLib::CControlUI* control);
  void ShowNumberMenu(const RichTextSegment& segment, CMarkdownUIRichEdit* edit, int positionMode);
  void OnMenuCommand(int id) override;
  bool OnHeaderNotify(void* param);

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
  // Whether the address is one of the card's own rich edits (compared, never dereferenced).
  CMarkdownUIRichEdit* FindOwnEdit(WPARAM address);
  // The right click at a screen point: the link or text menu of an edit of the card's body;
  // false when the point is outside the body.
  bool OnContextMenuAt(POINT screen);
  // Whether the plug-in can place calls now.
  static bool CanDialNumbers();
  // Where a menu opens: at the pointer (mode 1) or at the segment's end (2), logical units.
  POINT MenuPosition(const RichTextSegment& segment, CMarkdownUIRichEdit* edit,
                     int positionMode) const;
  void ShowSharedMenu(POINT at);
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
  void AddElement(CAppTemplateSubBody* section, ns_kavo_messager::IMessageTemplateBase* element);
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
  // What the open menu acts on (kind 0: the selected text of the edit the menu holds), and
  // the meeting its Join item joins.
  RichTextSegment m_menuSegment;
  Vrel::CStringW m_numberToJoin;
  mutable Vrel::CStringW m_accText;
  // The manager whose window messages the card hears; null while it hears none.
  DuiLib::CPaintManagerUI* m_pFilterManager = nullptr;
  bool m_hoverShown = false;
  int m_cardInitialised = 0;
  bool m_controlsBound = false;
};
