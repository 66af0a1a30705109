#include "win32/user/WindowTable.h"

#include <set>
#include <vector>

#include "testing/WindowTable.h"

namespace pt::user {
namespace {

struct WtState {
  std::vector<pt::testing::CreatedWindow> created;
  std::set<std::u16string> refused;  // folded names
};

WtState& WtTable() {
  static WtState state;
  return state;
}

}  // namespace

bool WindowClassAllowed(const WindowClass& cls) {
  return WtTable().refused.count(Fold(cls.name)) == 0;
}

void RecordCreatedWindow(HWND hwnd, HWND owner, const WindowClass& cls, LPCWSTR name, DWORD style,
                         DWORD exStyle) {
  pt::testing::CreatedWindow record;
  record.hwnd = hwnd;
  record.owner = owner;
  record.className = cls.name;
  record.name = name ? std::u16string(name) : std::u16string();
  record.style = style;
  record.exStyle = exStyle;
  WtTable().created.push_back(std::move(record));
}

}  // namespace pt::user

namespace pt::testing {

std::vector<CreatedWindow> CreatedWindows() {
  auto lock = user::Lock();
  return user::WtTable().created;
}

std::optional<CreatedWindow> LastCreatedWindow(std::u16string_view className) {
  auto lock = user::Lock();
  const std::u16string key = user::Fold(className);
  const auto& created = user::WtTable().created;
  for (auto it = created.rbegin(); it != created.rend(); ++it)
    if (user::Fold(it->className) == key) return *it;
  return std::nullopt;
}

int CreatedWindowCount(std::u16string_view className) {
  auto lock = user::Lock();
  const std::u16string key = user::Fold(className);
  int count = 0;
  for (const auto& record : user::WtTable().created)
    if (user::Fold(record.className) == key) ++count;
  return count;
}

void ClearCreatedWindows() {
  auto lock = user::Lock();
  user::WtTable().created.clear();
}

void RefuseWindowClass(std::u16string_view className, bool refuse) {
  auto lock = user::Lock();
  const std::u16string key = user::Fold(className);
  if (refuse) user::WtTable().refused.insert(key);
  else user::WtTable().refused.erase(key);
}

void ResetWindowTable() {
  auto lock = user::Lock();
  user::WtTable().created.clear();
  user::WtTable().refused.clear();
}

}  // namespace pt::testing
