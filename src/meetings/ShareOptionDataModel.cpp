#include "meetings/ShareOptionDataModel.h"

CShareOptionDataModel::CShareOptionDataModel() = default;
CShareOptionDataModel::~CShareOptionDataModel() = default;
