// The team customization window FORM21 offscreen: opening, the logo road
// (file names, type and size checks, staging until confirmed, drops), the
// image prompt, the name request and the suffix.
#include <filesystem>
#include <fstream>

#include "team_customization_fixture.h"
#include "frame/settings.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/filedialog_exchange.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "leaguedata/teamfilename.h"
#include "support/formlook.h"
#include "ui/palette.h"
#include "support/tempdir.h"
#include "windows/pointerlooks.h"

namespace fs = std::filesystem;
using hlxtest::readFile;

namespace {

class TeamCustomization : public hlxtest::TeamCustomizationWindow {};

std::string lines(std::initializer_list<const char*> items)
{
    std::string out;
    for (const char* l : items)
        out += std::string(l) + "\r\n";
    return out;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A multi-line box gives its lines back joined by LF alone.
std::string lfOnly(std::string s)
{
    for (size_t at; (at = s.find("\r\n")) != std::string::npos;)
        s.erase(at, 1);
    return s;
}

void showTab(int tab) { kit::test::chooseItem(kTeamCustomization, TeamCustomizationControl::Tabs, tab - 1); }

TEST_F(TeamCustomization, OpeningFillsEveryTabFromTheLoadedLeague)
{
    std::ofstream(leagueFolder() / "New York.nam", std::ios::binary) << "New York Highlanders\r\n";
    open();
    EXPECT_EQ(kit::controlText(kTeamCustomization.name(), 0), "Team Customization");
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::CurrentName), "New York Giants");
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::CityPrefix), "New York");
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::Rights), "YES");
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::NewName), "New York Highlanders");
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::CopyPrompt), "AI Image Prompt");
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::Style), "Please Select ...");
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::Suffix), "Dozidevo Club");
    EXPECT_EQ(kTeamCustomization.items(TeamCustomizationControl::Tabs),
              (std::vector<std::string>{" Logo ", " Name ", " Language"}));
    const std::string help = kTeamCustomization.text(TeamCustomizationControl::LogoHelp);
    EXPECT_EQ(help.substr(0, 20), "CREATE A TEAM LOGO\n\n");
    EXPECT_TRUE(contains(help, "\n\x95 Click 'AI Image Prompt'.\n"));
    EXPECT_TRUE(contains(help, "\nOption 2\n\x95 Create a logo using Canva, Adobe Express,\n  "));
    EXPECT_EQ(help.substr(help.size() - 54), "\x95 Click Import or drag the logo into the preview area.");
    EXPECT_TRUE(contains(kTeamCustomization.text(TeamCustomizationControl::RightsHelp),
                         "and Ultimate class levels. You may file your name change at any time, but name changes are "
                         "enacted only in draft"));
    EXPECT_FALSE(kTeamCustomization.enabled(TeamCustomizationControl::Utility));
    EXPECT_TRUE(kTeamCustomization.layerVisible(1));
    EXPECT_FALSE(kTeamCustomization.layerVisible(2));
    EXPECT_TRUE(kit::formAcceptsFiles(kTeamCustomization.name()));

    kit::test::chooseItem(kTeamCustomization, TeamCustomizationControl::Tabs, 2);
    EXPECT_TRUE(kTeamCustomization.layerVisible(3));
    EXPECT_FALSE(kTeamCustomization.layerVisible(1));
    EXPECT_TRUE(kTeamCustomization.layerVisible(0));
}

