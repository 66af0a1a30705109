#pragma once
// The editor that stands in for the bubble of one of the user's own text messages while the
// user edits it in place: a framed rich edit with the compose box's typing logic, an emoji
// button, Cancel and Save, and an error row. Saving hands an edit request to the backend
// session; the backend's answer reaches the owner row through the list's helper, which ends
// the edit or gives the editor back to the user. The editor never sends a new message.
// UI thread only.

#include <memory>
#include <vector>

#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/ITextMsgEmojiParser.h"
#include "chat/input/InputRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "duilib/VerticalLayoutUI.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CRichEditUI;
}  // namespace DuiLib
class CTextMsgItemUI;
class CSessionEditInputHandler;
class CTextMsgEmojiParser;

class CTextMsgItemEditUI : public DuiLib::CVerticalLayoutUI {
 public:
  // With build set the editor's layout is built under it for the paint manager.
  CTextMsgItemEditUI(DuiLib::CPaintManagerUI* manager, CTextMsgItemUI* owner, int build);
  ~CTextMsgItemEditUI() override;
  CTextMsgItemEditUI(const CTextMsgItemEditUI&) = delete;
  CTextMsgItemEditUI& operator=(const CTextMsgItemEditUI&) = delete;

  LPCTSTR GetClass() const override { return u"TextMsgItemEditUI"; }
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void DoInit() override;

  // Pixels the editor needs: the framed box, the edit's height and padding, and the bar.
  virtual int GetContentHeight() const;
  // Nonzero when the edit request went to the backend session.
  virtual int SaveEdit(bool checkMentionAll);
  // Save's enabled state and text (a resource id), and Cancel's enabled state with it.
  virtual void SetButtonsState(bool enabled, UINT textId);
  // Loads a message body; the mentions' positions count every emoji as one character.
  virtual void SetEditContent(Vrel::CStringW text, const std::vector<Vrel::CStringW>& mentionTexts,
                              const std::vector<Vrel::CStringW>& mentionedIds,
                              const FontStyleMaskMap& styles,
                              const std::vector<MessageSpanInfo>& spans,
                              const std::vector<MentionRangeInfo>& mentions);
  virtual void ClearContent();
  virtual void AdjustInputHeight();
  // Saves and, once the request went, shows the saving state until the backend answers.
  virtual void CommitSave();
  virtual void UpdateFocusLook();
  // The text-and-files editor's compose logic with its attachments; none here.
  virtual CChatInputBoxHelper* GetInputBoxHelper() { return nullptr; }
  virtual void UpdateAttachmentItems(int /*value*/) {}
  virtual void GetInputAreaRect(RECT& rect, bool scaled) const;
  virtual void HandleAttachmentRequest(const Vrel::CStringW& /*request*/) {}

  void FocusInput();
  // The panel's new-line shortcut: a line break at the caret while the edit has the focus.
  void InsertNewLine();
  void ShowErrorRow(bool show);

  DuiLib::CRichEditUI* GetEditBox() const { return m_pEditBox; }
  bool IsEditBoxFocused() const;
  void ClearContentCheckId() { m_contentCheckId.Empty(); }
  CSessionEditInputHandler* GetInputHandler() const { return m_pInputHandler.get(); }
  // What a save would send: the text with every emoji as its text, the emoji spans and the
  // mentions (display positions).
  void CollectEditContent(Vrel::CStringW& text, std::vector<MessageSpanInfo>& spans,
                          std::vector<MentionRangeInfo>& mentions);

 protected:
  // The list whose tiles the compose logic keeps as the edit's attachments; none here.
  virtual DuiLib::CContainerUI* FindAttachmentList() { return nullptr; }
  // The tallest the edit box may grow, in pixels; 0 for no limit.
  virtual int GetInputHeightLimit() const;
  // The input handler's styles of `text` (text positions) as a message's style masks.
  FontStyleMaskMap CollectStyleMasks(const Vrel::CStringW& text,
                                     const std::vector<MessageSpanInfo>& spans,
                                     const std::vector<MentionRangeInfo>& mentions);
  // Hands the edit to the backend session; nonzero when it went. The error row follows the
  // answer, except when the mention of everybody asks first (0, the row untouched).
  int SendEditRequest(const Vrel::CStringW& text, const std::vector<MessageSpanInfo>& spans,
                      const std::vector<MentionRangeInfo>& mentions, const FontStyleMaskMap& masks,
                      bool checkMentionAll);
  CChatInputBoxHelper& GetInputBox() { return m_inputBox; }
  DuiLib::CControlUI* GetInputArea() const { return m_pInputArea; }
  DuiLib::CControlUI* GetEmojiButton() const { return m_pEmojiButton; }
  bool IsInitialised() const { return m_initialised != 0; }

 private:
  friend class TextMsgItemEditTestApi;

  // Whether the error row shows and the buttons take clicks, and the content check the
  // editor waits for, read back through its test API.
  bool IsErrorRowShown() const;
  bool AreButtonsEnabled() const;
  const Vrel::CStringW& GetContentCheckId() const { return m_contentCheckId; }

  void SetTextWithEmoji(const Vrel::CStringW& text, const std::vector<EmojiRangeInfo>& records);
  void RestoreMentions(const Vrel::CStringW& editText,
                       const std::vector<Vrel::CStringW>& mentionTexts,
                       const std::vector<MentionRangeInfo>& mentions);
  Vrel::CStringW GetMentionDisplayText(const Vrel::CStringW& id,
                                       const std::vector<Vrel::CStringW>& mentionTexts) const;
  void OnSaveClicked();
  // True when a mention of everybody in a group of 1,000 or more asks the user first.
  bool CheckMentionAllInLargeGroup(const std::vector<MentionRangeInfo>& mentions);
  Vrel::CStringW OwnerSessionId() const;

  bool OnEditNotify(void* param);
  bool OnButtonNotify(void* param);
  bool OnEditSizeEvent(void* param);
  bool OnInputAreaSizeEvent(void* param);

  DuiLib::CControlUI* m_pInputArea = nullptr;
  DuiLib::CRichEditUI* m_pEditBox = nullptr;
  DuiLib::CControlUI* m_pEmojiButton = nullptr;
  DuiLib::CControlUI* m_pCancelButton = nullptr;
  DuiLib::CControlUI* m_pSaveButton = nullptr;
  DuiLib::CControlUI* m_pBar = nullptr;
  DuiLib::CControlUI* m_pErrorRow = nullptr;
  CTextMsgItemUI* m_pOwner = nullptr;
  std::unique_ptr<CSessionEditInputHandler> m_pInputHandler;
  std::unique_ptr<CTextMsgEmojiParser> m_pEmojiParser;
  CChatInputBoxHelper m_inputBox;
  UINT m_initialised = 0;
  Vrel::CStringW m_contentCheckId;
};
