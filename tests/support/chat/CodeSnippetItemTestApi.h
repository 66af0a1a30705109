#pragma once
// What the code-snippet row's tests read of it: its bound controls, the package's
// description, the source's extension and the row's state.

#include "chat/input/RichEditUIEx.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "duilib/UIlib.h"

class CodeSnippetItemTestApi {
 public:
  static DuiLib::CContainerUI* Content(CCodeSnippetMsgItemUI& row) { return row.m_pSnippetMsg; }
  static DuiLib::CContainerUI* Waiting(CCodeSnippetMsgItemUI& row) { return row.m_pWinWaiting; }
  static DuiLib::CGifImageUI* Spinner(CCodeSnippetMsgItemUI& row) { return row.m_pGifWaiting; }
  static DuiLib::CContainerUI* Failed(CCodeSnippetMsgItemUI& row) { return row.m_pWinLoadFail; }
  static DuiLib::CControlUI* FailedIcon(CCodeSnippetMsgItemUI& row) { return row.m_pCtrlLoadFail; }
  static DuiLib::CLabelUI* Title(CCodeSnippetMsgItemUI& row) { return row.m_pLbSnippetTitle; }
  static DuiLib::CLabelUI* CodeType(CCodeSnippetMsgItemUI& row) { return row.m_pLbCodeType; }
  static DuiLib::CLabelUI* ViewMore(CCodeSnippetMsgItemUI& row) { return row.m_pLbViewMore; }
  static DuiLib::COptionUI* HideButton(CCodeSnippetMsgItemUI& row) { return row.m_pBtnHideSnippet; }
  static DuiLib::CContainerUI* CodePart(CCodeSnippetMsgItemUI& row) {
    return row.m_pWinTextMsgBody;
  }
  static CRichEditUIEx* Code(CCodeSnippetMsgItemUI& row) { return row.m_pEditMsg; }
  static DuiLib::CControlUI* DownloadLink(CCodeSnippetMsgItemUI& row) {
    return row.m_pTextPromptDownload;
  }
  static const CodeSnippetDescription& GetDescription(const CCodeSnippetMsgItemUI& row) {
    return row.GetDescription();
  }
  static const Vrel::CStringW& GetExtension(const CCodeSnippetMsgItemUI& row) {
    return row.GetExtension();
  }
  static int GetState(const CCodeSnippetMsgItemUI& row) { return row.GetState(); }
};