TEST_F(TeamCustomization, RightsAndFixedIdentityCloseTheirRoads)
{
    struct Case {
        int rights;
        const char* cities;
        const char* shown;
        bool nameBox, apply, logo;
    };
    const Case cases[] = {
        {1, "1-4--|1-5-New York-|1-6--", "YES", true, true, true},
        {0, "1-4--|1-5-New York-|1-6--", "NO", false, true, true},
        {2, "1-4-x-1|1-5-New York-7|1-6--", "N/A", false, false, false},
        {0, "1-4--|1-5-New York-7|1-6--", "N/A", false, false, false},
    };
    for (const Case& c : cases) {
        gLeague.gNameChangeRights = c.rights;
        gLeague.gLgTeamCities = c.cities;
        open();
        EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::Rights), c.shown) << c.cities;
        EXPECT_EQ(kTeamCustomization.enabled(TeamCustomizationControl::NewName), c.nameBox) << c.shown;
        EXPECT_EQ(kTeamCustomization.enabled(TeamCustomizationControl::Apply), c.apply) << c.shown;
        EXPECT_EQ(kTeamCustomization.enabled(TeamCustomizationControl::Import), c.logo) << c.shown;
        EXPECT_EQ(kTeamCustomization.enabled(TeamCustomizationControl::Preview), c.logo) << c.shown;

        // Apply does nothing without the right, even with a name typed into the box
        showTab(2);
        kTeamCustomization.setText(TeamCustomizationControl::NewName, "Highlanders");
        if (c.rights >= 1 && c.apply)
            kit::test::scriptAnswer("OK");
        kit::test::click(kTeamCustomization, TeamCustomizationControl::Apply);
        kit::test::waitIdle();
        const bool written = fs::exists(leagueFolder() / "New York.nam");
        EXPECT_EQ(written, c.rights >= 1 && c.apply) << c.shown;
        if (written) {
            kit::test::takeRecordedBoxes();
            fs::remove(leagueFolder() / "New York.nam");
        }
        kit::formClose(kTeamCustomization.name());
        kit::test::waitIdle();
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(TeamCustomization, LogoFileNamesFollowTheTeamName)
{
    struct Case {
        const char* team;
        const char* file; // "" when no logo may be imported
    };
    const Case cases[] = {
        {"  St. Louis Browns ", "St.-Louis-Browns.png"},
        {"A+B=C_#1", "ABC1.png"},
        {"Bob's Nine", "Bobs-Nine.png"},
        {"Bob's_Nine", "BobsNine.png"},
        {"Two  Blanks", "Two--Blanks.png"},
        {"Caf\xe9 & Co", "Caf\xe9-&-Co.png"},
        {"   ", ""},
        {"", ""},
        {"../../Up", ""}, // would leave the archive folder
    };
    const fs::path png = makePng("logo.png", 200, 100, kit::rgb(200, 20, 20));
    for (const Case& c : cases) {
        gLeague.gTeamName.set(2, c.team);
        open();
        importFile(png, *c.file ? "Yes" : "");
        const auto dialogs = kit::test::takeRecordedFileDialogs();
        if (*c.file) {
            ASSERT_EQ(dialogs.size(), 1u) << c.team;
            EXPECT_EQ(dialogs[0].title, "Import Team Logo");
            EXPECT_EQ(dialogs[0].filter, "PNG Files|*.png");
            EXPECT_EQ(readFile(archive() / c.file), readFile(png)) << c.team;
            const auto boxes = kit::test::takeRecordedBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "Confirm Team Logo");
        } else {
            EXPECT_TRUE(dialogs.empty()) << c.team;
            EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
        }
        kit::test::clearScriptedFileDialogs();
        kit::formClose(kTeamCustomization.name());
        kit::test::waitIdle();
    }
    // only the logos and no staged copy are left in the archive
    int files = 0;
    for (const auto& e : fs::directory_iterator(archive())) {
        ++files;
        EXPECT_EQ(e.path().filename().string().rfind("logo-import", 0), std::string::npos);
    }
    EXPECT_EQ(files, 6);
    EXPECT_FALSE(fs::exists(tmp_ / "data" / "Up.png"));
}

