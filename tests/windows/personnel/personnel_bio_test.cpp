// The biography pane of the override windows: grave-accent quoting, which
// links open (and only after the owner said yes), and the biography read
// from the league server's bios table by the league player number.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "ui/module_services.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "support/sqlfixture_server.h"
#include "ui/places.h"
#include "windows/personnel/personnel_bio.h"

namespace {

std::vector<std::string>& opened()
{
    static std::vector<std::string> links;
    return links;
}
bool recordOpen(const std::string& link)
{
    opened().push_back(link);
    return true;
}

class BiographyLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        opened().clear();
        moduleServices().openExternal = recordOpen;
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
    }
    void TearDown() override
    {
        moduleServices().openExternal = nullptr;
        kit::test::clearScriptedAnswers();
    }
};

TEST(BiographyQuotes, GraveAccentPairsAreQuotesAndSinglesApostrophes)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"called ``Lefty`` by all", "called \"Lefty\" by all"},
        {"didn`t", "didn't"},
        {"```", "\"'"},
        {"no accents", "no accents"},
        {"``the Kid`` and Joe`s", "\"the Kid\" and Joe's"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(biographyQuotes(c.text), c.shown) << c.text;
}

TEST_F(BiographyLinks, OnlyWebAddressesOpenAndOnlyAfterYes)
{
    struct Case {
        const char* link;
        const char* answer; // nullptr: no box may be shown
        bool opens;
    };
    const Case cases[] = {
        {"https://example.test/bio", "Yes", true},
        {"http://example.test", "Yes", true},
        {"HTTPS://Example.test/x?y=1", "Yes", true},
        {"https://example.test/bio", "No", false},
        {"javascript:alert(1)", nullptr, false},
        {"file:///etc/passwd", nullptr, false},
        {"mailto:owner@example.test", nullptr, false},
        {"/usr/bin/xterm", nullptr, false},
        {"http://", nullptr, false},
        {"https://exa mple.test", nullptr, false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        opened().clear();
        if (c.answer)
            kit::test::scriptAnswer(c.answer);
        EXPECT_EQ(openBiographyLink("", c.link), c.opens);
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_NE(boxes[0].text.find(c.link), std::string::npos) << boxes[0].text;
            EXPECT_EQ(boxes[0].buttons, "Yes|No");
        }
        EXPECT_EQ(opened(), c.opens ? std::vector<std::string>{c.link} : std::vector<std::string>{});
    }
}

TEST_F(BiographyLinks, OtherLinkNotificationsAreRefused)
{
    int cancel = 0;
    biographyLinkEvent("", 2, cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(opened().empty());
}

class ServerBiography : public BiographyLinks {
protected:
    void TearDown() override
    {
        if (haveEnv_)
            hlxtest::adminExec(env_, "DELETE FROM `" + env_.dataDatabase + "`.`bios` WHERE `pid` IN (" +
                                         std::to_string(base_) + "," + std::to_string(base_ + 1) + ")");
        kit::test::closeAllForms();
        kit::test::waitIdle();
        hlxtest::closePool();
        BiographyLinks::TearDown();
    }
    void connect(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        hlxtest::openPoolAsSharedOwner(env);
        base_ = 700000 + static_cast<int>(::getpid() % 100000) * 2;
        hlxtest::adminExec(env, "INSERT INTO `" + env.dataDatabase + "`.`bios`(`pid`,`bio`) VALUES (" +
                                    std::to_string(base_) +
                                    ", 'Known as ``Smoky`` Joe, he didn`t lose a start in May.'), (" +
                                    std::to_string(base_ + 1) +
                                    ", '<p>Read <a href=\"javascript:alert(1)\">more</a>.</p>')");
    }
    static constexpr const char* kPaneForm = "BioPane";
    static constexpr int kPane = 10;
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
    int base_ = 0;
};

TEST_F(ServerBiography, PaneShowsTheBiographyOfTheLatestPlayerAsked)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    kit::formCreate(kPaneForm, "biography", 0, 0, 40, 20);
    kit::controlCreate(kPaneForm, kPane, kit::ControlKind::RichText, "", 1, 1, 30, 10);
    struct Case {
        std::vector<int> asked; // in order; the pane shows the last one's
        std::string shown;
    };
    const Case cases[] = {
        {{base_}, "Known as \"Smoky\" Joe, he didn't lose a start in May."},
        {{base_, base_ + 2}, ""}, // no row: the earlier player's text is not left standing
        {{base_ + 2, base_}, "Known as \"Smoky\" Joe, he didn't lose a start in May."},
    };
    for (const Case& c : cases) {
        kit::setText(kPaneForm, kPane, "the previous player");
        for (int number : c.asked)
            showPlayerBiography(kPaneForm, kPane, number);
        EXPECT_EQ(kit::controlText(kPaneForm, kPane), "") << "the pane waits for the server empty";
        kit::test::waitIdle();
        EXPECT_EQ(kit::controlText(kPaneForm, kPane), c.shown) << c.asked.size();
    }
    // a row whose link is a script: its text is shown, the link never opens
    showPlayerBiography(kPaneForm, kPane, base_ + 1);
    kit::test::waitIdle();
    EXPECT_EQ(kit::controlText(kPaneForm, kPane), "Read more.");
    EXPECT_FALSE(openBiographyLink("", "javascript:alert(1)"));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_TRUE(opened().empty());
    // the window closed before the answer came: nothing is written
    showPlayerBiography(kPaneForm, kPane, base_);
    kit::formClose(kPaneForm);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kPaneForm));
}

} // namespace
