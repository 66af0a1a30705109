/*
 * Shares one menu between rows through a reference count in a function-local state: the first
 * reference builds it, the last one releases it.
 */
#include "chat/info/SharedFileMenu.h"

#include "chat/ChatMenuLook.h"
#include "skarn/DrawMenu.h"

namespace {

struct SharedFileMenuState {
  Skarn::CSafeDrawMenu* menu = nullptr;
  int refs = 0;
};

SharedFileMenuState& State() {
  static SharedFileMenuState state;
  return state;
}

}  // namespace

CSharedFileMenuRef::CSharedFileMenuRef(Skarn::IDrawMenuSink* owner) : m_owner(owner) {
  SharedFileMenuState& state = State();
  // The count goes up even when the menu already exists, so each destructor has one reference to
  // give back.
  if (state.refs++ > 0 && state.menu) return;
  Skarn::CSafeDrawMenu* menu = NewChatDrawMenu(nullptr, nullptr, false);
  menu->SetLeftInnerMargin(24);
  menu->SetRightInnerMargin(24);
  state.menu = menu;
}

CSharedFileMenuRef::~CSharedFileMenuRef() {
  SharedFileMenuState& state = State();
  Skarn::CSafeDrawMenu* menu = state.menu;
  if (menu && menu->GetSink() == m_owner) {
    // The row hears nothing more: the menu closes without it.
    menu->SetSink(nullptr);
    if (menu->IsMenuShown()) menu->HideMenu();
  }
  // With two rows, the first to go leaves 1 and the menu lives; the second reaches 0 and releases
  // it.
  if (--state.refs > 0) return;
  state.refs = 0;
  state.menu = nullptr;
  if (menu) menu->Release();
}

Skarn::CSafeDrawMenu* CSharedFileMenuRef::Get() const { return State().menu; }