TEST_F(TeamCustomization, OnlyPngFilesWithinTheLimitsAreTaken)
{
    const fs::path png = makePng("p.png", 200, 100, kit::rgb(0, 120, 0));
    const std::string bytes = readFile(png);
    auto copyAs = [&](const std::string& name) {
        fs::copy_file(png, tmp_ / "pick" / name, fs::copy_options::overwrite_existing);
        return tmp_ / "pick" / name;
    };
    // a JPEG under a PNG name
    const std::string jpegPic = kit::pictureCreate(40, 20);
    ASSERT_TRUE(kit::pictureSave(jpegPic, (tmp_ / "pick" / "photo.jpg").string()));
    kit::pictureFree(jpegPic);
    fs::rename(tmp_ / "pick" / "photo.jpg", tmp_ / "pick" / "photo.png");
    // a PNG of 50 MB
    fs::copy_file(png, tmp_ / "pick" / "huge.png");
    fs::resize_file(tmp_ / "pick" / "huge.png", 50ull * 1024 * 1024);

    struct Case {
        fs::path file;
        const char* title; // the box shown; "Confirm Team Logo" when taken
    };
    const Case cases[] = {
        {copyAs("LOGO.PNG"), "Confirm Team Logo"},
        {copyAs("logo.Png"), "Confirm Team Logo"},
        {copyAs("logo.png.jpg"), "File Type Check"},
        {copyAs("logo.jpeg"), "File Type Check"},
        {copyAs("logo"), "File Type Check"},
        {tmp_ / "pick" / "photo.png", "File Type Check"},
        {tmp_ / "pick" / "huge.png", "File Size Check"},
    };
    open();
    for (const Case& c : cases) {
        fs::remove(archive() / "New-York-Giants.png");
        const bool taken = std::string(c.title) == "Confirm Team Logo";
        importFile(c.file, taken ? "Yes" : "OK");
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.file;
        EXPECT_EQ(boxes[0].title, c.title) << c.file;
        EXPECT_EQ(fs::exists(archive() / "New-York-Giants.png"), taken) << c.file;
        if (std::string(c.title) == "File Type Check") {
            EXPECT_EQ(boxes[0].text, "Only PNG files may be imported.{!}");
            EXPECT_EQ(boxes[0].buttons, "{OK}");
        }
        if (std::string(c.title) == "File Size Check") {
            EXPECT_TRUE(contains(boxes[0].text, "too large")) << boxes[0].text;
        }
    }
    EXPECT_EQ(fs::directory_iterator(archive()) == fs::directory_iterator(), true);
}

TEST_F(TeamCustomization, NoKeepsTheCurrentLogoAndYesReplacesIt)
{
    const fs::path oldLogo = makePng("old.png", 200, 100, kit::rgb(0, 0, 200));
    fs::copy_file(oldLogo, archive() / "New-York-Giants.png");
    const fs::path newLogo = makePng("new.png", 200, 100, kit::rgb(220, 0, 0));
    open();
    int w = 0, h = 0;
    ASSERT_TRUE(kTeamCustomization.call(kit::canvasSize, TeamCustomizationControl::Preview, w, h));
    auto centre = [&] {
        return kTeamCustomization.call(kit::canvasPixel, TeamCustomizationControl::Preview, w / 2, h / 2);
    };
    EXPECT_EQ(centre(), kit::rgb(0, 0, 200));

    importFile(newLogo, "No");
    EXPECT_EQ(readFile(archive() / "New-York-Giants.png"), readFile(oldLogo));
    EXPECT_EQ(centre(), kit::rgb(0, 0, 200)) << "the preview shows the current logo again";
    EXPECT_FALSE(fs::exists(archive() / "logo-import-2.png"));

    importFile(newLogo, "Yes");
    EXPECT_EQ(readFile(archive() / "New-York-Giants.png"), readFile(newLogo));
    EXPECT_EQ(centre(), kit::rgb(220, 0, 0));
    EXPECT_FALSE(fs::exists(archive() / "logo-import-2.png"));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Does your logo appear correctly in the window? If not, your file may not be a valid "
                             "format or size. Click YES to apply. Click NO to change the image.");
    EXPECT_EQ(boxes[0].buttons, "Yes|No");
    EXPECT_EQ(boxes[0].parentForm, "FORM21");
}

