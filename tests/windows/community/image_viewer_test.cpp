// The attachment viewer: which names and bytes count as documents or
// pictures, picture sizes and the fitted window, and against the league
// server: downloads into the private folder, hostile names that must never
// overwrite a file or be opened; the owner leaves the viewer by its close box
// or with Esc.
#include "windows/community/chat_support_fixture.h"

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/pictures.h"
#include "windows/community/chat_support.h"
#include "windows/community/image_viewer.h"
#include "ui/module_services.h"
#include "ui/places.h"
#include "windows/community/image_viewer_controls.h"

namespace fs = std::filesystem;

namespace {

using hlxtest::waitFor;

std::string be32(unsigned v)
{
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}
std::string le16(unsigned v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string le32(unsigned v) { return le16(v & 0xFFFF) + le16(v >> 16); }

std::string pngHeader(unsigned w, unsigned h)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) + std::string("\x08\x02\0\0\0", 5);
}
std::string gifHeader(unsigned w, unsigned h) { return "GIF89a" + le16(w) + le16(h) + std::string(4, '\0'); }
std::string bmpHeader(unsigned w, unsigned h)
{
    return "BM" + le32(100) + le32(0) + le32(54) + le32(40) + le32(w) + le32(h) + std::string(28, '\0');
}
std::string jpegHeader(unsigned w, unsigned h)
{
    // SOI, an APP0 segment of 16 bytes, then SOF0 with height and width
    std::string s("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    s += std::string("\xFF\xC0\x00\x11\x08", 5);
    s += std::string{static_cast<char>(h >> 8), static_cast<char>(h), static_cast<char>(w >> 8), static_cast<char>(w)};
    s += std::string(12, '\0');
    return s;
}

TEST(AttachmentKind, OnlyTheLastExtensionCounts)
{
    struct Case {
        const char* name;
        AttachmentKind kind;
    };
    const Case cases[] = {
        {"report.pdf", AttachmentKind::Document},    {"Report.PDF", AttachmentKind::Document},
        {"sheet.csv", AttachmentKind::Document},     {"letter.docx", AttachmentKind::Document},
        {"report.pdf.exe", AttachmentKind::Refused}, {"data.csv.bat", AttachmentKind::Refused},
        {"my.csv.files.txt", AttachmentKind::Refused}, {"..\\dat\\ca.pem", AttachmentKind::Refused},
        {"..\\dat\\x.pdf", AttachmentKind::Document}, {"photo.jpg", AttachmentKind::Picture},
        {"photo.JPEG", AttachmentKind::Picture},     {"a.png", AttachmentKind::Picture},
        {"a.bmp", AttachmentKind::Picture},          {"a.gif", AttachmentKind::Picture},
        {"noextension", AttachmentKind::Refused},    {".pdf", AttachmentKind::Refused},
        {"archive.zip", AttachmentKind::Refused},    {"a.doc", AttachmentKind::Refused},
        {"", AttachmentKind::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attachmentKindOfName(c.name), c.kind) << c.name;
}

TEST(AttachmentKind, BytesMustAgreeWithTheName)
{
    hlxtest::TempDir tmp;
    struct Case {
        const char* name;
        std::string bytes;
        AttachmentKind kind;
    };
    const Case cases[] = {
        {"a.png", pngHeader(10, 10), AttachmentKind::Picture},
        {"a.png", gifHeader(10, 10), AttachmentKind::Refused},
        {"a.jpg", jpegHeader(10, 10), AttachmentKind::Picture},
        {"a.gif", gifHeader(10, 10), AttachmentKind::Picture},
        {"a.bmp", bmpHeader(10, 10), AttachmentKind::Picture},
        {"a.pdf", "%PDF-1.4 ...", AttachmentKind::Document},
        {"a.pdf", "MZ\x90\0 a Windows program", AttachmentKind::Refused},
        {"a.csv", "\x7f" "ELF a program", AttachmentKind::Refused},
        {"a.csv", "#!/bin/sh\nrm -rf ~\n", AttachmentKind::Refused},
        {"a.csv", "", AttachmentKind::Refused},
        {"a.exe", "MZ", AttachmentKind::Refused},
    };
    for (const Case& c : cases) {
        const fs::path f = tmp.write("f.bin", c.bytes);
        EXPECT_EQ(attachmentKindOfFile(c.name, f.string()), c.kind) << c.name << " " << c.bytes.substr(0, 4);
    }
}

TEST(ImageFileSize, ReadsTheSizeOfEachPictureKind)
{
    hlxtest::TempDir tmp;
    struct Case {
        std::string bytes;
        int w, h;
    };
    const Case cases[] = {
        {pngHeader(800, 600), 800, 600}, {gifHeader(40, 30), 40, 30}, {bmpHeader(320, 200), 320, 200},
        {jpegHeader(1024, 768), 1024, 768}, {"not a picture", 0, 0},   {std::string("\x89PNG", 4), 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const fs::path f = tmp.write("p.bin", c.bytes);
        int w = -1, h = -1;
        attachmentPictureSize(f.string(), w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
    int w = -1, h = -1;
    attachmentPictureSize((tmp / "missing.png").string(), w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(ImageViewerFit, PicturesAreFittedToTheViewer)
{
    struct Case {
        double w, h, boxW, boxH, width, height;
    };
    const Case cases[] = {
        {50, 20, 260, 72, 50, 20},      // a small picture keeps its own size
        {100, 37.5, 260, 72, 110, 41.25}, // scaled to 110 across
        {300, 50, 260, 72, 110, 110.0 * 50 / 300},
        {50, 200, 260, 72, 18, 72},     // taller than the box: shrunk until it fits its height
        {100, 50, 80, 72, 80, 40},      // wider than the box
    };
    for (const Case& c : cases) {
        double w = 0, h = 0;
        imageViewerFitSize(c.w, c.h, c.boxW, c.boxH, w, h);
        EXPECT_NEAR(w, c.width, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(h, c.height, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(w / h, c.width / c.height, 1e-9) << "the shape is kept";
    }
}

// The ways an owner leaves the viewer, through the window system's close and
// a real key press (keys switched on as the program's start switches them).
struct LeaveWay {
    const char* name;
    bool (*leave)();
};
const LeaveWay kLeaveWays[] = {
    {"the close box", [] { return kit::test::closeBox(kImageViewer.name()); }},
    {"Esc", [] { return kit::test::pressKey(kImageViewer.name(), 0, kit::KeyEscape); }},
};

class KeysOn {
public:
    KeysOn() : saved_(kit::eventSwitch(kit::EventSwitch::Key)) { kit::setEventSwitch(kit::EventSwitch::Key, 2); }
    ~KeysOn() { kit::setEventSwitch(kit::EventSwitch::Key, saved_); }

private:
    int saved_;
};

using AttachmentViewerWindow = hlxtest::CommunityWindows;

// An item the viewer neither downloads nor shows leaves it open and empty:
// the owner still closes it.
TEST_F(AttachmentViewerWindow, TheOwnerLeavesAnEmptyViewer)
{
    KeysOn keys;
    for (const LeaveWay& way : kLeaveWays) {
        SCOPED_TRACE(way.name);
        gChatAttachment = chatAttachmentItem(8, "archive.zip");
        FORM20_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kImageViewer.name()));
        ASSERT_TRUE(way.leave());
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kImageViewer.name())) << "the viewer stays on the screen";
    }
    gChatAttachment.clear();
}

// The viewer an owner's click opens takes the keyboard from the window he
// clicked in: Esc pressed right after it opens, where the window system hands
// the key (the focus of the active window), closes the viewer.
TEST_F(AttachmentViewerWindow, TheViewerOpensWithTheKeyboardAndEscClosesIt)
{
    KeysOn keys;
    // the window the owner clicked in, its text box holding the keyboard
    kit::formCreate("FORM98", "Chat / Support", 2, 2, 40, 30);
    kit::controlCreate("FORM98", 5, kit::ControlKind::TextBox, "", 1, 1, 20, 2);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::activateForm("FORM98"));
    kit::setFocus("FORM98", 5);
    ASSERT_TRUE(waitFor([] { return QApplication::focusWidget() && QApplication::activeWindow() &&
                                    QApplication::activeWindow()->windowTitle() == "Chat / Support"; }));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first opening" : "opened again");
        gChatAttachment = chatAttachmentItem(8, "archive.zip");
        FORM20_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kImageViewer.name()));
        ASSERT_TRUE(waitFor([] { return QApplication::activeWindow() &&
                                        QApplication::activeWindow()->windowTitle() == "Image Viewer"; }))
            << "the viewer is not the active window";
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kImageViewer.name())) << "Esc did not reach the viewer";
        ASSERT_TRUE(kit::test::activateForm("FORM98"));
        kit::test::waitIdle();
    }
    gChatAttachment.clear();
}

