#pragma once
// The row of a text message that carries pictures and files under its text: a mosaic of
// picture elements and a column layout of file cards, one element per attachment range of
// the message's style mask map. Its attachment handler makes the elements; the message list
// helper finds them by key. UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "chat/items/MessageItemSinks.h"
#include "chat/items/TextMsgItemUI.h"

class CAddAttachmentHandler;
class CMsgContainerElementBase;
class CChatFileItem;
class CChatImageItem;

// The attachment masks of a message's style mask map (high 32 bits zero); every other mask
// is a text style.
namespace attachment_mask {
inline constexpr int64_t kJpeg = 0x100000;
inline constexpr int64_t kPng = 0x800000;
inline constexpr int64_t kGif = 0x1000000;
inline constexpr int64_t kFile = 0x2000000;
inline constexpr int64_t kInlineJpeg = 0x20100000;
inline constexpr int64_t kInlinePicture = 0x20800000;
inline constexpr int64_t kAll[] = {kJpeg, kPng, kGif, kFile, kInlineJpeg, kInlinePicture};
}  // namespace attachment_mask

// The mosaic and the file columns the row's layout gives its cells (logical pixels).
namespace attachment_layout {
inline constexpr int kGap = 2;
inline constexpr int kPictureCellPitch = 58;
inline constexpr int kLeastPictureWidth = 56;
inline constexpr int kPictureRowHeight = 80;
inline constexpr int kSinglePictureHeight = 240;
inline constexpr int kFileCardPitch = 202;
inline constexpr int kWidestFileCard = 416;
inline constexpr int kSendingOffset = 10;
inline constexpr int kMenuHeight = 23;
inline constexpr int kMenuWidth = 75;
// A picture's size from the message is believed up to this many pixels a side.
inline constexpr uint32_t kLargestPictureSide = 100000;

// One picture cell: its size and which of its corners are rounded (0 none, 1 top-left,
// 2 top-right, 3 bottom-left, 4 bottom-right, 5 both top, 6 both bottom, 7 both left,
// 8 both right, 9 all four).
struct PictureCell {
  int width = 0;
  int height = 0;
  int corner = 0;
};
// What the mosaic decided: every corner mode (all 0 when it stopped early), the cell sizes
// when sized, and the bubble's width when it sets one (-1 leaves it).
struct PictureMosaic {
  bool sized = false;
  std::vector<PictureCell> cells;
  int bubbleWidth = -1;
};
// Pictures of natural sizes (logical; 0 unknown) for the available width W, the text's own
// bubble width T and the container's padding P across; withFiles when file cards show too.
PictureMosaic ArrangePictures(const std::vector<SIZE>& natural, int W, int T, int P,
                              bool withFiles);
// File cards: the card width and, unless pictures decide it, the bubble's width (-1 leaves
// it); perRow is how many cards a line holds.
struct FileColumns {
  int cardWidth = 0;
  int perRow = 1;
  int bubbleWidth = -1;
};
FileColumns ArrangeFiles(int count, int W, int T, int P, bool withPictures);
// A size read from a message's range: unsigned, 0 unknown, larger values held to the limit.
int PictureSideFromMessage(uint32_t value);
// The height of cells of these sizes flowed into lines of `width` with the gap between cells
// and lines.
int FlowHeight(const std::vector<SIZE>& cells, int width, int gap);
}  // namespace attachment_layout

