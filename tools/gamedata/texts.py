"""The game's text files: the language files, the licence agreement, the game font (Play Bold
from Debian's fonts-play, shipped as "sandsped.ttf" with its licence) and the credits.

Language files follow the engine's format: "TOKEN=text", "#" splits sub-texts, ";" starts a
comment. Every file repeats the "Language" and "FlagCountryCode" header keys.
"""

FONT_SOURCE = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
FONT_COPYRIGHT = "/usr/share/doc/fonts-play/copyright"

FONT_FILE = "sandsped.ttf"
FONT_LICENCE_FILE = "sandsped-License.txt"
CREDITS_FILE = "Credits.txt"

HEADER = [
    ("Language", "English"),
    ("FlagCountryCode", "GB"),
]

# Texts of the game itself (folder "Languages").
GAME_TEXTS = [
    ("WorldTimes_NewHighScoreSubmit",
     "NEW %1 BEST TIME: %2 IN %3.\\n\\nSUBMIT IT TO THE WORLD TIMES ?"),
]

# Texts shared by the engine's modules: popups, online scores, updater, settings dialog
# (folder "CommonTexts").
COMMON_TEXTS = [
    ("Popup_OK", "OK"),
    ("Popup_Yes", "Yes"),
    ("Popup_Cancel", "Cancel"),
    ("Popup_No", "No"),
    ("Common_Error", "Error"),
    ("Common_Sorry", "Sorry"),
    ("Common_InternalError", "Internal Error"),
    ("Common_ButtonExit", "Exit"),
    ("Common_OffOnList", "Off#On"),
    ("Country_PleaseSelectACountryFirst", "Please select a country first"),
    ("Misc_GoOnline", "Go Online ?"),
    ("Misc_ExitProgramAndGoOnline", "Exit Program and Go Online ?"),
    ("Misc_NoInternetConnection", "No connection to internet found"),
    ("Score_SubmittingScore", "Submitting your score..."),
    ("Score_InternetProblemCommunicating", "Problem encountered communicating with the scores server"),
    ("Score_SubmittedScore", "Your score was submitted successfully!"),
    ("Score_InternetScoreTooLowMinIs",
     "Your score is too low for the internet high scores list.\\n\\nThe current minimum score needed is:"),
    ("Score_BetterScoreExists", "You have already submitted as good a score or better."),
    ("Scores_Congratulations", "Congratulations!"),
    ("Scores_OldVersionNormal", "This game is out of date - you need to download the latest version."),
    ("Updater_CheckingForUpdates", "Checking for updates ..."),
    ("Updater_CheckFailed", "Check Failed."),
    ("Updater_NoNewVersionExists", "No new version exists at this time."),
    ("GameAds_Download", "Instant Download"),
    ("GameAds_AppStore", "App Store"),
    ("GameAds_PlayStore", "Play Store"),
    ("GameAds_BlackBerryWorld", "BlackBerry World"),
    ("Startup_HomePage", "Home Page"),
    ("Startup_Version", "Version"),
    ("Startup_AAList", "Off#Low#Medium#High"),
    ("Startup_Antialiasing", "Antialiasing"),
    ("Startup_AntialiasingMessage",
     "Antialiasing smooths the edges of the cars and the track.\\n"
     "Higher settings look better but need a faster graphics card."),
    ("Startup_TableTextureList", "Green#Blue#Red"),
    ("Startup_CardTextureList", "Classic#Modern#Large#Simple"),
]

LICENSE_TEXT = """\
Tarvo Tarvo !!! - Licence Agreement

This game is provided "as is", without warranty of any kind, express or
implied. In no event shall the authors be liable for any claim, damages or
other liability arising from the use of the game.

You may install and play the game on any number of computers you own.
You may not sell the game or pass it off as your own work.

World times that you submit are stored on the game's scores server with
your driver name, country and platform, and are shown to other players.

The game font is Play Bold by Jonas Hecksher (Playtypes, e-types AS),
used under the SIL Open Font License 1.1 (see sandsped-License.txt).
The country flags are the public-domain famfamfam flag icons by Mark James.

Choose "I Agree" to accept these terms and play the game.
"""

# The credits screen's lines: creator, font maker, musician, with web addresses.
CREDITS = [
    ("Creator", "THE TARVO TEAM"),
    ("CreatorAddress", "www.tarvotarvo.example"),
    ("Font", "PLAY BOLD  BY  JONAS HECKSHER"),
    ("FontAddress", "www.e-types.com  -  SIL Open Font License"),
    ("Music", '"ZEPHTUNE_RED"   by   THE TARVO TEAM'),
]


def language_file(title, entries):
    lines = ["; Tarvo Tarvo !!! - %s" % title, ""]
    lines += ["%s=%s" % kv for kv in HEADER]
    lines.append("")
    lines += ["%s=%s" % kv for kv in entries]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def font_licence():
    """The OFL paragraph of the Debian copyright file for Play-*.ttf, unindented."""
    with open(FONT_COPYRIGHT, encoding="utf-8") as f:
        text = f.read()
    start = text.index("Files: Play-*.ttf")
    end = text.find("\nFiles:", start + 1)
    block = text[start:end if end > 0 else len(text)].splitlines()
    out = []
    for line in block:
        if line.startswith("License: "):
            out.append("License: " + line[len("License: "):])
        elif line.startswith(" "):
            line = line[1:]
            out.append("" if line == "." else line)
        else:
            out.append(line)
    return ("Font: Play Bold (shipped as sandsped.ttf), from Debian's fonts-play\n\n"
            + "\n".join(out).rstrip() + "\n").encode("ascii")


def generate(ctx):
    ctx.write("Languages/English.txt", language_file("game texts", GAME_TEXTS))
    ctx.write("CommonTexts/English.txt", language_file("common texts", COMMON_TEXTS))
    ctx.write("License.txt", LICENSE_TEXT.encode("ascii"))
    with open(FONT_SOURCE, "rb") as f:
        ctx.write(FONT_FILE, f.read())
    ctx.write(FONT_LICENCE_FILE, font_licence())
    ctx.write(CREDITS_FILE, "".join("%s=%s\n" % kv for kv in CREDITS).encode("ascii"))