class ServerAttachmentViewer : public hlxtest::CommunityWindows {
protected:
    void SetUp() override
    {
        CommunityWindows::SetUp();
        opened_.clear();
        savedOpener_ = moduleServices().openExternal;
        moduleServices().openExternal = [this](const std::string& f) {
            opened_.push_back(f);
            return true;
        };
    }
    void TearDown() override
    {
        imageViewerDiscardDownload();
        moduleServices().openExternal = savedOpener_;
        gChatAttachment.clear();
        CommunityWindows::TearDown();
    }
    // A chat row with the attachment's bytes; its id.
    long long attach(const hlxtest::LeagueServerEnv& env, const std::string& name, const std::string& bytes)
    {
        hlxtest::FixtureConnection admin(env);
        std::string hex;
        for (unsigned char c : bytes) {
            static const char* d = "0123456789ABCDEF";
            hex += d[c >> 4];
            hex += d[c & 15];
        }
        std::string quoted;
        for (char c : name) {
            if (c == '\\' || c == '\'')
                quoted += '\\';
            quoted += c;
        }
        admin.exec("INSERT INTO `chat`(`from_username`,`to_owner`,`stamp`,`message`,`filename`,`file`) VALUES ('" +
                   b_.user + "','','03-14-2025 09:26:53','see','" + quoted + "'," + (hex.empty() ? "NULL" : "0x" + hex) +
                   ")");
        return std::stoll(admin.scalar("SELECT MAX(`id`) FROM `chat`"));
    }
    void view(long long id, const std::string& name)
    {
        gChatAttachment = chatAttachmentItem(id, name);
        FORM20_Display("");
        kit::test::waitIdle();
        kit::test::waitIdle();
    }
    static std::vector<fs::path> downloaded()
    {
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(chatAttachmentFolder()))
            files.push_back(e.path());
        return files;
    }

    std::vector<std::string> opened_;
    std::function<bool(const std::string&)> savedOpener_;
};

