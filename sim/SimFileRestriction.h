#pragma once
// The simulated file-transfer policy: each path's answers come from the data set's
// "app.fileRestrictions" ([{"path", "restricted", "secondary"}], paths compared without
// case), tests change them per path through SimScript, and every question is recorded.
// Paths not listed are neither restricted nor secondary.

#include <string>
#include <vector>

#include "host/IFileRestrictionService.h"

namespace sim {

struct SimFileRestriction {
  std::u16string path;
  bool restricted = false;
  bool secondary = false;
};

class SimFileRestrictionService : public IFileRestrictionService {
 public:
  struct Question {
    const char* op;  // "IsRestricted" or "IsSecondaryRestriction"
    std::u16string path;
  };

  explicit SimFileRestrictionService(std::vector<SimFileRestriction> rules)
      : rules_(std::move(rules)) {}

  BOOL IsRestricted(const WCHAR* path) override;
  BOOL IsSecondaryRestriction(const WCHAR* path) override;

  // Replaces the answers for a path (added when it was not listed).
  void Set(const std::u16string& path, bool restricted, bool secondary);
  const std::vector<Question>& Questions() const { return questions_; }
  void ClearQuestions() { questions_.clear(); }

 private:
  const SimFileRestriction* Find(const std::u16string& path) const;

  std::vector<SimFileRestriction> rules_;
  std::vector<Question> questions_;
};

}  // namespace sim
