#pragma once
// Layout helpers of the UI base library for the DirectUI controls.

namespace DuiLib {
class CContainerUI;
}

namespace Skarn {

class CDuiLibUtils {
 public:
  // Gives every visible label-like child of the container (labels, buttons, check boxes) the
  // fixed height its text needs at the container's inner width, its text padding included;
  // other children keep theirs. Nothing for a null container or one not laid out yet.
  static void AdjustContainerUIChildItemsHeight(DuiLib::CContainerUI* container);
};

}  // namespace Skarn
