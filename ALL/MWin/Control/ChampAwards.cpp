/*
 * Turns a driver's final place in a finished championship into a new licence or a better award in
 * the driver's record, and raises the licence news flag when anything changed.
 */
#include "ALL/MWin/Control/ChampAwards.h"

char ChampGrantLicences(UserRecord* driver, int formula, int level, int place)
{
	if (!driver || place < 0 || place > 2) return 0;
	if (formula < 0 || formula >= USER_NUM_FORMULAS || level < 0 || level >= USER_NUM_LEVELS) return 0;
	char granted = 0;
	UserFormulaRecord& record = driver->formulas[formula];
	// Below the last level, the next level opens. At the last level the award can only rise: place
	// 1 gives 2, which replaces only an award of 0 or 1.
	if (level < USER_NUM_LEVELS - 1)
	{
		if (!record.have_license[level + 1])
		{
			record.have_license[level + 1] = 1;
			granted = 1;
		}
	}
	else
	{
		int award = 3 - place;   // 3 for a win, 2 for second, 1 for third
		if (record.award < award)
		{
			record.award = award;
			granted = 1;
		}
	}
	// A win also opens the next class, unless this is the last class.
	if (place == 0 && formula < USER_NUM_FORMULAS - 1 && !driver->formulas[formula + 1].have_license[0])
	{
		driver->formulas[formula + 1].have_license[0] = 1;
		granted = 1;
	}
	if (granted) driver->licence_news = 1;
	return granted;
}