TEST_F(TeamCustomization, ADropTakesItsFirstFileAndOnlyWhereLogosAreAllowed)
{
    const fs::path first = makePng("first.png", 200, 100, kit::rgb(10, 10, 10));
    const fs::path second = makePng("second.png", 200, 100, kit::rgb(250, 250, 250));
    open();
    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::dropFiles(kTeamCustomization.name(), {first.string(), second.string()}));
    kit::test::waitIdle();
    EXPECT_EQ(readFile(archive() / "New-York-Giants.png"), readFile(first));
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    kit::formClose(kTeamCustomization.name());

    fs::remove(archive() / "New-York-Giants.png");
    gLeague.gLgTeamCities = "1-4--|1-5-New York-9|1-6--";
    open();
    kit::test::dropFiles(kTeamCustomization.name(), {first.string()});
    kit::test::waitIdle();
    EXPECT_FALSE(fs::exists(archive() / "New-York-Giants.png"));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(TeamCustomization, PromptFollowsTheChosenStyle)
{
    open();
    const TeamCustomizationControl style = TeamCustomizationControl::Style;
    kit::test::chooseItem(kTeamCustomization, style, 4); // Lettermark
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::CopyPrompt), "Copy Prompt");
    EXPECT_TRUE(contains(gLogoPrompt, lines({"- Avoid thin strokes and excessive fine detail.",
                                             "- Make the team initials the dominant design element.",
                                             "- The full team name may be omitted for this lettermark style.", "",
                                             "COLOR:"})));
    EXPECT_TRUE(contains(gLogoPrompt, lines({"CONTENT:", "- Use initials derived from the supplied team name.",
                                             "- Use strong athletic typography appropriate to the selected style."})));
    EXPECT_EQ(gLogoPrompt.rfind("Generate one finished dozidevo team logo image for \"New York Giants\".\r\n", 0), 0u);
    EXPECT_EQ(gLogoPrompt.substr(gLogoPrompt.size() - 11), "commentary.");
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::Prompt), lfOnly(gLogoPromptHeader + gLogoPrompt));
    EXPECT_TRUE(contains(gLogoPromptHeader, "\r\n==================== COPY BELOW THIS LINE ====================\r\n\r\n"));

    kit::test::chooseItem(kTeamCustomization, style, 6); // Wordless Emblem
    EXPECT_TRUE(contains(gLogoPrompt, lines({"- Avoid thin strokes and excessive fine detail.",
                                             "- Create a wordless mascot or symbol that expresses the team's identity.",
                                             "- Use the team name as visual inspiration only, never as visible text.",
                                             "- Make the emblem recognizable through its silhouette and imagery alone.",
                                             ""})));
    EXPECT_TRUE(contains(gLogoPrompt,
                         lines({"CONTENT:", "- WORDLESS LOGO: no words, letters, initials, monograms, or numbers anywhere.",
                                "- Depict the mascot, object, or concept suggested by the team name.",
                                "- If the name is abstract, choose a simple visual symbol that expresses it.",
                                "- Do not add a wordmark, text banner, lettering, or placeholder text.",
                                "- Let the artwork occupy the available space without reserving room for text.",
                                "- Do not add slogans, dates, captions, or unrelated wording."})));

    kit::test::chooseItem(kTeamCustomization, style, 0); // Please Select ...
    EXPECT_TRUE(contains(gLogoPrompt, lines({"- Avoid thin strokes and excessive fine detail.", "", "COLOR:"})));
    EXPECT_TRUE(contains(gLogoPrompt, lines({"CONTENT:", "- Feature the supplied team name prominently, with exact spelling."})));

    // the copy holds the prompt proper, not the header, not the owner's edits
    kTeamCustomization.setText(TeamCustomizationControl::Prompt, "edited by the owner");
    kit::test::click(kTeamCustomization, TeamCustomizationControl::CopyPrompt);
    kit::test::waitIdle();
    EXPECT_EQ(kit::clipboardText(), gLogoPrompt);
}

TEST_F(TeamCustomization, NameRequestWritesTheRequestFileAndQueuesN)
{
    struct Case {
        const char* prefix;
        const char* typed;
        const char* file;  // the request file's line; "" when none is written
        bool queued;
    };
    const Case cases[] = {
        {"New York", "Highlanders", "New York Highlanders", true},
        {"New York", "New York Highlanders", "New York Highlanders", true},
        {"New York", "  Yankees", "New York Yankees", true},
        {"New York", "New YorkNew York Giants", "New York Giants", false}, // composes to the current name
        {"New York", "Giants", "New York Giants", false},
        {"New York", "New York Giants", "", false},                        // the current name: nothing at all
        {"New York", "", "", false},
        {"", "Metropolitans", "Metropolitans", true},
        {"X", "XRays", "Rays", true}, // a one-character prefix is never put in front
    };
    const fs::path nam = leagueFolder() / (team8("New York Giants") + ".nam");
    for (const Case& c : cases) {
        gLeague.gLgTeamCities = std::string("1-4--|1-5-") + c.prefix + "-|1-6--";
        fs::remove(nam);
        sendQueueOverwrite(gLeagueAlias, "");
        setPendingSend(false, "");
        open();
        showTab(2);
        kTeamCustomization.setText(TeamCustomizationControl::NewName, c.typed);
        if (c.queued)
            kit::test::scriptAnswer("OK");
        kit::test::click(kTeamCustomization, TeamCustomizationControl::Apply);
        kit::test::waitIdle();
        EXPECT_EQ(fs::exists(nam) ? readFile(nam) : "", *c.file ? std::string(c.file) + "\r\n" : "") << c.typed;
        EXPECT_EQ(ftpSendQueue("get", ""), c.queued ? "N|" : "") << c.typed;
        EXPECT_EQ(changesPending(), c.queued) << c.typed;
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), c.queued ? 1u : 0u) << c.typed;
        if (c.queued) {
            EXPECT_EQ(pendingSendLeague(), gLeagueAlias);
            EXPECT_EQ(boxes[0].title, "Name Change Request");
            EXPECT_EQ(boxes[0].text, "Your request is being sent. Please remember that your new name will not be "
                                     "shown until the next transactions or draft event!");
            EXPECT_EQ(boxes[0].buttons, "OK");
        }
        kit::formClose(kTeamCustomization.name());
        kit::test::waitIdle();
    }
}

