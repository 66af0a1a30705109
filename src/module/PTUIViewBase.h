#pragma once
// The view side of a controller: page views, panels and menu windows. The controller links
// itself and its two faces in when it creates the view.

class CPTUIControllerBase;
class CPTUIEventHandlerBase;
class CPTUIDataSourceBase;

class CPTUIViewBase {
 public:
  CPTUIViewBase() = default;
  virtual ~CPTUIViewBase() = default;

  void SetController(CPTUIControllerBase* controller) { m_pController = controller; }
  void SetEventHandler(CPTUIEventHandlerBase* handler) { m_pEventHandler = handler; }
  void SetDataSource(CPTUIDataSourceBase* source) { m_pDataSource = source; }
  CPTUIControllerBase* GetController() const { return m_pController; }
  CPTUIEventHandlerBase* GetEventHandler() const { return m_pEventHandler; }
  CPTUIDataSourceBase* GetDataSource() const { return m_pDataSource; }

  // Tell the event handler that the layout is ready (code 0) or that the view goes (code 1);
  // nothing without a handler.
  void FireViewInit();
  void FireViewDestroy();

  CPTUIViewBase(const CPTUIViewBase&) = delete;
  CPTUIViewBase& operator=(const CPTUIViewBase&) = delete;

 private:
  CPTUIControllerBase* m_pController = nullptr;
  CPTUIEventHandlerBase* m_pEventHandler = nullptr;
  CPTUIDataSourceBase* m_pDataSource = nullptr;
};
