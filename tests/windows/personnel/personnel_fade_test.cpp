// The logo fade of the override windows over a generated data folder: the
// id list of a record, a career player's logos in turn, a new player during
// a fade, the stop at closing, a record that cannot be read and a fade
// without steps. Every step is a timer tick sent through the test driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "kit/timers.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/paths.h"
#include "support/datafolder_cache.h"
#include "support/programstate.h"
#include "ui/logos.h"
#include "windows/personnel/personnel_fade.h"

namespace {

constexpr const char* kForm = "FADEBOX";
constexpr int kCanvas = 380, kCaption = 385, kTimer = 9;

struct Player {
    int number = 0;
    int dbId = 0;
    std::string name;
};

std::vector<Player>& players()
{
    static std::vector<Player> p;
    return p;
}
int gShownSlot = 0;

void design(const std::string& form)
{
    kit::controlCreate(form, kCanvas, kit::ControlKind::Canvas, "", 1, 1, 25, 6.25);
    kit::controlCreate(form, kCaption, kit::ControlKind::Label, "", 1, 8, 25, 1);
}

void events(std::string& form, int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    if (cmsg == kit::EvTimer)
        personnelFadeTick(form, cid);
}

FadeTwin twin()
{
    FadeTwin t;
    t.form = kForm;
    t.canvas = kCanvas;
    t.caption = kCaption;
    t.sprite = 1;
    t.timer = kTimer;
    t.slot = [] { return gShownSlot; };
    t.number = [](int s) { return players()[static_cast<size_t>(s)].number; };
    t.dbId = [](int s) { return players()[static_cast<size_t>(s)].dbId; };
    t.name = [](int s) { return players()[static_cast<size_t>(s)].name; };
    t.readErrText = " reading id_structure() in MyFade5().";
    t.fadeErrText = " in fadeInEffect5Personnel().";
    return t;
}

bool hasLogo(int id)
{
    const std::string logo = historicalLogoFile(id, "");
    return !logo.empty() && std::filesystem::exists(nativePath(logo));
}

class PersonnelFade : public ::testing::Test {
protected:
    static const std::string& folder()
    {
        static const std::string f = [] {
            datagen::DataFolderOptions o;
            o.photos = false;
            return hlxtest::cachedDataFolder(o);
        }();
        return f;
    }
    void SetUp() override
    {
        nb_data_loc = folder();
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        ASSERT_EQ(openReferenceDatabases(), 0);
        kit::setCallbacks({nullptr, design, events});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        personnelFadeStepMs() = 1000000; // only the ticks the test sends
        findPlayers();
        kit::formCreate(kForm, "fade", 0, 0, 40, 12);
        kit::test::waitIdle();
    }
    void TearDown() override
    {
        personnelFadeStop(kForm);
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        closeReferenceDatabases();
        personnelFadeStepMs() = 40;
    }
    // slot 0: a career player with at least two ids with logos; slot 1: a player with one id
    void findPlayers()
    {
        players().clear();
        Player career, plain, dark;
        for (int n = 1; n < 4000 && (career.number == 0 || plain.number == 0 || dark.number == 0); ++n) {
            int err = 0;
            const std::vector<int> ids = idStructureIds(readIdStructureText(n, err));
            if (err != 0)
                break;
            size_t withLogo = 0;
            for (int id : ids)
                withLogo += hasLogo(id) ? 1 : 0;
            if (career.number == 0 && ids.size() >= 2 && withLogo == ids.size()) {
                career = {n, ids[0], "Career Man\x99"};
                careerIds_ = ids;
            } else if (plain.number == 0 && ids.size() == 1 && hasLogo(ids[0])) {
                plain = {n, ids[0], "Plain Man"};
            } else if (dark.number == 0 && ids.size() >= 2 && withLogo == 0) {
                dark = {n, ids[0], "Dark\x99 Horse"};
                darkIds_ = ids;
            }
        }
        ASSERT_NE(career.number, 0) << "no career player with two logos in the data folder";
        ASSERT_NE(plain.number, 0) << "no player with one logo in the data folder";
        ASSERT_NE(dark.number, 0) << "no career player without logos in the data folder";
        players() = {career, plain, {999999, 5, "Nobody"}, dark};
        gShownSlot = 0;
    }
    static void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            kit::test::sendEvent(kForm, kTimer, kit::EvTimer, 0);
    }
    static bool spriteShown() { return kit::spriteExists(kForm, kCanvas, 1); }
    static std::string captionOf(int id) { return db1Get(id, 3) + "-" + db1Get(id, 2) + ", " + db1Get(id, 4); }

    std::vector<int> careerIds_, darkIds_;
    hlxtest::SavedValues<std::string, std::string> saved_{nb_data_loc, nb_prog_loc};
};

TEST(IdStructureIds, LeadingNumbersAboveZeroInOrder)
{
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"12,40,7", {12, 40, 7}},
        {" 12 ,0,abc,-3,7x", {12, 7}},
        {"8.5,9.5,2.49", {8, 10, 2}}, // halves to the even neighbour
        {"", {}},
        {",,,", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idStructureIds(c.text), c.ids) << c.text;
    // only the first 300 characters count
    EXPECT_EQ(idStructureIds(std::string(299, ' ') + "45"), std::vector<int>{4});
}

