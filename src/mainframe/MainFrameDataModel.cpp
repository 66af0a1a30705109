#include "mainframe/MainFrameDataModel.h"

CMainFrameDataModel::CMainFrameDataModel() = default;
CMainFrameDataModel::~CMainFrameDataModel() = default;
