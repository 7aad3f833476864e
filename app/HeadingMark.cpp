#include "HeadingMark.h"

int MarkLeft(int Left, int Right, int Next, int Width)
{
    return Right + 2 * Width <= Next ? Right : Left - Width;
}
