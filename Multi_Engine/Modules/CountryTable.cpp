// The country table and its look-ups by number, code and name.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Multi_Engine/Modules/Country.h"

namespace
{
// One table row; name and code are zero-terminated, and flag_cell is the atlas cell that
// CountryGetFlagCell returns.
struct CountryRow
{
	char name[64];
	// Each shown code is two letters, so three of the four bytes are used.
	char code[4];
	EngInt16 flag_cell;
};

// In alphabetical order of the names; a row's flag is its own cell but for New Caledonia, which
// shows France's flag. The parts of the United Kingdom use the codes GB, G2, G3 and G4.
const CountryRow country_rows[COUNTRY_NUM_COUNTRIES] = {
	{ "Afghanistan", "AF", 0 },
	{ "Albania", "AL", 1 },
	{ "Algeria", "DZ", 2 },
	{ "American Samoa", "AS", 3 },
	{ "Andorra", "AD", 4 },
	{ "Angola", "AO", 5 },
	{ "Anguilla", "AI", 6 },
	{ "Antarctica", "AQ", 7 },
	{ "Antigua & Barbuda", "AG", 8 },
	{ "Argentina", "AR", 9 },
	{ "Armenia", "AM", 10 },
	{ "Aruba", "AW", 11 },
	{ "Australia", "AU", 12 },
	{ "Austria", "AT", 13 },
	{ "Azerbaijan", "AZ", 14 },
	{ "Bahamas", "BS", 15 },
	{ "Bahrain", "BH", 16 },
	{ "Bangladesh", "BD", 17 },
	{ "Barbados", "BB", 18 },
	{ "Belarus", "BY", 19 },
	{ "Belgium", "BE", 20 },
	{ "Belize", "BZ", 21 },
	{ "Benin", "BJ", 22 },
	{ "Bermuda", "BM", 23 },
	{ "Bhutan", "BT", 24 },
	{ "Bolivia", "BO", 25 },
	{ "Bosnia & Herzegovina", "BA", 26 },
	{ "Botswana", "BW", 27 },
	{ "Brazil", "BR", 28 },
	{ "Brunei", "BN", 29 },
	{ "Bulgaria", "BG", 30 },
	{ "Burkina Faso", "BF", 31 },
	{ "Burundi", "BI", 32 },
	{ "Cambodia", "KH", 33 },
	{ "Cameroon", "CM", 34 },
	{ "Canada", "CA", 35 },
	{ "Cape Verde", "CV", 36 },
	{ "Cayman Islands", "KY", 37 },
	{ "Central African Republic", "CF", 38 },
	{ "Chad", "TD", 39 },
	{ "Chile", "CL", 40 },
	{ "China", "CN", 41 },
	{ "Colombia", "CO", 42 },
	{ "Comoros", "KM", 43 },
	{ "Congo", "CG", 44 },
	{ "Congo, The Democratic Republic of The", "CD", 45 },
	{ "Cook Islands", "CK", 46 },
	{ "Costa Rica", "CR", 47 },
	{ "Cote d'Ivoire", "CI", 48 },
	{ "Croatia", "HR", 49 },
	{ "Cuba", "CU", 50 },
	{ "Cyprus", "CY", 51 },
	{ "Czech Republic", "CZ", 52 },
	{ "Denmark", "DK", 53 },
	{ "Djibouti", "DJ", 54 },
	{ "Dominica", "DM", 55 },
	{ "Dominican Republic", "DO", 56 },
	{ "Ecuador", "EC", 57 },
	{ "Egypt", "EG", 58 },
	{ "El Salvador", "SV", 59 },
	{ "England", "GB", 60 },
	{ "Equatorial Guinea", "GQ", 61 },
	{ "Eritrea", "ER", 62 },
	{ "Estonia", "EE", 63 },
	{ "Ethiopia", "ET", 64 },
	{ "Fiji", "FJ", 65 },
	{ "Finland", "FI", 66 },
	{ "France", "FR", 67 },
	{ "Gabon", "GA", 68 },
	{ "Gambia", "GM", 69 },
	{ "Georgia", "GE", 70 },
	{ "Germany", "DE", 71 },
	{ "Ghana", "GH", 72 },
	{ "Gibraltar", "GI", 73 },
	{ "Greece", "GR", 74 },
	{ "Greenland", "GL", 75 },
	{ "Grenada", "GD", 76 },
	{ "Guadeloupe", "GP", 77 },
	{ "Guam", "GU", 78 },
	{ "Guatemala", "GT", 79 },
	{ "Guinea", "GN", 80 },
	{ "Guinea-Bissau", "GW", 81 },
	{ "Guyana", "GY", 82 },
	{ "Haiti", "HT", 83 },
	{ "Honduras", "HN", 84 },
	{ "Hong Kong", "HK", 85 },
	{ "Hungary", "HU", 86 },
	{ "Iceland", "IS", 87 },
	{ "India", "IN", 88 },
	{ "Indonesia", "ID", 89 },
	{ "Iran", "IR", 90 },
	{ "Iraq", "IQ", 91 },
	{ "Ireland", "IE", 92 },
	{ "Isle of Man", "IM", 93 },
	{ "Israel", "IL", 94 },
	{ "Italy", "IT", 95 },
	{ "Jamaica", "JM", 96 },
	{ "Japan", "JP", 97 },
	{ "Jordan", "JO", 98 },
	{ "Kazakhstan", "KZ", 99 },
	{ "Kenya", "KE", 100 },
	{ "Kiribati", "KI", 101 },
	{ "Korea, Democratic People's Republic of", "KP", 102 },
	{ "Korea, Republic of", "KR", 103 },
	{ "Kuwait", "KW", 104 },
	{ "Kyrgyzstan", "KG", 105 },
	{ "Laos", "LA", 106 },
	{ "Latvia", "LV", 107 },
	{ "Lebanon", "LB", 108 },
	{ "Lesotho", "LS", 109 },
	{ "Liberia", "LR", 110 },
	{ "Libya", "LY", 111 },
	{ "Liechtenstein", "LI", 112 },
	{ "Lithuania", "LT", 113 },
	{ "Luxembourg", "LU", 114 },
	{ "Macao", "MO", 115 },
	{ "Macedonia", "MK", 116 },
	{ "Madagascar", "MG", 117 },
	{ "Malawi", "MW", 118 },
	{ "Malaysia", "MY", 119 },
	{ "Maldives", "MV", 120 },
	{ "Mali", "ML", 121 },
	{ "Malta", "MT", 122 },
	{ "Marshall Islands", "MH", 123 },
	{ "Martinique", "MQ", 124 },
	{ "Mauritania", "MR", 125 },
	{ "Mauritius", "MU", 126 },
	{ "Mexico", "MX", 127 },
	{ "Micronesia", "FM", 128 },
	{ "Moldova", "MD", 129 },
	{ "Monaco", "MC", 130 },
	{ "Mongolia", "MN", 131 },
	{ "Montenegro", "ME", 132 },
	{ "Montserrat", "MS", 133 },
	{ "Morocco", "MA", 134 },
	{ "Mozambique", "MZ", 135 },
	{ "Myanmar", "MM", 136 },
	{ "Namibia", "NA", 137 },
	{ "Nauru", "NR", 138 },
	{ "Nepal", "NP", 139 },
	{ "Netherlands", "NL", 140 },
	{ "Netherlands Antilles", "AN", 141 },
	{ "New Caledonia", "NC", 67 },
	{ "New Zealand", "NZ", 143 },
	{ "Nicaragua", "NI", 144 },
	{ "Niger", "NE", 145 },
	{ "Nigeria", "NG", 146 },
	{ "Northern Ireland", "G2", 147 },
	{ "Norway", "NO", 148 },
	{ "Oman", "OM", 149 },
	{ "Pakistan", "PK", 150 },
	{ "Palau", "PW", 151 },
	{ "Palestineian Territory, Occupied", "PS", 152 },
	{ "Panama", "PA", 153 },
	{ "Papua New Guinea", "PG", 154 },
	{ "Paraguay", "PY", 155 },
	{ "Peru", "PE", 156 },
	{ "Philippines", "PH", 157 },
	{ "Poland", "PL", 158 },
	{ "Portugal", "PT", 159 },
	{ "Puerto Rico", "PR", 160 },
	{ "Qatar", "QA", 161 },
	{ "Reunion", "RE", 162 },
	{ "Romania", "RO", 163 },
	{ "Russian Federation", "RU", 164 },
	{ "Rwanda", "RW", 165 },
	{ "St Kitts & Nevis", "KN", 166 },
	{ "St Lucia", "LC", 167 },
	{ "St Vincent & The Grenadines", "VC", 168 },
	{ "Samoa", "WS", 169 },
	{ "San Marino", "SM", 170 },
	{ "Sao Tome & Principe", "ST", 171 },
	{ "Saudi Arabia", "SA", 172 },
	{ "Scotland", "G3", 173 },
	{ "Senegal", "SN", 174 },
	{ "Serbia", "RS", 175 },
	{ "Seychelles", "SC", 176 },
	{ "Sierra Leone", "SL", 177 },
	{ "Singapore", "SG", 178 },
	{ "Slovakia", "SK", 179 },
	{ "Slovenia", "SI", 180 },
	{ "Solomon Islands", "SB", 181 },
	{ "Somalia", "SO", 182 },
	{ "South Africa", "ZA", 183 },
	{ "Spain", "ES", 184 },
	{ "Sri Lanka", "LK", 185 },
	{ "Sudan", "SD", 186 },
	{ "Suriname", "SR", 187 },
	{ "Swaziland", "SZ", 188 },
	{ "Sweden", "SE", 189 },
	{ "Switzerland", "CH", 190 },
	{ "Syria", "SY", 191 },
	{ "Taiwan", "TW", 192 },
	{ "Tajikistan", "TJ", 193 },
	{ "Tanzania", "TZ", 194 },
	{ "Thailand", "TH", 195 },
	{ "Timor-Leste", "TL", 196 },
	{ "Togo", "TG", 197 },
	{ "Tonga", "TO", 198 },
	{ "Trinidad & Tobago", "TT", 199 },
	{ "Tunisia", "TN", 200 },
	{ "Turkey", "TR", 201 },
	{ "Turkmenistan", "TM", 202 },
	{ "Turks & Caicos Islands", "TC", 203 },
	{ "Tuvalu", "TV", 204 },
	{ "Uganda", "UG", 205 },
	{ "Ukraine", "UA", 206 },
	{ "United Arab Emirates", "AE", 207 },
	{ "United States", "US", 208 },
	{ "Uruguay", "UY", 209 },
	{ "Uzbekistan", "UZ", 210 },
	{ "Vanuatu", "VU", 211 },
	{ "Vatican City", "VA", 212 },
	{ "Venezuela", "VE", 213 },
	{ "Viet Nam", "VN", 214 },
	{ "Virgin Islands, British", "VG", 215 },
	{ "Virgin Islands, U.S.", "VI", 216 },
	{ "Wales", "G4", 217 },
	{ "Western Sahara", "EH", 218 },
	{ "Yemen", "YE", 219 },
	{ "Zambia", "ZM", 220 },
	{ "Zimbabwe", "ZW", 221 },
};
// Keeps the row count equal to COUNTRY_NUM_COUNTRIES, so adding or removing a country means
// changing the constant too; COUNTRY_UNITED_KINGDOM must stay outside the table's range.
static_assert(sizeof(country_rows) / sizeof(country_rows[0]) == COUNTRY_NUM_COUNTRIES, "country rows");

// A linear, case-sensitive search that returns the first matching row or -1; "gb" and "UK" find
// nothing here.
int FindCode(const char* code)
{
	for (int i = 0; i < COUNTRY_NUM_COUNTRIES; i++)
		if (strcmp(country_rows[i].code, code) == 0) return i;
	return -1;
}

// An exact, case-sensitive match on the whole name, so "United Kingdom" is found only after
// EnglandIfUnitedKingdom replaces it.
int FindName(const char* name)
{
	for (int i = 0; i < COUNTRY_NUM_COUNTRIES; i++)
		if (strcmp(country_rows[i].name, name) == 0) return i;
	return -1;
}

// The whole United Kingdom is looked up as England, the row with the code GB.
const char* EnglandIfUK(const char* code) { return strcmp(code, "UK") == 0 ? "GB" : code; }
// Used only by the name lookup, so "United Kingdom" becomes the England row and never
// COUNTRY_UNITED_KINGDOM.
const char* EnglandIfUnitedKingdom(const char* name)
{
	return strcmp(name, "United Kingdom") == 0 ? "England" : name;
}
}  // namespace

