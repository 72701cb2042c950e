#include "gameplay/blocks/WordBlocksGameView.h"
