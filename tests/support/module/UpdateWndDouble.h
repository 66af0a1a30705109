#pragma once
// An update window for tests: it records every request and progress value it is handed and
// is visible when the test says so. The scope puts it in the window container and takes it
// out again.

#include <utility>
#include <vector>

#include "module/UpdatePrompts.h"
#include "support/module/WndContainerTestApi.h"

namespace pt::test {

class UpdateWndDouble : public IUpdateWnd {
 public:
  UpdateWndDouble() : m_previous(CYLWndContainerTestApi::SetUpdateWnd(this)) {}
  ~UpdateWndDouble() override { CYLWndContainerTestApi::SetUpdateWnd(m_previous); }
  UpdateWndDouble(const UpdateWndDouble&) = delete;
  UpdateWndDouble& operator=(const UpdateWndDouble&) = delete;

  bool IsVisible() override { return visible; }
  void Show(const tagUpdateWndRequest& request) override { shown.push_back(request); }
  void SetProgress(int kind, int value) override { progress.emplace_back(kind, value); }

  bool visible = false;
  std::vector<tagUpdateWndRequest> shown;
  std::vector<std::pair<int, int>> progress;

 private:
  IUpdateWnd* m_previous;
};

}  // namespace pt::test
