// Language texts: every shown text is looked up by a token in the language files of the
// resources folder ("%s/%s.txt" per texts path and language). Two tables are kept: the current
// language's and the English fall-back, loaded on the first missing token. Main thread only.
// Texts handed out point into the tables; a getter that cannot answer returns "" (never NULL).
#ifndef ENG_LANGUAGES_H
#define ENG_LANGUAGES_H

#include "Engine/ALL/EngTypes.h"

typedef EngInt32 eint;

#define ENG_LANG_MAX_TOKEN_LENGTH 63
#define ENG_LANG_MAX_LINE_LENGTH 4095
#define ENG_LANG_NAME_SIZE 64

// Set-up and the list of languages.
char EngLanguagesInit(const char *texts_dir, const char *default_language, char english_only);
char EngLanguagesInitWithCommonTexts(const char *default_language, char english_only);
char EngLanguagesInitAddCommonTextsPath();
char EngLanguagesInitAddCardsTextsPath();
char EngLanguagesInitAddExtraTextsPath(const char *dir);
void EngLanguagesInitFinished();
void EngLanguagesExit();
char EngLanguagesIsSetup();
eint EngLanguagesGetNumberOfLanguages();
eint EngLanguagesGetCurrentLanguageNumber();
const ENG_CHAR *EngLanguagesGetLanguageNameInEnglish(eint language);
const ENG_CHAR *EngLanguagesGetLanguageNameInEnglishAnsi(eint language);
const ENG_CHAR *EngLanguagesGetLanguageNameNative(eint language);
const ENG_CHAR *EngLanguagesGetLanguageCountryFlagCode(eint language);
const ENG_CHAR *EngLanguagesGetCurrentLanguageNameInEnglish();
const ENG_CHAR *EngLanguagesGetCurrentLanguageNameInEnglishAnsi();
const ENG_CHAR *EngLanguagesGetCurrentLanguageNameNative();
const ENG_CHAR *EngLanguagesGetCurrentLanguageFlagCode();
char EngLanguagesSetCurrentLanguage(const char *name_in_english);
char EngLanguagesSetCurrentLanguage(eint language);
char EngLangIsCurrentLangEnglish();
char EngLangCheckIfCurrentLangEnglish();
char EngLanguagesSetLangNameStringToEnglish(char *name, char only_if_empty, char note_if_empty);

// Look-ups. Tokens are case-sensitive; sub-text numbers count from 0.
eint EngLanguagesGetTokenNumForToken(const ENG_CHAR *token, eint sub_text, char english_fallback);
eint EngLanguagesGetTokenNumForToken(const ENG_CHAR *token, char english_fallback);
char EngLangTokenExists(const ENG_CHAR *token);
char EngLangTokenExists(const ENG_CHAR *token, eint sub_text);
const ENG_CHAR *EngLanguagesGetString(const ENG_CHAR *token);
const ENG_CHAR *EngLanguagesGetString(const ENG_CHAR *token, eint sub_text);
const ENG_CHAR *EngLanguagesGetString(eint token_num);
const ENG_CHAR *EngLanguagesGetString(eint token_num, eint sub_text);
const ENG_CHAR *EngLanguagesGetStringIfExists(const ENG_CHAR *token, const ENG_CHAR *fallback);
eint EngLanguagesGetTokenNumAndNumSubTextsForToken(const ENG_CHAR *token, eint *num_sub_texts);
eint EngLanguagesGetTokenNumThatMatchesText(const ENG_CHAR *text, char case_sensitive, char report_missing,
                                            eint start);
eint EngLanguagesGetNumTokensForCurrentLanguage();
const ENG_CHAR *EngLanguagesGetTokenAtPos(eint index);
const ENG_CHAR *EngLanguagesGetTextAtPos(eint index);

// UTF-8 to Latin-1. Returns the text itself (allocated 0) when no two-byte Latin-1 character is
// in it, else a new buffer (allocated 1, free with EngFree).
ENG_CHAR *ConvertUtf8ToExtendedAscii(const ENG_CHAR *text, char *allocated);
int GetExtendedAsciiCharNum(const ENG_CHAR *text, int *bytes);

// Loads a language into the table the selector names (Part of the module's inner working,
// used by the tools).
char EngLangParseLanguage(eint language, char header_only);

// Text tools: placeholders "%1", "%2" and "%3" filled from the token's first sub-text.
char EngLanguagesSetStringFromTokenWithArg(const ENG_CHAR *token, const ENG_CHAR *arg1, ENG_CHAR *out, int size);
char EngLanguagesSetStringFromTokenWith2Args(const ENG_CHAR *token, const ENG_CHAR *arg1, const ENG_CHAR *arg2,
                                             ENG_CHAR *out, int size);
char EngLanguagesSetStringFromTokenWith3Args(const ENG_CHAR *token, const ENG_CHAR *arg1, const ENG_CHAR *arg2,
                                             const ENG_CHAR *arg3, ENG_CHAR *out, int size);
ENG_CHAR *EngLanguagesAllocAndSetStringFromTokenWithArg(const ENG_CHAR *token, const ENG_CHAR *arg1);
ENG_CHAR *EngLanguagesAllocAndSetStringFromTokenWith2Args(const ENG_CHAR *token, const ENG_CHAR *arg1,
                                                          const ENG_CHAR *arg2);
ENG_CHAR *EngLanguagesAllocAndSetStringFromTokenWith3Args(const ENG_CHAR *token, const ENG_CHAR *arg1,
                                                          const ENG_CHAR *arg2, const ENG_CHAR *arg3);
eint EngLanguagesAddTokenAndTextToAppTexts(const ENG_CHAR *token, const ENG_CHAR *text);
void EngLangCheckTranslation();
ENG_CHAR *EngLangChangeNewLinesToSlashNsInString(const ENG_CHAR *text, char unused);

#endif
