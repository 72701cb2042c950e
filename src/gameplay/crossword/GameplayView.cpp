#include "gameplay/crossword/GameplayView.h"