TEST_F(TeamCustomization, SuffixIsStoredAtOnceAndTheComboOpensOnItsFirstItem)
{
    settings("[]", "", "L", 0); // the league's settings file with its defaults
    open();
    showTab(3);
    kit::test::chooseItem(kTeamCustomization, TeamCustomizationControl::Suffix, 2);
    EXPECT_EQ(settings("[TMSUFFIX]", "", "L", 0), "Dozidevo Squad");
    reopen();
    EXPECT_EQ(kTeamCustomization.text(TeamCustomizationControl::Suffix), "Dozidevo Club");
    EXPECT_EQ(settings("[TMSUFFIX]", "", "L", 0), "Dozidevo Squad");
}

TEST_F(TeamCustomization, ClosesFromItsExitButton)
{
    open();
    kit::test::click(kTeamCustomization, TeamCustomizationControl::Exit);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kTeamCustomization.name()));
}

TEST_F(TeamCustomization, ExitButtonLooksPressedWhileHeld)
{
    open();
    EXPECT_TRUE(hlxtest::pressedLookFollowsThePointer(kTeamCustomization.name(),
                                                      kTeamCustomization.id(TeamCustomizationControl::Exit)));
    EXPECT_TRUE(kit::formExists(kTeamCustomization.name())) << "letting go outside the button clicks nothing";
}

// The first and last pixel column of the tab strip's middle row painted in the
// chosen tab's colour (-1 when none is).
std::pair<int, int> chosenTabSpan(const fs::path& dir)
{
    const fs::path file = dir / "form21.png";
    EXPECT_TRUE(kit::test::renderPng(kTeamCustomization.name(), file.string()));
    const std::string pic = kit::pictureLoad(file.string());
    const kit::Place strip = kTeamCustomization.placeOf(TeamCustomizationControl::Tabs);
    const int left = kit::columnsToPixels(strip.column), width = kit::columnsToPixels(strip.width);
    const int y = kit::rowsToPixels(strip.row) + kit::rowsToPixels(strip.height) / 4;
    std::pair<int, int> span{-1, -1};
    for (int x = left; x < left + width; ++x)
        if (kit::picturePixel(pic, x, y) == kit::rgb(70, 96, 120)) {
            if (span.first < 0)
                span.first = x - left;
            span.second = x - left;
        }
    kit::pictureFree(pic);
    return span;
}

TEST_F(TeamCustomization, TabsAreDrawnByTheWindowWithTheChosenTabHighlighted)
{
    open();
    const auto logo = chosenTabSpan(tmp_.path());
    ASSERT_GE(logo.first, 0) << "the chosen tab is painted by the window";
    showTab(3);
    kit::test::waitIdle();
    const auto language = chosenTabSpan(tmp_.path());
    ASSERT_GE(language.first, 0);
    EXPECT_GT(language.first, logo.second) << "the highlight moved to the third tab";
}

} // namespace

// The window takes the settings window's colours: light text on the dark ground.
TEST_F(TeamCustomization, OpensOnTheDarkGroundOfTheSettingsWindow)
{
    definePalette(); // as start-up does
    open();
    EXPECT_EQ(hlxtest::formPixel(kTeamCustomization.name(), 2, -3), kit::rgb(17, 23, 28));
    EXPECT_EQ(hlxtest::formPixel(kTeamCustomization.name(), -3, -3), kit::rgb(17, 23, 28));
}
