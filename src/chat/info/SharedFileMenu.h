#pragma once
// The one menu that every shared-file row opens from its menu button: made with the first
// row and freed with the last, so it shows for one row at a time. A row holds a reference
// for its life; when it goes, a menu shown for it closes and forgets it as its sink.

namespace Skarn {
class CSafeDrawMenu;
class IDrawMenuSink;
}  // namespace Skarn

class CSharedFileMenuRef {
 public:
  explicit CSharedFileMenuRef(Skarn::IDrawMenuSink* owner);
  ~CSharedFileMenuRef();
  CSharedFileMenuRef(const CSharedFileMenuRef&) = delete;
  CSharedFileMenuRef& operator=(const CSharedFileMenuRef&) = delete;

  Skarn::CSafeDrawMenu* Get() const;

 private:
  Skarn::IDrawMenuSink* m_owner;
};
