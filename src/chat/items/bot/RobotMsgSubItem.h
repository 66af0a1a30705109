#pragma once
// The card of a bot message row: an icon beside the title line, a summary, the body text with
// its footer lines, and up to two action buttons, or one button and a "..." button that opens
// the actions menu all cards share. Links open with the shell (web addresses only); buttons
// send a text to the bot, send it as the user's own message, put it into the compose box or
// ask the backend to send a web request.

#include <map>
#include <vector>

#include "duilib/UIlib.h"
#include "module/DownloadRecords.h"
#include "skarn/DrawMenuSink.h"
#include "skarn/TKImage.h"
#include "vadorar/StringT.h"

namespace tinyxml2 {
class XMLElement;
}
namespace Skarn {
class CSafeDrawMenu;
}
class CRobotMsgItemUI;

class CRobotMsgSubItem : public DuiLib::CVerticalLayoutUI, public Skarn::IDrawMenuSink {
 public:
  // Builds the generic card's layout.
  CRobotMsgSubItem(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback,
                   CRobotMsgItemUI* owner);
  ~CRobotMsgSubItem() override;

  LPCTSTR GetClass() const override { return u"CRobotMsgSubItem"; }
  void DoInit() override;
  SIZE EstimateSize(SIZE available) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;

  virtual bool InitFromXml(const tinyxml2::XMLElement* root);
  virtual bool ParseSections(const tinyxml2::XMLElement* root);
  virtual bool ParseTitle(const tinyxml2::XMLElement* title);
  virtual bool ParseSummary(const tinyxml2::XMLElement* summary);
  virtual bool ParseBody(const tinyxml2::XMLElement* body);
  virtual bool ParseActions(const tinyxml2::XMLElement* actions);
  // Shows the picture file as the title's icon: at most 23 high, its width by the picture's
  // ratio. False without the icon control or a paint manager, or for a picture that does not
  // load or has no width or height.
  virtual bool SetIconImage(const Vrel::CStringW& path);

  // The card's size, in pixels when asked, else in logical units.
  SIZE EstimateCardSize(SIZE available, bool pixels);
  // The texts a screen reader and the copy command get: "desc" then "tags", each with CR LF.
  Vrel::CStringW GetPlainText() const;
  // Keyboard input for the action buttons (while shown) and the four text labels.
  void SetKeyboardNavigation(bool enabled);

  void OnMenuCommand(int id) override;
  // Runs a button's action string.
  void RunAction(const Vrel::CStringW& action);
  void ShowMoreActionsMenu(DuiLib::CControlUI* sender);

  // What the card shows and holds, for its row's readers and the tests.
  DuiLib::CLabelUI* GetLabel(const WCHAR* name) const;
  std::vector<DuiLib::CButtonUI*> GetActionButtons() const;
  const std::map<unsigned, std::vector<Vrel::CStringW>>& GetMenuEntries() const {
    return m_menuEntries;
  }
  SIZE GetIconSize() const;

 protected:
  // The variants build their own layout instead.
  struct NoLayout {};
  CRobotMsgSubItem(DuiLib::CPaintManagerUI* manager, CRobotMsgItemUI* owner, NoLayout);
  void BuildLayout(UINT layoutId, DuiLib::IDialogBuilderCallback* callback);

 private:
  friend class RobotCardTestApi;

  // The icon download the card waits for and whether it holds a menu, read back through its
  // test API.
  const Vrel::CStringW& GetIconRequestId() const { return m_iconRequestId; }
  bool HoldsMenu() const { return m_holdsMenu != 0; }

  bool OnLinkNotify(void* param);
  bool OnActionNotify(void* param);
  static void OnIconDownloaded(void* context, const WCHAR* localPath,
                               const UrlDownloadProgress& progress, const WCHAR* address,
                               const WCHAR* requestId);
  DuiLib::CButtonUI* AddActionButton(const Vrel::CStringW& text);
  void SendRobotText(const Vrel::CStringW& text, int mode);
  void CopyRobotText(const Vrel::CStringW& text, int mode);
  void SendRobotHttpRequest(const Vrel::CStringW& url, bool post);
  void ShowSectionText(DuiLib::CLabelUI* label, const Vrel::CStringW& text, bool html);
  void CancelIconDownload();

  CRobotMsgItemUI* m_pOwner = nullptr;
  DuiLib::CContainerUI* m_pWinSubbody = nullptr;
  DuiLib::CContainerUI* m_pWinTitle = nullptr;
  DuiLib::CControlUI* m_pIcon = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CContainerUI* m_pWinBody = nullptr;
  DuiLib::CLabelUI* m_pSummary = nullptr;
  DuiLib::CLabelUI* m_pDesc = nullptr;
  DuiLib::CLabelUI* m_pTags = nullptr;
  DuiLib::CContainerUI* m_pWinAction = nullptr;
  std::map<DuiLib::CControlUI*, Vrel::CStringW> m_buttonActions;
  std::map<unsigned, std::vector<Vrel::CStringW>> m_menuEntries;
  Vrel::CStringW m_iconRequestId;
  Skarn::CTKImage m_iconImage;
  int m_holdsMenu = 0;
  // An icon has been asked for (or shown): later "img" elements are not.
  bool m_iconTaken = false;
  bool m_controlsFound = false;
};

// The template cards: the generic card's behaviour in a layout of their own.
class CRobotMsgSubItem_Jira : public CRobotMsgSubItem {
 public:
  CRobotMsgSubItem_Jira(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback,
                        CRobotMsgItemUI* owner);
  LPCTSTR GetClass() const override { return u"CRobotMsgSubItem_Jira"; }
};
class CRobotMsgSubItem_Github : public CRobotMsgSubItem {
 public:
  CRobotMsgSubItem_Github(DuiLib::CPaintManagerUI* manager,
                          DuiLib::IDialogBuilderCallback* callback, CRobotMsgItemUI* owner);
  LPCTSTR GetClass() const override { return u"CRobotMsgSubItem_Github"; }
};
class CRobotMsgSubItem_Gitlab : public CRobotMsgSubItem {
 public:
  CRobotMsgSubItem_Gitlab(DuiLib::CPaintManagerUI* manager,
                          DuiLib::IDialogBuilderCallback* callback, CRobotMsgItemUI* owner);
  LPCTSTR GetClass() const override { return u"CRobotMsgSubItem_Gitlab"; }
};

// A POST address split into its base and its parameters, each value decoded; a repeated key
// keeps its first value, a key without "=" is dropped.
void SplitRobotPostUrl(const Vrel::CStringW& url, Vrel::CStringW& base,
                       std::map<std::u16string, std::u16string>& values);
// Whether an address may leave the client: http and https only.
bool IsRobotWebAddress(const Vrel::CStringW& url);

// The one actions menu of all cards; null while no card holds it.
Skarn::CSafeDrawMenu* GetRobotActionsMenu();