int CountryGetNumCountries() { return COUNTRY_NUM_COUNTRIES; }

// The unused button and user parameters let this serve as a panel strings callback; numbers
// outside the table, COUNTRY_UNITED_KINGDOM included, give the unknown-name placeholder.
const char* CountryGetCountryName(int country, MWinButton*, void*)
{
	return country >= 0 && country < COUNTRY_NUM_COUNTRIES ? country_rows[country].name : COUNTRY_UNKNOWN_NAME;
}

const char* CountryGetCountryCode(int country)
{
	return country >= 0 && country < COUNTRY_NUM_COUNTRIES ? country_rows[country].code : COUNTRY_UNKNOWN_CODE;
}

// Differs from CountryGetCountryName only past the table, where an empty string takes the place of
// the placeholder.
const char* CountryFillCountryPanel(int country, MWinButton*, void*)
{
	return country >= 0 && country < COUNTRY_NUM_COUNTRIES ? country_rows[country].name : "";
}

int CountryGetFlagCell(int country)
{
	if (country >= 0 && country < COUNTRY_NUM_COUNTRIES) return country_rows[country].flag_cell;
	// Past the table, only COUNTRY_UNITED_KINGDOM has a flag: cell 223 lies after the last row's
	// cell 221 and inside the 256-cell atlas. Any other number gives -1.
	return country == COUNTRY_UNITED_KINGDOM ? COUNTRY_UNITED_KINGDOM : -1;
}

