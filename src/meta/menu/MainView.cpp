#include "meta/menu/MainView.h"
