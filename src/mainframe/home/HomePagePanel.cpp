#include "mainframe/home/HomePagePanel.h"

LPCTSTR CHomePagePanel::GetClass() const { return u"HomePagePanel"; }
