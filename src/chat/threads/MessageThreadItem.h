#pragma once
// The part of a message row that carries the message's thread of replies. Every content row
// derives from it; until the thread part is built the row keeps its replies by id, the mark
// that its thread's activity time changed, and hands that state to a row that replaces it.

#include <cstdint>
#include <map>

#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatMessageInfo.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

// What moves a thread to the row that replaces its message's row.
struct ThreadItemState {
  bool threadActivity = false;
  int64_t threadTime = 0;  // the activity time the thread was last placed by
  std::map<Vrel::CStringW, ChatMessageInfo, Vrel::CNoCaseString> comments;
};

class CMessageThreadItem : public CMessageItemBase {
 public:
  CMessageThreadItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CMessageThreadItem() override;

  bool IsThreadItem() const override { return true; }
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
  size_t GetCommentCount() const { return m_comments.size(); }
  void LimitShownComments(bool) {}
  void RefreshThreadPart() {}
  void ReloadThreadPart() {}

  // The thread's activity time changed since the row was placed; clearing the mark keeps the
  // current activity time as the placed one.
  bool IsRepositionPending() const;
  void SetRepositionPending(bool pending);

  bool IsActive() const { return false; }
  bool IsExpanded() const { return false; }

  // Accepts the point when it lies in the row's rectangle.
  bool AcceptsPoint(POINT pt) const;
  // The row's text part is set (its message's body is shown).
  bool HasTextPart() const { return m_hasTextPart; }

 protected:
  void SetHasTextPart(bool on) { m_hasTextPart = on; }

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;

 private:
  std::map<Vrel::CStringW, ChatMessageInfo, Vrel::CNoCaseString> m_comments;
  bool m_repositionPending = false;
  int64_t m_placedThreadTime = -1;
  bool m_lastReplyable = false;
  bool m_hasTextPart = false;
};
