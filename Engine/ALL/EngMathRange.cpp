// Random vectors drawn from per-axis ranges, through the engine's random values.
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMiscValues.h"

void EngMathSetVector3dFromRange3Var(_Vector3d *out, const _EngMathRange3Var *range)
{
	if (!out || !range)
		return;
	out->x = EngMiscRandRangeFloat(range->x_min, range->x_max, 0);
	out->y = EngMiscRandRangeFloat(range->y_min, range->y_max, 0);
	out->z = EngMiscRandRangeFloat(range->z_min, range->z_max, 0);
}
