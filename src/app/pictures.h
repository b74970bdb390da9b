// The program's pictures: the work pictures and the built-in ones.
#pragma once

#include "common/picture_numbers.h"

// Creates the three work pictures (the system sketch filled white).
void CreateWorkPictures();
// Decodes every built-in picture into its number, in the start-up order.
void DecodeBuiltInPictures();