int CountryGetCountryNumFromCode(const char* code, char uk_is_england)
{
	// A null or empty code is logged as an error, while an unknown code only gets a note.
	if (!code || !code[0])
	{
		DebugErrorAlt(ENG_FUNC, "Bad parameters.");
		return -1;
	}
	int row = FindCode(code);
	// Table rows are checked before "UK", so GB always means the England row.
	if (row >= 0) return row;
	// With uk_is_england set, "UK" gives England's row 60. Otherwise it gives
	// COUNTRY_UNITED_KINGDOM, which is not a row, so the name and code look-ups return the unknown
	// placeholders for it while its flag still draws.
	if (strcmp(code, "UK") == 0) return uk_is_england ? FindCode("GB") : COUNTRY_UNITED_KINGDOM;
	DebugNoteAlt(DEBUG_NOTE_TYPE_NONE, ENG_FUNC, "Code [%s] not found.", code);
	return -1;
}

const char* CountryGetCountryNameFromCode(const char* code)
{
	if (!code || !code[0])
	{
		DebugErrorAlt(ENG_FUNC, "Bad parameters.");
		return COUNTRY_UNKNOWN_NAME;
	}
	// Here "UK" always resolves to England, with no United Kingdom alternative, so its name comes
	// back as "England".
	int row = FindCode(EnglandIfUK(code));
	if (row >= 0) return country_rows[row].name;
	DebugNoteAlt(DEBUG_NOTE_TYPE_NONE, ENG_FUNC, "Code [%s] not found.", code);
	return COUNTRY_UNKNOWN_NAME;
}

const char* CountryGetCountryCodeFromName(const char* name)
{
	int row = CountryGetCountryNumFromName(name);
	return row >= 0 ? country_rows[row].code : COUNTRY_UNKNOWN_CODE;
}

int CountryGetCountryNumFromName(const char* name)
{
	if (!name || !name[0])
	{
		DebugErrorAlt(ENG_FUNC, "Bad parameters.");
		return -1;
	}
	// The note logs the name the caller passed, not the substituted one.
	int row = FindName(EnglandIfUnitedKingdom(name));
	if (row < 0) DebugNoteAlt(DEBUG_NOTE_TYPE_NONE, ENG_FUNC, "Name [%s] not found.", name);
	return row;
}

char CountryIsCodeKnown(const char* code)
{
	if (!code || !code[0]) return 0;
	// "UK" counts as known although no row has it; the comparison is case-sensitive, so lower-case
	// codes are unknown.
	return FindCode(code) >= 0 || strcmp(code, "UK") == 0;
}