TEST_F(PersonnelFade, CareerPlayersLogosFadeInAndOutInTurn)
{
    personnelFadeStart(twin());
    FadeView v = personnelFadeView(kForm);
    EXPECT_EQ(v.phase, "in");
    EXPECT_EQ(v.id, careerIds_[0]);
    EXPECT_EQ(v.level, 1);
    EXPECT_TRUE(v.running);
    EXPECT_TRUE(spriteShown());
    EXPECT_EQ(kit::controlText(kForm, kCaption), captionOf(careerIds_[0]));

    ticks(99);
    v = personnelFadeView(kForm);
    EXPECT_EQ(v.level, 100);
    EXPECT_EQ(v.phase, "out");
    ticks(98);
    EXPECT_EQ(personnelFadeView(kForm).level, 2);
    EXPECT_EQ(personnelFadeView(kForm).id, careerIds_[0]);
    ticks(1);
    EXPECT_EQ(personnelFadeView(kForm).level, 1);
    ticks(1);
    v = personnelFadeView(kForm);
    EXPECT_EQ(v.id, careerIds_[1]);
    EXPECT_EQ(v.level, 1);
    EXPECT_EQ(kit::controlText(kForm, kCaption), captionOf(careerIds_[1]));

    // round the whole list: back to the first id
    for (size_t k = 1; k < careerIds_.size(); ++k)
        ticks(199);
    EXPECT_EQ(personnelFadeView(kForm).id, careerIds_[0]);
}

TEST_F(PersonnelFade, AnotherPlayerStartsAtTheNextTick)
{
    personnelFadeStart(twin());
    ticks(30);
    const unsigned before = personnelFadeView(kForm).generation;
    gShownSlot = 1;
    personnelFadeReselect(kForm);
    EXPECT_GT(personnelFadeView(kForm).generation, before);
    ticks(1);
    FadeView v = personnelFadeView(kForm);
    EXPECT_EQ(v.id, players()[1].dbId);
    EXPECT_EQ(v.level, 1);
    // a player who is not in career mode: one logo, faded in once, then it stays
    ticks(120);
    v = personnelFadeView(kForm);
    EXPECT_EQ(v.phase, "hold");
    EXPECT_EQ(v.level, 100);
    EXPECT_EQ(v.id, players()[1].dbId);
    // a selection changed behind the fade's back is seen at its next check
    gShownSlot = 0;
    ticks(1);
    EXPECT_EQ(personnelFadeView(kForm).id, careerIds_[0]);
}

TEST_F(PersonnelFade, StopLeavesNoTimerAndNoSprite)
{
    personnelFadeStart(twin());
    ticks(10);
    ASSERT_TRUE(kit::timerRunning(kForm, kTimer));
    ASSERT_TRUE(spriteShown());
    personnelFadeStop(kForm);
    EXPECT_FALSE(kit::timerRunning(kForm, kTimer));
    EXPECT_FALSE(spriteShown());
    EXPECT_EQ(personnelFadeView(kForm).phase, "none");
    ticks(3); // late ticks find nothing to do
    EXPECT_FALSE(spriteShown());
}

TEST_F(PersonnelFade, UnreadableRecordEndsTheFade)
{
    gShownSlot = 2;
    kit::test::scriptAnswer("OK");
    personnelFadeStart(twin());
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_NE(boxes[0].text.find("Err= 62 reading id_structure() in MyFade5()."), std::string::npos)
        << boxes[0].text;
    const FadeView v = personnelFadeView(kForm);
    EXPECT_EQ(v.phase, "ended");
    EXPECT_FALSE(v.running);
    EXPECT_FALSE(spriteShown());
}

TEST_F(PersonnelFade, CareerPlayerWithoutLogosTakesOneIdATick)
{
    gShownSlot = 3;
    personnelFadeStart(twin());
    for (size_t k = 1; k <= 2 * darkIds_.size(); ++k) {
        const FadeView v = personnelFadeView(kForm);
        EXPECT_TRUE(v.running);
        EXPECT_EQ(v.level, 0);
        EXPECT_EQ(v.listIndex, static_cast<int>((k - 1) % darkIds_.size()));
        ticks(1);
    }
    EXPECT_FALSE(spriteShown());
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// A new player whose ids give no logo does not keep the logo and caption of
// the player shown before him.
TEST_F(PersonnelFade, ANewPlayerWithoutLogosClearsTheBox)
{
    gShownSlot = 1;
    personnelFadeStart(twin());
    ticks(5);
    ASSERT_TRUE(spriteShown());
    ASSERT_EQ(kit::controlText(kForm, kCaption), captionOf(players()[1].dbId));
    gShownSlot = 3;
    personnelFadeReselect(kForm);
    ticks(1);
    EXPECT_FALSE(spriteShown());
    EXPECT_EQ(kit::controlText(kForm, kCaption), "");
    EXPECT_EQ(personnelFadeView(kForm).id, 0);
}

TEST_F(PersonnelFade, StepTimeZeroShowsTheLogoAtOnce)
{
    personnelFadeStepMs() = 0;
    gShownSlot = 1;
    personnelFadeStart(twin());
    const FadeView v = personnelFadeView(kForm);
    EXPECT_EQ(v.level, 100);
    EXPECT_EQ(v.phase, "hold");
    EXPECT_TRUE(spriteShown());
}

} // namespace
