#pragma once
// The part of a message row that carries the message's thread of replies. Every content row
// derives from it; until the thread part is built the row keeps its replies by id, the mark
// that its thread's activity time changed, and hands that state to a row that replaces it.

#include <cstdint>
#include <map>

#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatMessageInfo.h"

namespace DuiLib {
class CContainerUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class IMessageThreadItemGotNewComments;
class CChatInputBoxHelper;

// What moves a thread to the row that replaces its message's row.
struct ThreadItemState {
  bool threadActivity = false;
  int64_t threadTime = 0;  // the activity time the thread was last placed by
  std::map<Vrel::CStringW, ChatMessageInfo, Vrel::CNoCaseString> comments;
};

class CChatInputBoxHelper;

class CMessageThreadItem : public CMessageItemBase {
 public:
  CMessageThreadItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CMessageThreadItem() override;

  bool IsThreadItem() const override { return true; }
  // The user may open a reply thread on the row: not on a reply, nor where the session takes
  // no posts from the user.
  bool CanReply() const override;
  // Clearing the mark takes the thread's activity time as the row's server time, so the
  // list places the row by it.
  void SetThreadChanged(bool changed) override;
  bool IsThreadChanged() const override { return m_threadChanged; }

  // The thread slots a row with a header overrides; the thread part is not built yet, so
  // here they act on nothing.
  virtual void RefreshRendering() {}
  virtual bool IsFocusInside() const;
  virtual void SetThreadKeyboardEnabled(bool /*enabled*/) {}
  virtual bool IsAvatarFocused() const { return false; }
  // Called with false before the thread state leaves and with true after it arrives.
  virtual void SetThreadPartAttached(bool /*attached*/) {}
  // The row places its reply row and thread part into its layout, takes them out again
  // (deleting them when destroy is set, else leaving them for a new owner) and names the
  // part scrolling keeps in view.
  virtual void AttachThreadPart() {}
  virtual void DetachThreadPart(bool /*destroy*/) {}
  virtual DuiLib::CControlUI* GetHeadControl() { return nullptr; }

  // The backend's count of the message's replies; 0 without the message.
  int GetCommentCount() const;
  bool HasComments() const { return GetCommentCount() > 0; }
  // Nonzero while the thread part's comment list is active.
  int IsCommentListActive() const;
  // The reply row is visible while any of its children is, as wide as they are together.
  void RefreshReplyBarSize();
  // The thread part is visible while any of its parts is, as high as they are together.
  void RefreshCommentAreaSize();
  // The row with the last-replyable mark shows its hover options again after its reply row
  // moved.
  void RefreshLastReplyableMark();
  // The reply summary's text and ". " while the reply row shows, else empty.
  Vrel::CStringW GetRepliesSummaryText() const;
  // Shows the thread part's reply input; false while there is no thread part.
  bool OpenReplyInput(bool takeFocus);
  // The compose logic of the reply input while it shows; the thread part has none yet.
  CChatInputBoxHelper* GetActiveInputBoxHelper() { return nullptr; }
  void SaveThreadState(ThreadItemState& state) override;
  void RestoreThreadState(const ThreadItemState& state) override;
  void SetLastReplyableMark(bool on) override { m_lastReplyable = on; }
  void SetLastReplyable(bool on) { SetLastReplyableMark(on); }
  bool IsLastReplyable() const { return m_lastReplyable; }

  // Replies by id: add answers 1 for a new reply and 2 for one it already held.
  int AddComment(const ChatMessageInfo& record);
  bool RemoveComment(const Vrel::CStringW& messageId);
  void UpdateComment(const ChatMessageInfo& record);
  // The reply's row; null until the thread part shows rows of its own.
  CMessageItemBase* FindCommentItem(const Vrel::CStringW& messageId);
  bool HasComment(const Vrel::CStringW& messageId) const;
  // The replies the row holds; GetCommentCount is the backend's count of the whole thread.
  size_t GetCommentItemCount() const { return m_comments.size(); }
  void LimitShownComments(bool) {}
  void RefreshThreadPart() {}
  void ReloadThreadPart() {}

  // The thread's activity time changed since the row was placed; clearing the mark keeps the
  // current activity time as the placed one.
  bool IsRepositionPending() const;
  void SetRepositionPending(bool pending);

  // The page that shows the row is on screen (animation active: pictures play their
  // animations) or off it (offscreen: pictures may let their image go). Each row keeps the
  // flags and passes them on to the rows of its replies; a picture row reacts in its own
  // override.
  virtual void SetAnimationActive(bool active);
  virtual void SetOffscreen(bool offscreen);
  bool IsAnimationActive() const { return m_animationActive; }
  // The width the row lays its content out in (logical units); 0 until its list sets one.
  void SetContentWidth(int width) { m_contentWidth = width; }
  int GetContentWidth() const { return m_contentWidth; }
  bool IsOffscreen() const { return m_offscreen; }

  bool IsActive() const { return false; }
  bool IsExpanded() const { return m_expanded; }
  void ExpandComments() { m_expanded = true; }

  // ---- what a jump to one of the replies asks of the thread ----
  // The reply's row by its time; null until the thread part shows rows of its own.
  CMessageItemBase* FindCommentItemByTime(int64_t time);
  // Forgets the reply load that was asked for and whom to tell of it.
  void ResetComments();
  // Asks for the replies around one of them (older and newer counts, its time and id);
  // positive when a request went out. The replies load with the thread part: none goes out.
  virtual int LoadCommentsAround(int /*older*/, int /*newer*/, int64_t /*time*/,
                                 const Vrel::CStringW& /*commentId*/) {
    return 0;
  }
  // Who is told once the replies asked for arrived, and which reply it waits for.
  void SetGotNewCommentsSink(IMessageThreadItemGotNewComments* sink, const Vrel::CStringW& id,
                             int64_t time);
  IMessageThreadItemGotNewComments* GetGotNewCommentsSink() const { return m_pGotCommentsSink; }
  // A sink that goes clears itself: the thread never calls it afterwards.
  void ClearGotNewCommentsSink(IMessageThreadItemGotNewComments* sink);
  bool IsLoadingComments() const { return false; }
  // The thread shows reply rows and its last one is not far enough in view; no reply rows
  // are shown before the thread part is.
  bool HasUnseenComments() const { return false; }
  // The session's tracker takes the thread as read.
  void MarkThreadRead();

  // Accepts the point when it lies in the row's rectangle.
  bool AcceptsPoint(POINT pt) const;
  // The row's text part is set (its message's body is shown).
  bool HasTextPart() const { return m_hasTextPart; }

 protected:
  void SetHasTextPart(bool on) { m_hasTextPart = on; }

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;
  // Made when the row shows its thread; the row's children own them while attached.
  DuiLib::CContainerUI* m_pReplyRow = nullptr;
  DuiLib::CContainerUI* m_pThreadPart = nullptr;

 private:
  std::map<Vrel::CStringW, ChatMessageInfo, Vrel::CNoCaseString> m_comments;
  bool m_repositionPending = false;
  int64_t m_placedThreadTime = -1;
  bool m_lastReplyable = false;
  bool m_hasTextPart = false;
  bool m_threadChanged = false;
  bool m_animationActive = false;
  bool m_offscreen = true;
  int m_contentWidth = 0;
  bool m_expanded = false;
  IMessageThreadItemGotNewComments* m_pGotCommentsSink = nullptr;
  Vrel::CStringW m_strAwaitedCommentId;
  int64_t m_llAwaitedCommentTime = 0;
};
