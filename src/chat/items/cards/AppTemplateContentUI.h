#pragma once
// The field grid of an app card ("AppTemplateContent"): short fields stand side by side in
// columns, long fields take a whole line. A child is a column item when it answers
// "AppTemplateContentElement" with its column flag set; invisible and floating children take
// no space. Its height is what its content needs at the width it is given.

#include <cstdint>

#include "duilib/UIlib.h"

class CAppTemplateContentUI : public DuiLib::CContainerUI {
 public:
  CAppTemplateContentUI() = default;
  ~CAppTemplateContentUI() override;

  LPCTSTR GetClass() const override { return u"AppTemplateContentUI"; }
  LPVOID GetInterface(LPCTSTR name) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  // "linespace" and "columnspace" (logical pixels), "max_column", "autoheight".
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  // The width given (less the layout's own padding, or its fixed width when that is
  // smaller) and the height the fields take at that width.
  SIZE EstimateSize(SIZE available) override;

  // Below 1 counts as 1: the inner width is divided by it.
  void SetMaxColumn(int columns) { m_maxColumn = columns; }
  void SetLineSpace(int logical) { m_lineSpace = logical; }
  void SetColumnSpace(int logical) { m_columnSpace = logical; }

 private:
  friend class AppTemplateContentTestApi;

  // The settings as the attributes left them: only the layout itself reads them. The auto
  // height is kept as given; the height always follows the content.
  int GetMaxColumn() const { return m_maxColumn; }
  int GetLineSpace() const { return m_lineSpace; }
  int GetColumnSpace() const { return m_columnSpace; }
  bool IsAutoHeight() const { return m_autoHeight; }

  // The width of one column for an inner width, at least 0.
  int64_t ColumnWidth(int64_t innerWidth) const;
  // Walks the children line by line for an inner width, placing them from `origin` when
  // `place` is set; the height the lines take (line top + the last line's height).
  int64_t LayFields(POINT origin, int64_t innerWidth, int64_t availableHeight, bool place);

  int m_maxColumn = 2;
  int m_lineSpace = 0;    // logical pixels
  int m_columnSpace = 0;  // logical pixels
  bool m_autoHeight = false;
};