TEST(ChatAttachmentFolder, GoesWithItsFilesBeforeAQuickExitAndComesBackOnUse)
{
    const fs::path first = chatAttachmentFolder();
    ASSERT_FALSE(first.empty());
    std::ofstream(first / "left.pdf") << "a download left behind";
    ASSERT_TRUE(fs::exists(first / "left.pdf"));
    chatAttachmentFolderRemove();
    EXPECT_FALSE(fs::exists(first)) << "the quick exit leaves no attachment behind";
    const fs::path again = chatAttachmentFolder();
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(fs::is_directory(again));
    EXPECT_EQ(fs::status(again).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(ServerAttachmentViewer, HostileNamesNeverOverwriteAFileAndAreNeverOpened)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    const fs::path ca = tmp_.write("dat/ca.pem", "the real certificate");
    for (const char* name : {"..\\dat\\ca.pem", "report.pdf.exe", "ca.pem", "../dat/ca.pem", "x.csv.sh"}) {
        const long long id = attach(env, name, "MZ evil bytes");
        view(id, name);
        EXPECT_EQ(hlxtest::readFile(ca), "the real certificate") << name;
        EXPECT_TRUE(opened_.empty()) << name;
        EXPECT_TRUE(downloaded().empty()) << name;
        kit::formClose(kImageViewer.name());
    }
    // a document name with a program's bytes is downloaded, then refused and removed
    const long long id = attach(env, "..\\dat\\ca.pdf", "MZ evil bytes");
    view(id, "..\\dat\\ca.pdf");
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(downloaded().empty());
    EXPECT_FALSE(fs::exists(tmp_ / "dat/ca.pdf"));
}

TEST_F(ServerAttachmentViewer, DocumentIsOpenedFromThePrivateFolderAndTheViewerCloses)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    const long long id = attach(env, "report.pdf", "%PDF-1.4 a report");
    view(id, "report.pdf");
    ASSERT_EQ(opened_.size(), 1u);
    const fs::path f = opened_[0];
    EXPECT_EQ(f.parent_path(), fs::path(chatAttachmentFolder()));
    EXPECT_NE(f.filename(), "report.pdf") << "the local name is the program's own";
    EXPECT_EQ(f.extension(), ".pdf");
    EXPECT_EQ(hlxtest::readFile(f), "%PDF-1.4 a report");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(chatAttachmentFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(waitFor([] { return !kit::formExists(kImageViewer.name()); }))
        << "a document never keeps the viewer open";
    // choosing it again downloads it again; discarding removes the copy
    view(id, "report.pdf");
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_TRUE(fs::exists(opened_[1]));
    imageViewerDiscardDownload();
    EXPECT_FALSE(fs::exists(opened_[1]));
}

TEST_F(ServerAttachmentViewer, PictureIsShownInAWindowFittedToIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    const long long wide = attach(env, "wide.png", pngHeader(800, 600));
    view(wide, "wide.png");
    ASSERT_TRUE(kit::formExists(kImageViewer.name()));
    kit::Place p = kit::formPlaceOf(kImageViewer.name());
    EXPECT_NEAR(p.width, 110, 0.2);
    EXPECT_NEAR(p.height, 41.25, 0.2);
    // fitted where it stands centred (opened by no window here: in the work
    // area), never at the screen's corner under a window manager's title bar
    const FormPlace centre = centredOver("", p.width, p.height);
    EXPECT_NEAR(p.column, centre.x, 0.2);
    EXPECT_NEAR(p.row, centre.y, 0.2);
    EXPECT_GT(p.column + p.row, 0);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(downloaded().size(), 1u);
    kit::formClose(kImageViewer.name());

    // a picture that decodes is drawn over the whole viewer
    const std::string made = kit::pictureCreate(160, 80);
    kit::pictureDraw(made, [](kit::Surface& s) { s.fill(0, 0, 160, 80, kit::rgb(200, 30, 40)); });
    const fs::path red = tmp_ / "red.png";
    ASSERT_TRUE(kit::pictureSave(made, red.string()));
    kit::pictureFree(made);
    view(attach(env, "red.png", hlxtest::readFile(red)), "red.png");
    int w = 0, h = 0;
    ASSERT_TRUE(kImageViewer.call(kit::canvasSize, ImageViewerControl::Canvas, w, h));
    EXPECT_NEAR(w, 160, 8);
    EXPECT_EQ(kImageViewer.call(kit::canvasPixel, ImageViewerControl::Canvas, w / 2, h / 2), kit::rgb(200, 30, 40));
    EXPECT_EQ(kImageViewer.call(kit::canvasPixel, ImageViewerControl::Canvas, w - 2, h - 2), kit::rgb(200, 30, 40));
    kit::formClose(kImageViewer.name());

    const long long small = attach(env, "small.gif", gifHeader(400, 320));
    view(small, "small.gif");
    p = kit::formPlaceOf(kImageViewer.name());
    EXPECT_NEAR(p.width, 50, 0.2);
    EXPECT_NEAR(p.height, 20, 0.2);
    EXPECT_EQ(downloaded().size(), 1u) << "the copy of the earlier item is gone";
    // a row whose upload failed leaves the viewer empty at its first size
    kit::formClose(kImageViewer.name());
    const long long none = attach(env, "none.png", "");
    view(none, "none.png");
    ASSERT_TRUE(kit::formExists(kImageViewer.name()));
    EXPECT_NEAR(kit::formPlaceOf(kImageViewer.name()).width, 110, 0.2);
    EXPECT_TRUE(downloaded().empty());
}

TEST_F(ServerAttachmentViewer, TheOwnerLeavesAPictureByTheCloseBoxOrEsc)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    KeysOn keys;
    const long long id = attach(env, "wide.png", pngHeader(800, 600));
    for (const LeaveWay& way : kLeaveWays) {
        SCOPED_TRACE(way.name);
        view(id, "wide.png");
        ASSERT_TRUE(kit::formExists(kImageViewer.name()));
        ASSERT_NEAR(kit::formPlaceOf(kImageViewer.name()).width, 110, 0.2) << "the picture is shown";
        ASSERT_TRUE(way.leave());
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kImageViewer.name())) << "the viewer stays on the screen";
    }
}

} // namespace