class CTextAndFileMsgItemUI : public CTextMsgItemUI, public IAddAttachmentSink {
 public:
  CTextAndFileMsgItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                        ISessionEditInputHandler::CopyPasteDelegate* copyPaste);
  ~CTextAndFileMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"TextAndFileMsgItemUI"; }

  // ---- the container's operations ----
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoInit() override;

  // ---- the item operations ----
  int GetItemType() const override { return kItemTextWithFiles; }
  DuiLib::CDuiString GetText() const override;
  void OnActiveChanged(bool active) override;
  bool CanOpenContent() const override;
  void UpdateSendingIndicator() override;
  // A new send or file state: the sending look follows it; after an edit the files are read
  // again, since the edit may have taken some away.
  void OnStateRefresh() override { UpdateSendingIndicator(); }
  void OnEdited() override { RefreshAttachmentsFromBackend(); }
  bool IsPointInInput(POINT pt) const override;
  void SetThreadKeyboardEnabled(bool enabled) override;
  CChatInputBoxHelper* GetActiveEditor() const override;
  void GetContentSize(std::pair<int, int>& size) const override;
  bool CheckResendFiles(Vrel::CStringW& fileName, int& reason) override;
  void ApplyMessageState(ChatMessageInfo* record) override;
  void ShowSendingAnimation(bool show) override;
  void RefreshImageAttachments() override;
  void RefreshBodyStyle() override;
  DuiLib::CDuiString GetAccDisplayName() const override;

  // ---- for the list helper and the attachment handler ----
  // The element whose attachment key equals the key: the file list first, then the pictures.
  CMsgContainerElementBase* FindAttachmentElement(int64_t key) const;
  // Appends the low 32 bits of the key of every picture element, in list order; nothing
  // while the picture container is hidden.
  void GetImageAttachmentKeys(std::vector<int32_t>& keys) const;
  void RefreshAttachmentsFromBackend();
  bool HasOwnAttachmentFile() const;
  // Starts or stops the animation of every picture that has frames.
  void PlayImageAnimations(bool play);
  // The range texts 2 of the attachment ranges become the backend's local paths.
  void RefreshAttachmentPaths(FontStyleMaskMap& masks) const;
  // The row is rebuilt, not kept, when its message changes.
  bool NeedsRebuild() const { return m_needsRebuild; }
  void SetNeedsRebuild(bool on) { m_needsRebuild = on; }

  std::vector<CChatImageItem*> GetImageElements() const;
  std::vector<CChatFileItem*> GetFileElements() const;
  int GetLaidOutWidth() const { return m_laidOutWidth; }

  // IAddAttachmentSink
  IMessageContextMenuSink* GetMenuSink() override;

  // Edit mode
  // The user's own sent message may be edited with its files unless the backend holds it
  // (sending, or a failed message's file); an encrypted one as the messenger allows.
  bool CanEdit() const override;
  // The editor starts from the backend's attachments as they are now.
  bool BeginEdit() override;
  void SaveEditAfterConfirm() override;

 protected:
  CTextMsgItemEditUI* CreateEditor() override;
  // The pictures stop moving and the sending indicator hides while the editor shows.
  void OnEditorShown() override;
  bool LoadEditContent(CTextMsgItemEditUI& editor) override;
  void OnEditorHidden() override;
  bool OnBodyRenderStart(const Vrel::CStringW& messageId) override;
  void OnBodyStylesApplied(const FontStyleMaskMap& styleRanges) override;
  void OnBodyMarked() override;

 private:
  friend class TextAndFileMsgItemTestApi;

  // The containers of the file cards and the picture tiles, reached through the row's test
  // API.
  DuiLib::CContainerUI* GetFileContainer() const { return m_pFileContainer; }
  DuiLib::CContainerUI* GetImageContainer() const { return m_pImageContainer; }

  bool OnMainEvent(void* param);
  void BuildAttachmentElements(const FontStyleMaskMap& styleRanges);
  void ApplySendStateToAttachments();
  bool CheckAttachmentFile(CMsgContainerElementBase* element, bool picture,
                           Vrel::CStringW& fileName, int& reason) const;
  void LayoutImageAttachments(int width);
  void LayoutFileAttachments(int width);
  // Each answers whether a size changed, so the container is refreshed only then.
  bool ReapplyImageSizes();
  bool ReapplyFileSizes();
  // What the row asks of one element (TextAndFileMsgItemUIElements.cpp).
  static SIZE PictureNaturalSize(CChatImageItem* picture);
  static void ApplyPictureCell(CChatImageItem* picture, const attachment_layout::PictureCell& cell);
  static void ApplyPictureCorner(CChatImageItem* picture, int corner);
  static bool ReapplyPictureSize(CChatImageItem* picture);
  static void MarkPictureNotSent(CChatImageItem* picture);
  static void ApplyFileCardWidth(CChatFileItem* file, int width);
  static bool ReapplyFileCard(CChatFileItem* file);
  static void ShowFileState(CChatFileItem* file, int state);
  // Pictures made by a rendering load once their row is laid out in view.
  void ArmPictureLoads();
  // The text's own bubble width for the available width (logical), at most that width.
  int TextBubbleWidth(int width) const;
  void PlaceOverlays(const RECT& rc, bool needInvalidate);
  bool HasAttachmentElements() const;

  DuiLib::CContainerUI* m_pFileContainer = nullptr;   // owned by the row's children
  DuiLib::CContainerUI* m_pImageContainer = nullptr;  // owned by the row's children
  std::unique_ptr<CAddAttachmentHandler> m_pAttachmentHandler;
  int m_laidOutWidth = 0;
  bool m_needsRebuild = false;
};
