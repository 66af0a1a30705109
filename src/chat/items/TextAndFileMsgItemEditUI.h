#pragma once
// The in-place editor of the user's own message with files and pictures: the text editor
// with the message's attachments as the compose box's tiles under the text. The user removes
// tiles, pastes or drops files, adds a screen capture, and saves the text with one attachment
// range per remaining tile; the compose box's checks, warnings and ten-tile limit apply.
// UI thread only.

#include <map>
#include <string>

#include "chat/items/TextMsgItemEditUI.h"
#include "duilib/DialogBuilderCallback.h"

class CTextAndFileMsgItemUI;

class CTextAndFileMsgItemEditUI : public CTextMsgItemEditUI, public DuiLib::IDialogBuilderCallback {
 public:
  CTextAndFileMsgItemEditUI(DuiLib::CPaintManagerUI* manager, CTextAndFileMsgItemUI* owner);
  ~CTextAndFileMsgItemEditUI() override;

  LPCTSTR GetClass() const override { return u"TextAndFileMsgItemEditUI"; }
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoInit() override;

  int GetContentHeight() const override;
  int SaveEdit(bool checkMentionAll) override;
  void SetButtonsState(bool enabled, UINT textId) override;
  void SetEditContent(Vrel::CStringW text, const std::vector<Vrel::CStringW>& mentionTexts,
                      const std::vector<Vrel::CStringW>& mentionedIds,
                      const FontStyleMaskMap& styles, const std::vector<MessageSpanInfo>& spans,
                      const std::vector<MentionRangeInfo>& mentions) override;
  void ClearContent() override;
  void AdjustInputHeight() override;
  void CommitSave() override;
  void UpdateFocusLook() override;
  CChatInputBoxHelper* GetInputBoxHelper() override { return &GetInputBox(); }
  // Every tile's flag A; 0 while a save is under way.
  void UpdateAttachmentItems(int value) override;
  // Asks the chat's page to attach the file to this edit, with the compose box's checks.
  void HandleAttachmentRequest(const Vrel::CStringW& path) override;

  // DuiLib::IDialogBuilderCallback
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass, DuiLib::CPaintManagerUI*) override {
    return CreateControl(pstrClass);
  }

 protected:
  DuiLib::CContainerUI* FindAttachmentList() override;
  int GetInputHeightLimit() const override;

 private:
  friend class TextAndFileMsgItemEditTestApi;

  // The attachment list and the upload and screenshot buttons the editor bound, read back
  // through its test API.
  DuiLib::CContainerUI* GetAttachmentList() const { return m_pAttachmentList; }
  DuiLib::CControlUI* GetUploadButton() const { return m_pUploadButton; }
  DuiLib::CControlUI* GetScreenshotButton() const { return m_pScreenshotButton; }

  // One tile per attachment range of the message, in the order of the ranges' starts.
  void LoadAttachmentItems(const FontStyleMaskMap& styles);
  // A tile of a file the message already carries gives back the size and picture size the
  // message recorded where the tile knows none (the file is not on this computer).
  void KeepRecordedSizes(FontStyleMaskMap& masks) const;
  void UpdateUploadButtonState();
  void OnUploadFileClicked();
  void OnScreenshotClicked();
  bool OnButtonNotify(void* param);
  bool OnAttachmentListNotify(void* param);
  Vrel::CStringW OwnerSessionId() const;
  Vrel::CStringW OwnerMessageId() const;

  DuiLib::CControlUI* m_pUploadButton = nullptr;
  DuiLib::CControlUI* m_pScreenshotButton = nullptr;
  DuiLib::CContainerUI* m_pAttachmentList = nullptr;
  CTextAndFileMsgItemUI* m_pOwnerRow = nullptr;
  // The message's attachment ranges as loaded, by file id.
  std::map<std::u16string, FontStyleRange> m_loadedRanges;
};
